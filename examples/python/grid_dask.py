#!/usr/bin/python3
"""Water and steam on a (t, p) grid with dask.distributed: h, s, v and the T(p, h) round trip.

The grid (10^7 states by default: 3163 temperatures from 0.01 to 800 °C times 3163
pressures from 0.001 to 100 MPa, geometrically spaced) is a dask array in chunks of rows;
boilerfn's ufuncs act on it lazily, and the cluster computes it with a progress bar:

    /usr/bin/python3 examples/python/grid_dask.py                      # a LocalCluster
    /usr/bin/python3 examples/python/grid_dask.py --workers 8 --out grid.zarr
    /usr/bin/python3 examples/python/grid_dask.py --scheduler tcp://head:8786

On several machines, start a scheduler (`dask-scheduler`) on one and a worker
(`dask-worker tcp://head:8786`) on each, every one with boilerfn installed, and pass the
scheduler's address. The result goes to --out: NumPy .npy (an array of shape (4, nt, np):
h in kJ/kg, s in kJ/(kg·K), v in m³/kg, t_ph(p, h) in °C), a Zarr store (.zarr, one array
per quantity) or, for a small grid, CSV (t, p, h, s, v, t_ph per line).
"""
import argparse
import pathlib

import numpy as np

QUANTITIES = ("h", "s", "v", "t_ph")


def grid(nt, np_, chunk_rows):
    """The (t, p) grid as dask arrays, chunks of whole rows of pressure."""
    import dask.array as da
    t = da.from_array(np.linspace(0.01, 800.0, nt), chunks=chunk_rows)[:, None]
    p = da.from_array(np.geomspace(0.001, 100.0, np_), chunks=-1)[None, :]
    return t, p


def quantities(t, p):
    """h, s, v and the round trip t_ph(p, h_tp(t, p)) on the grid (lazy on dask arrays)."""
    import boilerfn as bf
    h = bf.h_tp(t, p)
    return {"h": h, "s": bf.s_tp(t, p), "v": bf.v_tp(t, p), "t_ph": bf.t_ph(p, h)}


def write(path, values, t, p):
    import dask.array as da
    path = pathlib.Path(path)
    if path.suffix == ".zarr":
        for name, value in values.items():
            da.to_zarr(value, str(path), component=name, overwrite=True)
        return
    computed = da.compute(*values.values())
    if path.suffix == ".csv":
        tt, pp = np.broadcast_arrays(np.asarray(t), np.asarray(p))
        columns = [tt.ravel(), pp.ravel(), *(c.ravel() for c in computed)]
        np.savetxt(path, np.column_stack(columns), delimiter=",", fmt="%.17g",
                   header="t,p," + ",".join(QUANTITIES), comments="")
    else:
        np.save(path, np.stack(computed))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--nt", type=int, default=3163, help="temperatures (default 3163)")
    parser.add_argument("--np", type=int, default=3163, help="pressures (default 3163)")
    parser.add_argument("--chunk-rows", type=int, default=64, help="temperatures per chunk")
    parser.add_argument("--scheduler", help="address of a running scheduler (default: a LocalCluster)")
    parser.add_argument("--workers", type=int, default=None,
                        help="LocalCluster worker processes (default: one per core)")
    parser.add_argument("--out", default="grid.npy", help=".npy, .zarr or .csv (default grid.npy)")
    args = parser.parse_args(argv)

    from dask.distributed import Client, LocalCluster, progress

    if args.scheduler:
        client = Client(args.scheduler)
    else:
        client = Client(LocalCluster(n_workers=args.workers, threads_per_worker=1,
                                     processes=True, dashboard_address=None))
    with client:
        t, p = grid(args.nt, args.np, args.chunk_rows)
        lazy = quantities(t, p)
        values = dict(zip(lazy, client.persist(list(lazy.values()))))
        progress(*values.values())
        print()
        write(args.out, values, t, p)
    print(f"{args.nt * args.np} states written to {args.out}")


if __name__ == "__main__":
    main()
