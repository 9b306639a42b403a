// The IF97 core beside the current edition in one run, on the state sets of the IF97
// edition's speed targets: 64 states to a set, drawn from a fixed seed (liquid 20-300 °C at
// 1-30 MPa at least 5 K subcooled; steam 200-540 °C at 0.1-15 MPa at least 5 K superheated;
// dense 350.5-400 °C at 20-30 MPa in region 3 at least 0.3 MPa from saturation; hot steam
// 600-800 °C at 0.1-30 MPa; wet steam of dryness 0.05-0.95 at 0.1-15 MPa; the saturation
// pressure over 20-370 °C and the saturation temperature over 0.01-22 MPa). The (p, h) and
// (p, s) states are those of the (t, p) sets by IF97, for both. bench/if97_table.py turns a
// run into the ratios of the two and the targets.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "bench/bench_support.hpp"
#include "boilerfn/steam.hpp"
#include "steam/if97/constants.hpp"
#include "steam/if97/region4.hpp"
#include "steam/if97/routines/edition_state.hpp"

namespace boilerfn::bench {
namespace {

namespace f97 = boilerfn::if97;

constexpr int kSetSize = 64;
constexpr double kKelvin = f97::kCelsiusOffset;

// A fixed sequence of doubles in [0, 1): splitmix64, the same on every platform.
class Draw {
  public:
    double next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    }
    double in(double lo, double hi) { return lo + (hi - lo) * next(); }

