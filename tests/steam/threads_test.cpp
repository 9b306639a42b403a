// Calls of the native routines from several threads at once give exactly the serial
// results: the routines share no state, the classifications of the inverse functions pass
// their saturation values on as values, so threads that classify different states at the
// same moment cannot see each other's.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "boilerfn/boilerfn.hpp"

namespace boilerfn {
namespace {

struct Call {
    std::string label;
    std::function<double()> evaluate;
};

using Routine2 = double (*)(double, double);
using Routine1 = double (*)(double);

void addGrid(std::vector<Call>& calls, const char* name, Routine2 routine,
             const std::vector<double>& as, const std::vector<double>& bs) {
    for (double a : as)
        for (double b : bs)
            calls.push_back(
                {std::string(name) + "(" + std::to_string(a) + ", " + std::to_string(b) + ")",
                 [=] { return routine(a, b); }});
}

void addLine(std::vector<Call>& calls, const char* name, Routine1 routine,
             const std::vector<double>& as) {
    for (double a : as)
        calls.push_back(
            {std::string(name) + "(" + std::to_string(a) + ")", [=] { return routine(a); }});
}

// States of every region and wet zone of the (p, h), (p, s) and (t, v) classifications, a
// few outside them, and a sample of the other fields.
std::vector<Call> sampleCalls() {
    const std::vector<double> p = {0.001, 0.1, 1, 5, 10, 15, 20, 21.8, 22.05, 22.115, 25, 50, 100};
    const std::vector<double> h = {-1,     50e3,   400e3,  1000e3, 1600e3, 1900e3,
                                   2100e3, 2500e3, 2800e3, 3200e3, 3600e3, 4000e3};
    const std::vector<double> s = {200, 1000, 2500, 3500, 4200, 4500, 5000, 6000, 7000, 8000};
    const std::vector<double> tv = {0.01, 50, 150, 300, 345, 365, 373, 380, 450, 600, 800};
    const std::vector<double> v = {0.001, 0.0015, 0.0019, 0.003, 0.01, 0.05, 0.2, 1, 10, 100};
    const std::vector<double> tp = {0.01, 20, 100, 250, 340, 360, 373, 374, 400, 550, 700, 800};
    const std::vector<double> tSat = {0.01, 10, 100, 200, 300, 340, 360, 371, 373.5, 374};

    std::vector<Call> calls;
    addGrid(calls, "temperaturePH", temperaturePH, p, h);
    addGrid(calls, "entropyPH", entropyPH, p, h);
    addGrid(calls, "volumePH", volumePH, p, h);
    addGrid(calls, "drynessPH", drynessPH, p, h);
    addGrid(calls, "viscosityPH", viscosityPH, p, h);
    addGrid(calls, "temperaturePS", temperaturePS, p, s);
    addGrid(calls, "enthalpyPS", enthalpyPS, p, s);
    addGrid(calls, "volumePS", volumePS, p, s);
    addGrid(calls, "pressureTV", pressureTV, tv, v);
    addGrid(calls, "entropyTV", entropyTV, tv, v);
    addGrid(calls, "enthalpyTV", enthalpyTV, tv, v);
    addGrid(calls, "viscosityTP", viscosityTP, tp, p);
    addGrid(calls, "conductivityTP", conductivityTP, tp, p);
    addGrid(calls, "enthalpyTP", enthalpyTP, tp, p);
    addGrid(calls, "cpTP", cpTP, tp, p);
    addLine(calls, "satLiquidViscosity", satLiquidViscosity, tSat);
    addLine(calls, "satVapourViscosity", satVapourViscosity, tSat);
    addLine(calls, "satLiquidConductivity", satLiquidConductivity, tSat);
    addLine(calls, "satVapourConductivity", satVapourConductivity, tSat);
    addLine(calls, "satVapourEnthalpy", satVapourEnthalpy, tSat);
    addLine(calls, "satPressure", satPressure, tSat);

    static constexpr double coal[] = {8, 0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9};
    for (double f : {1.0, 1.2, 1.6}) {
        calls.push_back({"fluegasEnthalpy", [=] { return fluegasEnthalpy(1000, f, coal); }});
        calls.push_back({"findFurnaceExitTemperature", [=] {
                             return findFurnaceExitTemperature(1000, f, 25000, 10, 1500, 5, 0.45,
                                                               0.45, coal);
                         }});
    }
    for (double i1 : {1200.0, 1700.0})
        calls.push_back(
            {"twoPhaseDrop", [=] { return twoPhaseDrop(10, 15, i1, 100, 0.05, 30, 25, 2, 8000); }});
    for (double x : {0.05, 0.3, 0.8}) {
        calls.push_back(
            {"multiplierFriedel", [=] { return multiplierFriedel(1000, 0.05, 1e-4, x, 10); }});
        calls.push_back(
            {"frictionGradientVDI", [=] { return frictionGradientVDI(1000, 0.05, 1e-4, 10, x); }});
    }
    return calls;
}

TEST(Threads, ConcurrentCallsGiveTheSerialResultsBitForBit) {
    const std::vector<Call> calls = sampleCalls();
    const std::size_t n = calls.size();
    std::vector<std::uint64_t> serial(n);
    for (std::size_t i = 0; i < n; ++i)
        serial[i] = std::bit_cast<std::uint64_t>(calls[i].evaluate());

    // Each thread starts at its own offset, so that at any moment the threads classify
    // different states, and goes round the list several times.
    constexpr int kThreads = 4;
    constexpr int kRounds = 3;
    std::vector<std::vector<std::uint64_t>> results(kThreads, std::vector<std::uint64_t>(n));
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int k = 0; k < kThreads; ++k)
        threads.emplace_back([&, k] {
            start.arrive_and_wait();
            for (int round = 0; round < kRounds; ++round)
                for (std::size_t j = 0; j < n; ++j) {
                    const std::size_t i = (j + k * n / kThreads) % n;
                    const std::uint64_t bits = std::bit_cast<std::uint64_t>(calls[i].evaluate());
                    // Keep the first difference seen for a call.
                    if (round == 0 || results[k][i] == serial[i])
                        results[k][i] = bits;
                }
        });
    for (std::thread& t : threads)
        t.join();

    for (int k = 0; k < kThreads; ++k)
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_EQ(results[k][i], serial[i])
                << "thread " << k << ": " << calls[i].label << " = "
                << std::bit_cast<double>(results[k][i]) << ", serially "
                << std::bit_cast<double>(serial[i]);
}

} // namespace
} // namespace boilerfn
