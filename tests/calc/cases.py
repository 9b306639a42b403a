"""Command lines of the calculator and what they print: the exact standard output, standard
error and exit status (0 success, 1 an error code or a malformed line, 2 bad usage or an
unreadable file, 3 an undefined value under --strict)."""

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
         stderr="boilerfn: --csv writes the table of --table\n" + USAGE_HINT, status=2),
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
         status=1),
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
         stderr="boilerfn: range 't=0:1e9:1': a range of more than 10000000 points\n",
         status=1),
    dict(name="table_product_too_large", args=["--table", "a=0:5000:1", "b=0:5000:1", "a+b"],
         stderr="boilerfn: a table of more than 10000000 rows\n", status=1),
    dict(name="table_step", args=["--table", "t=0:1:0", "t"],
         stderr="boilerfn: range 't=0:1:0': the step of a range must be positive\n", status=1),
    dict(name="table_nan_bound", args=["--table", "t=0:0/0:1", "t"],
         stderr="boilerfn: range 't=0:0/0:1': the bounds and step of a range must be finite "
                "numbers\n", status=1),
    dict(name="table_no_range", args=["--table", "h_tp(540, 13.5)"],
         stderr="boilerfn: --table needs a range 'name=first:last:step'\n" + USAGE_HINT,
         status=2),
    dict(name="worksheet_ranges", args=["--echo-comments", "ranges.bfw"],
         stdout_file="ranges.out", stderr_file="ranges.err", status=1),
]