  private:
    std::uint64_t state_ = 23;
};

struct Point {
    double a; // t [°C] or p [MPa]
    double b; // p [MPa], h [J/kg] or s [J/(kg·K)]
};
using Set = std::array<Point, kSetSize>;

template <class Accept>
Set drawTP(Draw& d, double t0, double t1, double p0, double p1, Accept&& accept) {
    Set set{};
    for (int i = 0; i < kSetSize;) {
        const double t = d.in(t0, t1);
        const double p = d.in(p0, p1);
        if (accept(t + kKelvin, p))
            set[i++] = {t, p};
    }
    return set;
}

struct Sets {
    Set liquid, steam, dense, hot, liquidPH, steamPH, densePH, wetPH, liquidPS, steamPS, densePS,
        wetPS, pSat, tSat;
};

// The (p, h) or (p, s) states of a (t, p) set.
Set inverse(const Set& tp, f97::Quantity q) {
    Set set{};
    for (int i = 0; i < kSetSize; ++i)
        set[i] = {tp[i].b, f97::property(f97::stateTP(tp[i].a + kKelvin, tp[i].b), q)};
    return set;
}

Set wet(Draw& d, f97::Quantity q) {
    Set set{};
    for (Point& point : set) {
        const double p = d.in(0.1, 15.0);
        const double x = d.in(0.05, 0.95);
        const double T = f97::saturationTemperature(p);
        const double q1 = f97::property(f97::saturatedLiquid(T), q);
        const double q2 = f97::property(f97::saturatedVapour(T), q);
        point = {p, q1 + x * (q2 - q1)};
    }
    return set;
}

Sets makeSets() {
    Draw d;
    Sets s;
    s.liquid = drawTP(d, 20.0, 300.0, 1.0, 30.0,
                      [](double T, double p) { return p > f97::saturationPressure(T + 5.0); });
    s.steam = drawTP(d, 200.0, 540.0, 0.1, 15.0, [](double T, double p) {
        return T >= 647.0 || p < f97::saturationPressure(T - 5.0);
    });
    s.dense = drawTP(d, 350.5, 400.0, 20.0, 30.0, [](double T, double p) {
        if (f97::regionTP(T, p) != f97::kRegion3)
            return false;
        return T >= f97::kCriticalTemperature || std::abs(p - f97::saturationPressure(T)) >= 0.3;
    });
    s.hot = drawTP(d, 600.0, 800.0, 0.1, 30.0, [](double, double) { return true; });
    s.liquidPH = inverse(s.liquid, f97::Quantity::enthalpy);
    s.steamPH = inverse(s.steam, f97::Quantity::enthalpy);
    s.densePH = inverse(s.dense, f97::Quantity::enthalpy);
    s.wetPH = wet(d, f97::Quantity::enthalpy);
    s.liquidPS = inverse(s.liquid, f97::Quantity::entropy);
    s.steamPS = inverse(s.steam, f97::Quantity::entropy);
    s.densePS = inverse(s.dense, f97::Quantity::entropy);
    s.wetPS = wet(d, f97::Quantity::entropy);
    for (Point& point : s.pSat)
        point = {d.in(20.0, 370.0), 0.0};
    for (Point& point : s.tSat)
        point = {d.in(0.01, 22.0), 0.0};
    return s;
}

const Sets kSets = makeSets();

// The IF97 edition's routines as steam/if97/routines/ make them of the core (the two editions
// define the same public routines, so one program links the current edition's and calls
// the bodies of the IF97 edition's): t in °C, p in MPa, J.
template <f97::Quantity q> double if97TP(double t, double p) {
    return f97::property(f97::editionTP(t, p), q);
}
double if97TPH(double p, double h) {
    return f97::celsius(f97::editionPH(p, h));
}
double if97TPS(double p, double s) {
    return f97::celsius(f97::editionPS(p, s));
}
double if97PSat(double t, double) {
    return f97::saturationPressure(t + kKelvin);
}
double if97TSat(double p, double) {
    return f97::saturationTemperature(p) - kKelvin;
}
double if97Viscosity(double t, double p) {
    return f97::viscosity(f97::editionTP(t, p));
}
double if97Conductivity(double t, double p) {
    return f97::conductivity(f97::editionTP(t, p));
}
double currentPSat(double t, double) {
    return satPressure(t);
}
double currentTSat(double p, double) {
    return satTemperature(p);
}

template <double (*routine)(double, double)> void run(benchmark::State& state, const Set* set) {
    cycle(state, kSetSize, [set](std::size_t i) { return routine((*set)[i].a, (*set)[i].b); });
}

template <double (*current)(double, double), double (*if97)(double, double)>
void registerPair(const std::string& row, const Set& set) {
    benchmark::RegisterBenchmark(("current " + row).c_str(), run<current>, &set);
    benchmark::RegisterBenchmark(("if97 " + row).c_str(), run<if97>, &set);
}

// The slowest calls a search of random states found near the critical point and at the
// edges of the range, each against the 20 µs that no call may take ("if97 slowest ...").
struct SlowCall {
    const char* name;
    double (*routine)(double, double);
    double a;
    double b;
};
double if97SatVapourVolume(double t, double) {
    return f97::property(f97::editionVapour(t), f97::Quantity::volume);
}
double if97SatLiquidConductivity(double t, double) {
    return f97::conductivity(f97::editionLiquid(t));
}
double if97HTV(double t, double v) {
    return f97::property(f97::editionTV(t, v), f97::Quantity::enthalpy);
}
double if97STV(double t, double v) {
    return f97::property(f97::editionTV(t, v), f97::Quantity::entropy);
}
double if97XPH(double p, double h) {
    return f97::isobarDryness(p, f97::Quantity::enthalpy, h);
}
double if97SPH(double p, double h) {
    return f97::property(f97::editionPH(p, h), f97::Quantity::entropy);
}
double if97VPS(double p, double s) {
    return f97::property(f97::editionPS(p, s), f97::Quantity::volume);
}
const SlowCall kSlowCalls[] = {
    {                             "v2Sat(373.9459999)",       if97SatVapourVolume,        373.9459999,0.0                                                                                                      },
    {                     "Lambda1Sat(373.9459999999)", if97SatLiquidConductivity,     373.9459999999,   0.0},
    {"h_tv(646.00226150415904, 0.0020099221111508758)",                   if97HTV, 646.00226150415904,
     0.0020099221111508758                                                                                  },
    {"s_tv(372.55563032552607, 0.0015264378456891119)",                   if97STV, 372.55563032552607,
     0.0015264378456891119                                                                                  },
    {                             "x_ph(22.064, 2000)",                   if97XPH,             22.064, 2.0e6},
    {                           "t_ph(22.06399, 2000)",                   if97TPH,           22.06399, 2.0e6},
    {   "s_ph(22.049921220719643, 2127.5566994758286)",                   if97SPH, 22.049921220719643,
     2127556.6994758286                                                                                     },
    {   "v_ps(21.798769886099269, 4.0709016622924619)",                   if97VPS, 21.798769886099269,
     4070.9016622924619                                                                                     },
};

void runSlow(benchmark::State& state, const SlowCall* call) {
    cycle(state, 1, [call](std::size_t) { return call->routine(call->a, call->b); });
}

const bool registered = [] {
    for (const SlowCall& call : kSlowCalls)
        benchmark::RegisterBenchmark((std::string("if97 slowest ") + call.name).c_str(), runSlow,
                                     &call);
    using Q = f97::Quantity;
    const struct {
        const char* name;
        const Set* set;
    } tp[] = {
        {"liquid", &kSets.liquid},
        { "steam",  &kSets.steam},
        { "dense",  &kSets.dense},
        {   "hot",    &kSets.hot}
    };
    for (const auto& s : tp) {
        const std::string name = s.name;
        registerPair<enthalpyTP, if97TP<Q::enthalpy>>("h " + name, *s.set);
        registerPair<volumeTP, if97TP<Q::volume>>("v " + name, *s.set);
        registerPair<entropyTP, if97TP<Q::entropy>>("s " + name, *s.set);
        registerPair<cpTP, if97TP<Q::cp>>("cp " + name, *s.set);
    }
    registerPair<temperaturePH, if97TPH>("T(p, h) liquid", kSets.liquidPH);
    registerPair<temperaturePH, if97TPH>("T(p, h) steam", kSets.steamPH);
    registerPair<temperaturePH, if97TPH>("T(p, h) wet", kSets.wetPH);
    registerPair<temperaturePH, if97TPH>("T(p, h) dense", kSets.densePH);
    registerPair<temperaturePS, if97TPS>("T(p, s) liquid", kSets.liquidPS);
    registerPair<temperaturePS, if97TPS>("T(p, s) steam", kSets.steamPS);
    registerPair<temperaturePS, if97TPS>("T(p, s) wet", kSets.wetPS);
    registerPair<temperaturePS, if97TPS>("T(p, s) dense", kSets.densePS);
    registerPair<currentPSat, if97PSat>("p_sat", kSets.pSat);
    registerPair<currentTSat, if97TSat>("T_sat", kSets.tSat);
    for (const auto& s : tp) {
        if (s.set == &kSets.hot)
            continue;
        const std::string name = s.name;
        registerPair<viscosityTP, if97Viscosity>("viscosity " + name, *s.set);
        registerPair<conductivityTP, if97Conductivity>("conductivity " + name, *s.set);
    }
    return true;
}();

} // namespace
} // namespace boilerfn::bench
