"""Command lines of the calculator and what they print: the exact standard output, standard
error and exit status (0 success, 1 an error code or a malformed line, 2 bad usage or an
unreadable file, 3 an undefined value under --strict)."""

H_TP_RANGE = ("h_tp: t = 0 \u00b0C outside 0.01 \u2026 800 \u00b0C (code 3: "
              '" zakres temperatur dla tej funkcji: (0.01 - 800.00 Cels.)")\n')
REFUSED_OUT = ("boilerfn: --out w.bfw is the worksheet this run reads: refused, the worksheet is "
               "left as it is\n")
NOT_WRITTEN = "boilerfn: the output cannot be written\n"
NO_RANGE = "boilerfn: --table needs a range 'name=first:last:step'\n"


USAGE_HINT = "Try 'boilerfn --help' for the usage.\n"
T_RANGE = '" zakres temperatur dla tej funkcji: (0.01 - 800.00 Cels.)"'
P_SAT_RANGE = '" zakres cisnien dla tej funkcji: (0.0006112 - 22.115 MPa)"'

CASES = [
    dict(name="expression", args=["pSat(100)"], stdout="0.1013245216 MPa\n"),
    dict(name="example", args=["../../examples/boiler.bfw"], stdout_file="boiler.out"),
    dict(name="malformed_worksheet", args=["malformed.bfw"], stdout="p := 10\n",
         stderr="line 2, column 12: expected ')' at end of line\n", status=1),
    # Every argument that is no file is an expression.
    dict(name="power", args=["2^0.5"], stdout="1.414213562\n"),
    dict(name="sum", args=["1+1"], stdout="2\n"),
    dict(name="exponent", args=["1e3"], stdout="1000\n"),
    dict(name="parse_error", args=["2^^0.5"], stderr="column 3: unexpected '^'\n", status=1),
    dict(name="missing_file", args=["nofile.bfw"],
         stderr="boilerfn: nofile.bfw: no such file (nor an expression: column 1: "
                "unknown name 'nofile')\n", status=2),
    # A leading minus is an expression; -- ends the options.
    dict(name="negative", args=["-1"], stdout="-1\n"),
    dict(name="negative_call", args=["-h_tp(540, 13.5)"], stdout="-3437.999288 kJ/kg\n"),
    dict(name="end_of_options", args=["--", "-pi"], stdout="-3.141592654\n"),
    # Bad options: one line of reason, then where to look.
    dict(name="digits_too_many", args=["--digits", "20", "1"],
         stderr="boilerfn: --digits takes a whole number from 1 to 17, not '20'\n" + USAGE_HINT,
         status=2),
    dict(name="digits_missing", args=["--digits"],
         stderr="boilerfn: --digits needs a number from 1 to 17\n" + USAGE_HINT, status=2),
    dict(name="unknown_option", args=["--frob", "1"],
         stderr="boilerfn: unknown option '--frob'\n" + USAGE_HINT, status=2),
    dict(name="two_inputs", args=["1", "2"],
         stderr="boilerfn: one EXPRESSION, FILE or - at a time, not 2 ('1', '2'); "
                "--table takes several expressions\n" + USAGE_HINT, status=2),
    dict(name="csv_without_table", args=["--csv", "1"],
         stderr="boilerfn: --csv writes what --table or a worksheet gives, not one expression\n"
                + USAGE_HINT, status=2),
    dict(name="version", args=["--version"], stdout="boilerfn 0.1.0\n"),
    # Undefined results: NaN and the markers, with a note; --strict makes them fail.
    dict(name="nan_arithmetic", args=["0/0"], stdout="NaN  — no value defined here: 0 / 0\n"),
    dict(name="nan_builtin", args=["sqrt(-1)"],
         stdout="NaN  — no value defined here: sqrt(-1)\n"),
    dict(name="dryness_marker", args=["x_ph(25, 2000)"],
         stdout="-999  — outside the wet region (marker -999)\n"),
    dict(name="nan_call", args=["dtCounterflow(900, 700, 750, 540)"],
         stdout="NaN  — no value defined here: NaN or ±∞ for end differences of "
                "opposite sign or zero\n"),
    dict(name="vdi_marker", args=["-"],
         stdin=b"MultiplierTP_VDI(1000, 0.05, 10, 0.99)\n"
               b"PressureDropFrictionTP_VDI(1000, 0.05, 0.0001, 10, 0.99)\n"
               b"MultiplierTP_VDI(1000, 0.05, 10, 0.3)\n",
         stdout="MultiplierTP_VDI(1000, 0.05, 10, 0.99) = 0  — correlation not applicable (0)\n"
                "PressureDropFrictionTP_VDI(1000, 0.05, 0.0001, 10, 0.99) = 0 Pa/m  — "
                "correlation not applicable (0)\n"
                "MultiplierTP_VDI(1000, 0.05, 10, 0.3) = 4.162588673\n"),
    # The 0 of a function without that marker is an ordinary value.
    dict(name="no_marker", args=["TwoPhaseDrop(10, 15, 1200, 100, 0.05, 0, 25, 2, 8000)"],
         stdout="0 Pa\n"),
    dict(name="strict_nan", args=["--strict", "0/0"],
         stdout="NaN  — no value defined here: 0 / 0\n", status=3),
    dict(name="strict_marker", args=["--strict", "x_ph(25, 2000)"],
         stdout="-999  — outside the wet region (marker -999)\n", status=3),
    dict(name="strict_ordinary", args=["--strict", "x_ph(1, 2000)"], stdout="0.6142884297\n"),
    dict(name="strict_worksheet", args=["--strict", "-"],
         stdin=b"x := x_ph(25, 2000)\ntSat(30)\n",
         stdout="x := -999  — outside the wet region (marker -999)\n",
         stderr="line 2: tSat: p = 30 MPa outside 0.0006112 \u2026 22.115 MPa (code 2: "
                + P_SAT_RANGE + ")\n", status=1),
    # '=' for ':='.
    dict(name="assign_hint", args=["y = 3"],
         stderr="column 1: unknown name 'y' (to assign, write 'y := ...')\n", status=1),
    dict(name="assign_hint_known", args=["-"], stdin=b"y := 2\ny = 3\n", stdout="y := 2\n",
         stderr="line 2, column 3: unexpected '=' (an assignment is written "
                "'name := expression')\n", status=1),
    # Fixed notation where the magnitude allows it, scientific beyond.
    dict(name="digits_fixed", args=["--digits", "3", "h_tp(540, 13.5)"], stdout="3438 kJ/kg\n"),
    dict(name="digits_small", args=["--digits", "3", "0.000123456"], stdout="0.000123\n"),
    dict(name="scientific", args=["-"], stdin=b"1e20\n-1.5e-7\n123456789012345\n1e999\n",
         stdout="1e20 = 1e+20\n-1.5e-7 = -1.5e-07\n123456789012345 = 123456789012345\n"
                "1e999 = Inf\n"),
    # Deep nesting of every recursive rule: a located message, no crash.
    dict(name="unary_plus_chain", args=["-"], stdin=b"+" * 30000 + b"1\n",
         stderr="line 1, column 66: nesting deeper than 64 levels\n", status=1),
    dict(name="nesting_chains", args=["-"],
         stdin=b"-" * 30000 + b"1\n" + b"2^" * 30000 + b"2\n" + b"(" * 30000 + b"\n" +
               b"[" * 30000 + b"\n" + b"abs(" * 30000 + b"\n",
         stderr="line 1, column 66: nesting deeper than 64 levels\n"
                "line 2, column 131: nesting deeper than 64 levels\n"
                "line 3, column 66: nesting deeper than 64 levels\n"
                "line 4, column 66: nesting deeper than 64 levels\n"
                "line 5, column 261: nesting deeper than 64 levels\n", status=1),
    # Byte-order mark, CRLF, non-ASCII characters and NUL.
    dict(name="byte_order_mark", args=["-"], stdin=b"\xef\xbb\xbft := 100\r\npSat(t)\r\n",
         stdout="t := 100\npSat(t) = 0.1013245216 MPa\n"),
    dict(name="non_ascii", args=["3 \u00b0C"],
         stderr="column 3: unexpected '\u00b0' (U+00B0)\n", status=1),
    dict(name="invalid_utf8", args=["-"], stdin=b"3 \xff\n4 \xe2\x82\n",
         stderr="line 1, column 3: unexpected byte 0xFF (not UTF-8)\n"
                "line 2, column 3: unexpected byte 0xE2 (not UTF-8)\n", status=1),
    dict(name="nul", args=["-"], stdin=b"1 \x00 2\n\x01\n",
         stderr="line 1, column 3: unexpected NUL\n"
                "line 2, column 1: unexpected control character U+0001\n", status=1),
    # A directory is refused as a missing file is.
    dict(name="directory", args=["."], stderr="boilerfn: .: is a directory, not a worksheet\n",
         status=2),
    # Units, indexing, arithmetic an engineer writes.
    dict(name="units", args=["-"],
         stdin=b"h := h_tp(540, 13.5)\nh - h_tp(240, 15)\n2 * h\n"
               b"[h_tp(540, 13.5), h_tp(500, 13.5)]\n",
         stdout="h := 3437.999288 kJ/kg\nh - h_tp(240, 15) = 2398.710998 kJ/kg\n"
                "2 * h = 6875.998575\n[h_tp(540, 13.5), h_tp(500, 13.5)] = "
                "[3437.999288, 3329.5866] kJ/kg\n"),
    dict(name="no_units", args=["--no-units", "h_tp(540, 13.5)"], stdout="3437.999288\n"),
    dict(name="indexing", args=["-"],
         stdin=b"m := [1, 2; 3, 4]\nm[1, 0]\nm[1]\nm[2, 0]\nw := [5, 6]\nw[1]\nw[0.5]\n3[0]\n",
         stdout="m := [1, 2; 3, 4]\nm[1, 0] = 3\nw := [5, 6]\nw[1] = 6\n",
         stderr="line 3, column 2: a matrix takes two indices [row, column]\n"
                "line 4, column 2: index outside the array (2 x 2, counted from 0)\n"
                "line 7, column 3: an index is a whole number from 0, not 0.5\n"
                "line 8, column 2: indexing a scalar\n", status=1),
    dict(name="builtins", args=["-"],
         stdin=b"sqrt(2) * pi\nexp(1)\nln(exp(2))\nlog10(1000)\nabs(-h_tp(540, 13.5))\n"
               b"min(3, [1, 2], 4)\nmax(h_tp(540, 13.5), h_tp(500, 13.5))\nln(0)\n",
         stdout="sqrt(2) * pi = 4.442882938\nexp(1) = 2.718281828\nln(exp(2)) = 2\n"
                "log10(1000) = 3\nabs(-h_tp(540, 13.5)) = 3437.999288 kJ/kg\n"
                "min(3, [1, 2], 4) = 1\nmax(h_tp(540, 13.5), h_tp(500, 13.5)) = "
                "3437.999288 kJ/kg\nln(0) = -Inf\n"),
    # Range errors name the argument, its value and the admitted interval.
    dict(name="error_message", args=["tSat(22.2)"],
         stderr="tSat: p = 22.2 MPa outside 0.0006112 \u2026 22.115 MPa (code 2: "
                + P_SAT_RANGE + ")\n", status=1),
    dict(name="range_error", args=["h_tp(900, 13.5)"],
         stderr="h_tp: t = 900 \u00b0C outside 0.01 \u2026 800 \u00b0C (code 3: " + T_RANGE +
                ")\n", status=1),
    dict(name="range_error_nan", args=["h_tp(0/0, 13.5)"],
         stderr="h_tp: t = NaN \u00b0C outside 0.01 \u2026 800 \u00b0C (code 3: " + T_RANGE +
                ")\n", status=1),
    dict(name="cross_flow", args=["dtCross(2, 900, 700, 400, 1000)"],
         stderr="dtCross: cross flow with R > 1 and P > 1/R: a temperature cross, P exceeds "
                "what R allows (code 12: \" Uwaga: dla R>1.0 -> p>1/R\")\n", status=1),
    # Comments kept with --echo-comments.
    dict(name="echo_comments", args=["--echo-comments", "-"],
         stdin=b"# steam\n\nt := 540   # live steam\npSat(100)\n",
         stdout="# steam\n\nt := 540  # live steam\npSat(100) = 0.1013245216 MPa\n"),
    # The catalogue exactly as the host receives it, both editions.
    dict(name="list_registered", args=["--list", "--registered"],
         stdout_file="../reference/registered_current.txt"),
    dict(name="list_registered_legacy", args=["--legacy", "--list", "--registered"],
         stdout_file="../reference/registered_legacy.txt"),
    # The IF97 edition: the same catalogue, IAPWS-IF97's values, its edges as notes.
    dict(name="list_registered_if97", args=["--edition", "if97", "--list", "--registered"],
         stdout_file="../reference/registered_current.txt"),
    dict(name="if97_expression", args=["--edition", "if97", "h_tp(540, 13.5)"],
         stdout="3439.642893 kJ/kg\n"),
    dict(name="if97_above_critical_point", args=["--edition", "if97", "h1Sat(374)"],
         stdout="NaN  — no value defined here: NaN above 373.946 °C, the critical temperature "
                "of IAPWS-IF97, where there is no saturated state (the host admits t up to "
                "374.12 °C, the heat capacities up to 374.0 °C)\n"),
    dict(name="edition_unknown", args=["--edition", "if67", "1"],
         stderr="boilerfn: no edition 'if67' (current, legacy or if97)\n" + USAGE_HINT,
         status=2),
    dict(name="help_unknown_if97", args=["--edition", "if97", "--help", "nope"],
         stderr="boilerfn: no function named 'nope' in the if97 edition; 'boilerfn --list' "
                "shows them\n", status=2),
    dict(name="markdown_without_list", args=["--markdown"],
         stderr="boilerfn: --markdown goes with --list (and not with --registered)\n" +
         USAGE_HINT, status=2),
    dict(name="list_nothing", args=["--list", "no such words"],
         stderr="boilerfn: no function's name or description contains 'no such words'\n",
         status=2),
    dict(name="help_unknown", args=["--help", "nope"],
         stderr="boilerfn: no function named 'nope'; 'boilerfn --list' shows them\n",
         status=2),
    dict(name="list_enthalpy", args=["--list", "enthalpy"], stdout_file="list_enthalpy.txt"),
    dict(name="list_legacy_combustion", args=["--legacy", "--list", "fraction of"],
         stdout_file="list_legacy_fraction.txt"),
    dict(name="help_h_tp", args=["--help", "h_tp"], stdout_file="help_h_tp.txt"),
    # The codes beyond the argument ranges: the cross-flow check, a refused result array.
    dict(name="help_cross_flow", args=["--help", "dtCross"], stdout_file="help_dtCross.txt"),
    dict(name="help_row_result", args=["--help", "VspC"], stdout_file="help_VspC.txt"),
    # Tables over ranges.
    dict(name="table", args=["--table", "t=300:600:100", "p=5:25:10", "h_tp(t, p)",
                             "x_ph(p, h_tp(t, p))"], stdout_file="table.txt"),
    dict(name="table_digits", args=["--digits", "4", "--table", "t=300:400:50", "v_tp(t, 1)"],
         stdout=" t [°C]  v_tp(t, 1) [m³/kg]\n"
                "    300               0.258\n"
                "    350              0.2825\n"
                "    400              0.3066\n"),
    dict(name="table_errors", args=["--table", "t=700:900:100", "h_tp(t, 1)"],
         stdout="       t [°C]  h_tp(t, 1) [kJ/kg]\n"
                "          700         3922.435349\n"
                "          800         4154.191735\n"
                "          900             error 3\n",
         stderr="h_tp: t = 900 \u00b0C outside 0.01 \u2026 800 \u00b0C (code 3: " + T_RANGE +
                ")\n", status=1),
    dict(name="table_malformed", args=["--table", "t=1:2:1", "pSat(t"],
         stderr="boilerfn: pSat(t: column 7: expected ')' at end of line\n", status=1),
    dict(name="table_hostile", args=["--table", "t=0:1e9:1", "t"],
         stderr="boilerfn: range 't=0:1e9:1': a range of more than 10000000 points\n" + USAGE_HINT,
         status=2),
    dict(name="table_product_too_large", args=["--table", "a=0:5000:1", "b=0:5000:1", "a+b"],
         stderr="boilerfn: a table of more than 10000000 rows\n" + USAGE_HINT, status=2),
    dict(name="table_step", args=["--table", "t=0:1:0", "t"],
         stderr="boilerfn: range 't=0:1:0': the step of a range must be positive\n" + USAGE_HINT,
         status=2),
    dict(name="table_nan_bound", args=["--table", "t=0:0/0:1", "t"],
         stderr="boilerfn: range 't=0:0/0:1': the bounds and step of a range must be finite "
                "numbers\n" + USAGE_HINT, status=2),
    dict(name="table_no_range", args=["--table", "h_tp(540, 13.5)"],
         stderr="boilerfn: --table needs a range 'name=first:last:step'\n" + USAGE_HINT,
         status=2),
    dict(name="worksheet_ranges", args=["--echo-comments", "ranges.bfw"],
         stdout_file="ranges.out", stderr_file="ranges.err", status=1),
    dict(name="example_rankine", args=["../../examples/rankine.bfw"],
         stdout_file="rankine.out"),
    dict(name="example_coal_boiler", args=["../../examples/coal_boiler.bfw"],
         stdout_file="coal_boiler.out"),

    # --table: a range argument that defines no range is no range; 'name=expression' is a
    # column of that name, which the columns after it may use; a name given twice is refused.
    dict(name="table_range_constant", args=["--table", "t=5", "t"],
         stderr=NO_RANGE + USAGE_HINT, status=2),
    dict(name="table_range_array", args=["--table", "t=[1,2]", "t"],
         stderr=NO_RANGE + USAGE_HINT, status=2),
    dict(name="table_named_constant", args=["--table", "t=1:3:1", "x=5", "t"],
         stdout="            t              x              t\n"
                "            1              5              1\n"
                "            2              5              2\n"
                "            3              5              3\n"),
    dict(name="table_named_formula", args=["--table", "t=1:3:1", "u=t*2", "u"],
         stdout="            t              u              u\n"
                "            1              2              2\n"
                "            2              4              4\n"
                "            3              6              6\n"),
    dict(name="table_named_columns", args=["--table", "t=300:500:100", "h=h_tp(t, 13.5)",
                                           "s=s_tp(t, 13.5)", "h - (t + 273.15)*s"],
         stdout="       t [°C]      h [kJ/kg]  s [kJ/(kg·K)]  h - (t + 273.15)*s\n"
                "          300    1339.999637    3.234451064        -513.8259906\n"
                "          400    3016.800286    5.980898752        -1009.241709\n"
                "          500      3329.5866    6.415605141        -1630.638515\n"),
    dict(name="table_duplicate_range", args=["--table", "t=1:2:1", "t=3:4:1", "t"],
         stderr="boilerfn: --table names 't' twice\n" + USAGE_HINT, status=2),
    dict(name="table_over_worksheet", args=["../../examples/coal_boiler.bfw", "--table",
                                            "f=1.1:1.4:0.1", "VGas(f, coal)"],
         stdout="            f  VGas(f, coal) [m³/kg (a gas: m³/m³)]\n"
                "          1.1                           6.897520402\n"
                "          1.2                           7.487400746\n"
                "          1.3                           8.077281089\n"
                "          1.4                           8.667161432\n"),
    # The last point of a range is its last, not an ulp above it; none lies beyond it.
    dict(name="range_last_point", args=["--table", "p=20.135:22.115:1.98", "tSat(p)"],
         stdout="      p [MPa]   tSat(p) [°C]\n"
                "       20.135    366.2594177\n"
                "       22.115    374.1371382\n"),
    dict(name="range_last_point_digits", args=["--digits", "17", "-"],
         stdin=b"t := 0.1 : 800 : 0.1\n",
         stdout="t := 0.10000000000000001, 0.20000000000000001 \u2026 800 (8000 points)\n"),
    # A worksheet is read top-down: a definition keeps the names of its own line.
    dict(name="names_bind_early", args=["-"],
         stdin=b"t := 300 : 500 : 100\nk := 2\na := t * k\nk := 3\na\nt := 5\na\n",
         stdout="t := 300, 400 \u2026 500 (3 points)\nk := 2\n" +
                ("            t              a\n"
                 "          300            600\n"
                 "          400            800\n"
                 "          500           1000\n").join(["", "k := 3\n", "t := 5\n", ""])),
    # A range's unit in a table is that of the argument it is passed to there, none where two
    # uses disagree; a line that failed leaves none behind.
    dict(name="range_units_per_line", args=["-"],
         stdin=b"x := 5 : 6 : 1\ntSat(x\nx + 1\n\ntSat(x)\n\npSat(x)\n\ntSat(x), pSat(x)\n",
         stdout="x := 5, 6 (2 points)\n"
                "            x          x + 1\n"
                "            5              6\n"
                "            6              7\n"
                "      x [MPa]   tSat(x) [°C]\n"
                "            5    263.9056411\n"
                "            6    275.5434941\n"
                "       x [°C]  pSat(x) [MPa]\n"
                "            5  0.0008718503914\n"
                "            6  0.0009345657286\n"
                "            x   tSat(x) [°C]  pSat(x) [MPa]\n"
                "            5    263.9056411  0.0008718503914\n"
                "            6    275.5434941  0.0009345657286\n",
         stderr="line 2, column 7: expected ')' at end of line\n", status=1),
    dict(name="heading_units_first_row_fails", args=["--table", "t=0:20:10", "h_tp(t, 1)"],
         stdout="       t [°C]  h_tp(t, 1) [kJ/kg]\n"
                "            0             error 3\n"
                "           10           42.969299\n"
                "           20         84.80010711\n",
         stderr=H_TP_RANGE, status=1),
    # An element of a row result has the unit of its column.
    dict(name="element_unit", args=["-"],
         stdin=b"v := VspB([0.2, 0.01, 0.5, 0.06, 0.44, 0.82], 0.8, 1.2)\nv[6]\nv[0]\n",
         stdout="v := [0.6238151111, 0.5898666667, 0, 0, 0.3037813333, 3.44943704, 0] m³/kg "
                "(the unburnt char: kg/kg)\nv[6] = 0 kg/kg\nv[0] = 0.6238151111 m³/kg\n"),
    # --out never replaces the worksheet it reads; it replaces its file once the run is done.
    dict(name="out_onto_input", args=["--out", "w.bfw", "w.bfw"],
         files={"w.bfw": b"pSat(100)\n"}, files_after={"w.bfw": b"pSat(100)\n"},
         stderr=REFUSED_OUT, status=2),
    dict(name="out_onto_standard_input", args=["--out", "w.bfw", "-"], stdin_file="w.bfw",
         files={"w.bfw": b"pSat(100)\n"}, files_after={"w.bfw": b"pSat(100)\n"},
         stderr=REFUSED_OUT, status=2),
    dict(name="out_replaced", args=["--out", "o.txt", "w.bfw"],
         files={"w.bfw": b"pSat(100)\n", "o.txt": b"old\n"},
         files_after={"o.txt": b"pSat(100) = 0.1013245216 MPa\n"}),
    # Input that is no worksheet: a line of more than a MiB, a directory, a closed stream.
    dict(name="long_line", args=["-"], stdin=b"pSat(1)\n" + b"x" * (1 << 20) + b"y\npSat(2)\n",
         stdout="pSat(1) = 0.0006565766301 MPa\n",
         stderr="boilerfn: standard input: line 2 is longer than 1048576 bytes: not a worksheet, "
                "read no further\n", status=2),
    dict(name="stdin_directory", args=["-"], stdin="directory",
         stderr="boilerfn: standard input: cannot be read\n", status=2),
    dict(name="stdin_closed", args=["-"], stdin="closed",
         stderr="boilerfn: standard input: cannot be read\n", status=2),
    # Output that cannot be written is a failure, also for --help and --version.
    dict(name="help_full_disk", args=["--help"], stdout_to="/dev/full", native_only=True,
         stderr=NOT_WRITTEN, status=2),
    dict(name="version_full_disk", args=["--version"], stdout_to="/dev/full",
         native_only=True, stderr=NOT_WRITTEN, status=2),
    dict(name="array_of_arrays", args=["[[1]]"],
         stderr="column 2: an element of an array is a number, not an array\n", status=1),
    # A marker's note stays with the marker's value only.
    dict(name="strict_marker_arithmetic", args=["--strict", "x_ph(25, 2000) * 0"],
         stdout="0\n"),
    dict(name="marker_kept", args=["--strict", "-"],
         stdin=b"x := x_ph(25, 2000)\nx * 1\n-x\nmin(x, 5)\n",
         stdout="x := -999  — outside the wet region (marker -999)\n"
                "x * 1 = -999  — outside the wet region (marker -999)\n"
                "-x = 999\n"
                "min(x, 5) = -999  — outside the wet region (marker -999)\n", status=3),

    # Consecutive lines over the same ranges are one table, headed by the names they define.
    dict(name="one_table_per_block", args=["-"],
         stdin=b"t := 300 : 500 : 100\nh1 := h_tp(t, 13.5)\nh2 := h_tp(t, 5)\nh1 - h2\n"
               b"# another block\nv_tp(t, 13.5)\n",
         stdout="t := 300, 400 \u2026 500 (3 points)\n"
                "       t [°C]     h1 [kJ/kg]     h2 [kJ/kg]  h1 - h2 [kJ/kg]\n"
                "          300    1339.999637    2925.357169     -1585.357532\n"
                "          400    3016.800286    3196.912872      -180.112586\n"
                "          500      3329.5866    3433.781688     -104.1950885\n"
                "       t [°C]  v_tp(t, 13.5) [m³/kg]\n"
                "          300         0.001383569614\n"
                "          400          0.01808487627\n"
                "          500          0.02346091281\n"),
    # Units through dimensionless factors: a sum confirms the unit of a product with a typed
    # number; a dimensionless value of the catalogue keeps it; units that combine give none.
    dict(name="units_through_factors", args=["-"],
         stdin=b"h1 := h_tp(540, 13.5)\nh2s := h_ps(0.005, s_tp(540, 13.5))\neta := 0.85\n"
               b"h2 := h1 - eta*(h1 - h2s)\nD := 50\nD*(h1 - h2)\n"
               b"x_ph(0.005, h2)*(h1 - h2s)\nh1/v_tp(540, 13.5)\nh2/h1\n(h1 - h2)/2 + h2\n",
         stdout="h1 := 3437.999288 kJ/kg\nh2s := 1997.204638 kJ/kg\neta := 0.85\n"
                "h2 := 2213.323835 kJ/kg\nD := 50\nD*(h1 - h2) = 61233.77262\n"
                "x_ph(0.005, h2)*(h1 - h2s) = 1233.997423 kJ/kg\n"
                "h1/v_tp(540, 13.5) = 135927.343\nh2/h1 = 0.6437825171\n"
                "(h1 - h2)/2 + h2 = 2825.661561 kJ/kg\n"),
    dict(name="did_you_mean", args=["-"],
         stdin=b"H_tp(540, 13.5)\nt_live := 540\nh_tp(t_lve, 13.5)\npSta(100)\n",
         stdout="t_live := 540\n",
         stderr="line 1, column 1: unknown function 'H_tp' (did you mean h_tp?)\n"
                "line 3, column 6: unknown name 't_lve' (did you mean t_live?)\n"
                "line 4, column 1: unknown function 'pSta' (did you mean pSat?)\n", status=1),
    # CSV for spreadsheets: the separator, decimal commas, the byte-order mark; a worksheet's
    # values and tables, separated by empty records.
    dict(name="csv_excel", args=["--excel", "--table", "t=300:400:50", "h_tp(t, 13.5)",
                                 "VspC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9], t/250)"],
         stdout="\ufefft [°C];h_tp(t, 13.5) [kJ/kg];"
                "VspC([0.1, 0.2, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9], t/250) [m³/kg]\n"
                "300;1339,999637;[0,6801591205 1,0519575 0,243824175 5,51145995]\n"
                "350;2779,750147;[0,6988523073 1,0519575 0,48764835 6,428703275]\n"
                "400;3016,800286;[0,717545494 1,0519575 0,731472525 7,3459466]\n"),
    dict(name="csv_separator", args=["--csv", "--sep", "tab", "--table", "t=300:400:100",
                                     "v_tp(t, 1)"],
         stdout="t [°C]\tv_tp(t, 1) [m³/kg]\n300\t0.2579599717\n400\t0.3065559082\n"),
    dict(name="csv_worksheet", args=["--csv", "--echo-comments", "-"],
         stdin=b"# steam\nh := h_tp(540, 13.5)\nt := 300 : 400 : 100\nh_tp(t, 1)\n"
               b"x_ph(25, 2000)\n",
         stdout="# steam\nh [kJ/kg],3437.999288\n\n"
                "t [°C],\"h_tp(t, 1) [kJ/kg]\"\n300,3051.341378\n400,3264.046908\n\n"
                "\"x_ph(25, 2000)\",-999,outside the wet region (marker -999)\n"),
    dict(name="csv_decimal_comma_separator", args=["--csv", "--decimal-comma", "-"],
         stderr="boilerfn: --decimal-comma needs a separator other than ',' (--sep ';')\n" +
                USAGE_HINT, status=2),
    dict(name="csv_option_alone", args=["--bom", "-"],
         stderr="boilerfn: --bom goes with --csv\n" + USAGE_HINT, status=2),
    dict(name="csv_bad_separator", args=["--csv", "--sep", "ab", "-"],
         stderr="boilerfn: --sep takes one character (or 'tab'), not 'ab'\n" + USAGE_HINT,
         status=2),
    # The edition by name, as the host's table of editions names them.
    dict(name="edition_named", args=["--edition", "legacy", "--list", "fraction of"],
         stdout_file="list_legacy_fraction.txt"),
]
