// ns per state of the water and steam routines on arrays of 10^6 states: the batch forms
// (boilerfn/steam_batch.hpp) against the plain loop of the routine over the same states, in
// the same run. h, v, s and cp from (t, p) on the states of each region of the (t, p)
// classification, T(p, h) and T(p, s) on the (p, h) and (p, s) states of each region and of
// wet steam, viscosity and conductivity on liquid and steam, and the saturation pressure.
// Each benchmark evaluates its 10^6 states once per iteration; the batch form runs once more
// on states alike in every lane of a pack, which shows what the lanes lose to their unequal
// iterations. bench/batch_table.py turns the medians into ns per state, the speed-up of the
// batch form and its lane efficiency.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/reference_kernel.hpp"
#include "boilerfn/steam.hpp"
#include "boilerfn/steam_batch.hpp"
#include "steam/region_tp.hpp"

namespace boilerfn::bench {
namespace {

constexpr std::size_t kStates = 1000000;

// Arguments of one benchmark's states: first and second arguments (the second unused by a
// routine of one).
struct StateArrays {
    std::vector<double> a, b;
};

// A box of (t, p) states, t uniform in °C, p uniform or log-uniform in MPa, from which the
// states of one region are drawn.
struct TpBox {
    const char* name;
    TpRegion region;
    double tLo, tHi, pLo, pHi;
    bool logP;
};

constexpr TpBox kTpBoxes[] = {
    { "region 1", TpRegion::liquid1,   0.01,    340.0, 0.0006112, 100.0,  true},
    {"region 21", TpRegion::steam21, 371.35, 374.1165,      21.0, 22.12, false},
    {"region 22", TpRegion::steam22,   0.01,    550.0, 0.0006112,  22.1,  true},
    {"region 23", TpRegion::steam23, 371.35,    550.0,     22.11, 100.0, false},
    {"region 31", TpRegion::dense31,  340.0,   371.35,      14.0, 21.39, false},
    {"region 32", TpRegion::dense32,  340.0,    550.0,      21.3, 100.0, false},
    { "region 4",    TpRegion::hot4,  550.0,    800.0, 0.0006112, 100.0,  true},
};

StateArrays tpStates(const TpBox& box) {
    std::mt19937_64 random(std::hash<std::string>{}(box.name));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    StateArrays s;
    while (s.a.size() < kStates) {
        const double t = box.tLo + (box.tHi - box.tLo) * unit(random);
        const double p = box.logP ? box.pLo * std::pow(box.pHi / box.pLo, unit(random))
                                  : box.pLo + (box.pHi - box.pLo) * unit(random);
        if (regionTP(reducedTemperature(t), reducedPressure(p)) != box.region)
            continue;
        s.a.push_back(t);
        s.b.push_back(p);
    }
    return s;
}

// (p, h) or (p, s) states: those of a (t, p) region, or wet steam in a saturation zone at a
// uniform dryness.
struct InverseBox {
    const char* name;
    const TpBox* tp; // nullptr: wet steam with t in [tLo, tHi]
    double tLo, tHi;
};

constexpr InverseBox kInverseBoxes[] = {
    { "region 1", &kTpBoxes[0],      0,      0},
    {"region 21", &kTpBoxes[1],      0,      0},
    {"region 22", &kTpBoxes[2],      0,      0},
    {"region 23", &kTpBoxes[3],      0,      0},
    {"region 31", &kTpBoxes[4],      0,      0},
    {"region 32", &kTpBoxes[5],      0,      0},
    { "region 4", &kTpBoxes[6],      0,      0},
    {    "wet 7",      nullptr,   0.01,  340.0},
    {    "wet 6",      nullptr,  340.0, 371.35},
    {    "wet 5",      nullptr, 371.35,  374.1},
};

StateArrays inverseStates(const InverseBox& box, const StateArrays* tp, bool byEntropy) {
    StateArrays s;
    if (tp != nullptr) {
        for (std::size_t i = 0; i < kStates; ++i) {
            const double t = tp->a[i];
            const double p = tp->b[i];
            s.a.push_back(p);
            s.b.push_back(byEntropy ? entropyTP(t, p) : enthalpyTP(t, p));
        }
        return s;
    }
    std::mt19937_64 random(std::hash<std::string>{}(box.name));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    while (s.a.size() < kStates) {
        const double t = box.tLo + (box.tHi - box.tLo) * unit(random);
        const double x = unit(random);
        const double liquid = byEntropy ? satLiquidEntropy(t) : satLiquidEnthalpy(t);
        const double vapour = byEntropy ? satVapourEntropy(t) : satVapourEnthalpy(t);
        if (!std::isfinite(liquid + vapour))
            continue;
        s.a.push_back(satPressure(t));
        s.b.push_back(liquid + x * (vapour - liquid));
    }
    return s;
}

// The widest pack of the lane sets (AVX2: four doubles).
constexpr std::size_t kWidestPack = 4;

// The states of the benchmarks by name, each made on its first use (before the timing of the
// benchmark that asks for it) and kept. "alike NAME": the first 1/4 of the states of NAME,
// each repeated over a whole pack of the widest lane set, so that every lane of a pack takes
// the same steps (a lane efficiency of 1).
const StateArrays& statesNamed(const std::string& name) {
    static std::map<std::string, StateArrays> states;
    if (auto found = states.find(name); found != states.end())
        return found->second;
    StateArrays s;
    const std::string group = name.substr(3);
    if (name.starts_with("alike ")) {
        const StateArrays& of = statesNamed(name.substr(6));
        for (std::size_t i = 0; i < kStates; ++i) {
            s.a.push_back(of.a[i / kWidestPack]);
            s.b.push_back(of.b[i / kWidestPack]);
        }
    } else if (name.starts_with("tp ")) {
        for (const TpBox& box : kTpBoxes)
            if (group == box.name)
                s = tpStates(box);
    } else if (name.starts_with("ph ") || name.starts_with("ps ")) {
        for (const InverseBox& box : kInverseBoxes)
            if (group == box.name)
                s = inverseStates(
                    box,
                    box.tp != nullptr ? &statesNamed(std::string("tp ") + box.tp->name) : nullptr,
                    name.starts_with("ps "));
    } else { // saturation temperatures
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> t(0.01, 374.12);
        for (std::size_t i = 0; i < kStates; ++i) {
            s.a.push_back(t(random));
            s.b.push_back(0.0);
        }
    }
    return states.emplace(name, std::move(s)).first->second;
}

using Routine2 = double (*)(double, double);
using Batch2 = void (*)(batch::Values, batch::Values, batch::Results);

void scalarLoop(benchmark::State& state, Routine2 routine, const std::string& states) {
    const StateArrays& s = statesNamed(states);
    std::vector<double> out(kStates);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kStates; ++i)
            out[i] = routine(s.a[i], s.b[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void batchForm(benchmark::State& state, Batch2 batchRoutine, const std::string& states) {
    const StateArrays& s = statesNamed(states);
    std::vector<double> out(kStates);
    for (auto _ : state) {
        batchRoutine(s.a, s.b, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

// The benchmarks of a routine on the states of that name: the loop, the batch form, and the
// batch form on the states alike in every lane of a pack (the ratio of the two batch figures
// is the lane efficiency of the batch form on those states).
void registerPair(const std::string& label, Routine2 routine, Batch2 batchRoutine,
                  const std::string& states) {
    benchmark::RegisterBenchmark((label + "/scalar").c_str(), scalarLoop, routine, states)
        ->Iterations(1);
    benchmark::RegisterBenchmark((label + "/batch").c_str(), batchForm, batchRoutine, states)
        ->Iterations(1);
    benchmark::RegisterBenchmark((label + "/batch alike").c_str(), batchForm, batchRoutine,
                                 "alike " + states)
        ->Iterations(1);
}

double satPressureOf(double t, double) {
    return satPressure(t);
}
void batchSatPressure(batch::Values t, batch::Values, batch::Results p) {
    batch::satPressure(t, p);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("reference 1000 dependent integer additions", referenceKernel)
        ->Repetitions(25);
    for (const TpBox& box : kTpBoxes) {
        const std::string states = std::string("tp ") + box.name;
        registerPair(std::string("h_tp/") + box.name, enthalpyTP, batch::enthalpyTP, states);
        registerPair(std::string("v_tp/") + box.name, volumeTP, batch::volumeTP, states);
        registerPair(std::string("s_tp/") + box.name, entropyTP, batch::entropyTP, states);
        registerPair(std::string("Cp/") + box.name, cpTP, batch::cpTP, states);
    }
    for (const InverseBox& box : kInverseBoxes) {
        registerPair(std::string("t_ph/") + box.name, temperaturePH, batch::temperaturePH,
                     std::string("ph ") + box.name);
        registerPair(std::string("t_ps/") + box.name, temperaturePS, batch::temperaturePS,
                     std::string("ps ") + box.name);
    }
    for (const char* phase : {"liquid", "steam"}) {
        const std::string states = phase == std::string("liquid") ? "tp region 1" : "tp region 22";
        registerPair(std::string("Visc/") + phase, viscosityTP, batch::viscosityTP, states);
        registerPair(std::string("Lambda/") + phase, conductivityTP, batch::conductivityTP, states);
    }
    registerPair("pSat", satPressureOf, batchSatPressure, "saturation");
    return true;
}();

} // namespace
} // namespace boilerfn::bench
