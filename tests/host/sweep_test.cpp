// Every registered function of the loaded edition, called with edge values in every argument
// position and with random values across and beyond the physical ranges, and with fuel arrays
// of many shapes. Every call must return (CTest's timeout catches a hang), with status 0 or
// one of that function's own codes; an error leaves the result untouched, and an array
// result is a 1 x n row. Sanitizer builds run the same sweep for wild reads and writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "subhost/subhost.h"
#include "tests/host/host_call.hpp"

namespace boilerfn::test {
namespace {

// The codes each checking function may return; every other function returns only 0.
const std::map<std::string, std::set<std::int32_t>>& ownCodes() {
    static const std::map<std::string, std::set<std::int32_t>> codes = [] {
        std::map<std::string, std::set<std::int32_t>> c;
        for (const char* f :
             {"pSat", "h1Sat", "h2Sat", "v1Sat", "v2Sat", "s1Sat", "s2Sat", "Cp1Sat", "Cp2Sat",
              "Visc1Sat", "Visc2Sat", "Lambda1Sat", "Lambda2Sat"})
            c[f] = {1};
        c["tSat"] = {2};
        for (const char* f : {"h_tp", "v_tp", "s_tp", "Cp", "Visc", "Lambda", "Alfa2"})
            c[f] = {3, 4};
        for (const char* f :
             {"t_ps", "h_ps", "v_ps", "x_ps", "t_ph", "v_ph", "s_ph", "x_ph", "Visc_ph"})
            c[f] = {4};
        for (const char* f : {"s_tv", "h_tv", "p_tv"})
            c[f] = {3};
        for (const char* f : {"FiCross", "dtCross"})
            c[f] = {11, 12};
        for (const char* f : {"XBspec", "VspC", "VspG", "VspB"})
            c[f] = {2};
        return c;
    }();
    return codes;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Values every scalar position is tried with: non-numbers, zeros, extremes, and the bounds
// of every range check with their neighbours.
const std::vector<double>& edgeValues() {
    static const std::vector<double> values = [] {
        std::vector<double> v = {kNaN,   kInf, -kInf, 0.0, -0.0, 1e-300, -1e-300, 1e300,
                                 -1e300, 1.0,  -1.0,  0.5, 2.0,  1000.0, 1e6};
        for (double bound : {0.01, 374.12, 0.0006112, 22.115, 800.0, 100.0, 374.0, 22.12}) {
            v.push_back(bound);
            v.push_back(std::nextafter(bound, -kInf));
            v.push_back(std::nextafter(bound, kInf));
        }
        return v;
    }();
    return values;
}

// Plausible values around which one position is varied at a time.
constexpr double kTypical[] = {300.0, 10.0, 1.2, 0.05, 2.0, 0.1, 30.0, 25.0, 2.0, 8000.0};

const std::vector<std::vector<double>> kCoal = {
    {0.12, 0.2, 0.55, 0.035, 0.07, 0.01, 0.015, 0.8}
};

struct Sweep {
    std::mt19937_64 random{20261222};

    double randomScalar() {
        std::uniform_int_distribution<int> kind(0, 9);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        switch (kind(random)) {
        case 0:
            return edgeValues()[random() % edgeValues().size()];
        case 1:
            return (unit(random) - 0.5) * 4000.0; // across every physical range and beyond
        case 2:
            return std::pow(10.0, unit(random) * 12.0 - 6.0) * (unit(random) < 0.2 ? -1 : 1);
        default:
            return unit(random) * 850.0 - 20.0; // temperatures, pressures, enthalpies/100
        }
    }

    HostArg randomFuel() {
        std::uniform_int_distribution<int> cols(0, 20), rows(1, 3);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const int nRows = rows(random), nCols = cols(random);
        std::vector<std::vector<double>> m(nRows, std::vector<double>(nCols));
        for (auto& r : m)
            for (double& x : r)
                x = unit(random) < 0.9 ? unit(random) * (unit(random) < 0.5 ? 1.0 : 100.0)
                                       : randomScalar();
        return HostArg::matrix(std::move(m));
    }

    static HostArg typicalArg(const FunctionRecord* r, std::uint32_t i) {
        return r->argTypes[i] == kArrayType ? HostArg::matrix(kCoal) : HostArg(kTypical[i]);
    }

    static void expectSound(const FunctionRecord* r, const std::vector<HostArg>& args,
                            const HostOutcome& out) {
        ASSERT_TRUE(out.found);
        const auto codes = ownCodes().find(r->name);
        if (out.status != 0) {
            ASSERT_TRUE(codes != ownCodes().end() && codes->second.count(out.status))
                << r->name << " returned code " << out.status << describe(args);
            EXPECT_TRUE(out.untouched) << r->name << " wrote its result on an error";
            return;
        }
        if (r->returnType == kArrayType) {
            EXPECT_EQ(out.resultRows, 1u) << r->name;
            EXPECT_GT(out.resultCols, 0u) << r->name;
        } else {
            EXPECT_EQ(out.scalar.im, 0.0) << r->name;
        }
    }

    static std::string describe(const std::vector<HostArg>& args) {
        std::string s = " for (";
        for (const HostArg& a : args)
            s += (a.isArray ? std::string("array") : std::to_string(a.scalar.re)) + ", ";
        return s + ")";
    }
};

TEST(Sweep, EdgeValuesInEveryPosition) {
    for (int f = 0; f < subhostFunctionCount(); ++f) {
        const FunctionRecord* r = subhostFunction(f);
        for (std::uint32_t position = 0; position < r->argCount; ++position) {
            std::vector<HostArg> args;
            for (std::uint32_t i = 0; i < r->argCount; ++i)
                args.push_back(Sweep::typicalArg(r, i));
            if (r->argTypes[position] == kArrayType) {
                for (int cols = 0; cols <= 20; ++cols)
                    for (int rows = 1; rows <= 3; ++rows) {
                        args[position] = HostArg::matrix(
                            std::vector<std::vector<double>>(rows, std::vector<double>(cols, 0.1)));
                        Sweep::expectSound(r, args, callHost(r->name, args));
                    }
                args[position] = HostArg::matrix({});
                Sweep::expectSound(r, args, callHost(r->name, args));
                continue;
            }
            for (double x : edgeValues()) {
                args[position] = HostArg(x);
                Sweep::expectSound(r, args, callHost(r->name, args));
            }
        }
    }
}

TEST(Sweep, RandomArguments) {
    Sweep sweep;
#ifdef _WIN32
    constexpr int kCallsPerFunction = 300;
#else
    constexpr int kCallsPerFunction = 2000;
#endif
    for (int f = 0; f < subhostFunctionCount(); ++f) {
        const FunctionRecord* r = subhostFunction(f);
        for (int call = 0; call < kCallsPerFunction; ++call) {
            std::vector<HostArg> args;
            for (std::uint32_t i = 0; i < r->argCount; ++i)
                args.push_back(r->argTypes[i] == kArrayType ? sweep.randomFuel()
                                                            : HostArg(sweep.randomScalar()));
            Sweep::expectSound(r, args, callHost(r->name, args));
        }
    }
}

} // namespace
} // namespace boilerfn::test
