// The plain C++ loops that the Python benchmark (bench/python_bench.py) sets the ufuncs
// against: one routine of the shipped core over arrays of states read from a file, by its
// batch form (boilerfn/steam_batch.hpp) or state by state, timed once, in ns per element.
//   boilerfn_array_loop h_tp|t_ph batch|scalar FILE N
// FILE holds 2N float64: the first arguments of the N states, then the second ones (t and p
// for h_tp, in °C and MPa; p and h for t_ph, in MPa and kJ/kg). Each loop computes what the
// ufunc does, the units of the user function included. Prints the ns per element.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "boilerfn/steam.hpp"
#include "boilerfn/steam_batch.hpp"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s h_tp|t_ph batch|scalar FILE N\n", argv[0]);
        return 2;
    }
    const bool enthalpy = std::strcmp(argv[1], "h_tp") == 0;
    const bool batch = std::strcmp(argv[2], "batch") == 0;
    const std::size_t n = std::strtoull(argv[4], nullptr, 10);
    std::vector<double> in(2 * n), out(n), joules(n);
    std::FILE* file = std::fopen(argv[3], "rb");
    if (file == nullptr || std::fread(in.data(), sizeof(double), 2 * n, file) != 2 * n) {
        std::fprintf(stderr, "cannot read %zu states from %s\n", n, argv[3]);
        return 2;
    }
    std::fclose(file);
    const double* a = in.data();
    const double* b = in.data() + n;
    const auto start = std::chrono::steady_clock::now();
    if (batch && enthalpy) {
        boilerfn::batch::enthalpyTP({a, n}, {b, n}, out);
        for (double& h : out)
            h *= 0.001;
    } else if (batch) {
        for (std::size_t i = 0; i < n; ++i)
            joules[i] = b[i] * 1000.0;
        boilerfn::batch::temperaturePH({a, n}, joules, out);
    } else if (enthalpy) {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = boilerfn::enthalpyTP(a[i], b[i]) * 0.001;
    } else {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = boilerfn::temperaturePH(a[i], b[i] * 1000.0);
    }
    const auto stop = std::chrono::steady_clock::now();
    double sum = 0.0; // keeps the results alive
    for (double x : out)
        sum += x == x ? x : 0.0;
    const double ns = std::chrono::duration<double, std::nano>(stop - start).count();
    std::printf("%.3f %.17g\n", ns / static_cast<double>(n), sum);
    return 0;
}
