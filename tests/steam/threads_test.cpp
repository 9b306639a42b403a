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
#include "boilerfn/steam_batch.hpp"

namespace boilerfn {
namespace {

// One deferred evaluation. Storing calls of different signatures behind a function without
// arguments lets the test run them as one flat list, in any order and from any thread. The label
// serves only the failure message.
struct Call {
    std::string label;
    std::function<double()> evaluate;
};

using Routine2 = double (*)(double, double);
using Routine1 = double (*)(double);

// Appends one call for every pair of as and bs, with b running fastest. The Routine2 parameter
// makes each routine or captureless lambda passed in a plain function pointer. The lambda copies
// routine, a and b, because the calls run long after the loop variables are gone.
void addGrid(std::vector<Call>& calls, const char* name, Routine2 routine,
             const std::vector<double>& as, const std::vector<double>& bs) {
    for (double a : as)
        for (double b : bs)
            calls.push_back(
                {std::string(name) + "(" + std::to_string(a) + ", " + std::to_string(b) + ")",
                 [=] { return routine(a, b); }});
}

// The counterpart of addGrid for routines of one variable, here the saturation properties over
// temperature.
void addLine(std::vector<Call>& calls, const char* name, Routine1 routine,
             const std::vector<double>& as) {
    for (double a : as)
        calls.push_back(
            {std::string(name) + "(" + std::to_string(a) + ")", [=] { return routine(a); }});
}

// Grids of states of every region and wet zone of the (t, p), (p, h), (p, s) and (t, v)
// classifications, a few outside them.
struct Grids {
    // In MPa. The values crowd just below 22.12, where the classification changes within a narrow
    // band, and go on above it to the upper bound of 100.
    std::vector<double> p = {0.001, 0.1, 1, 5, 10, 15, 20, 21.8, 22.05, 22.115, 25, 50, 100};
    // In J/kg. The -1 lies outside the formulation, so calls that give no value are compared as
    // well.
    std::vector<double> h = {-1,     50e3,   400e3,  1000e3, 1600e3, 1900e3,
                             2100e3, 2500e3, 2800e3, 3200e3, 3600e3, 4000e3};
    std::vector<double> s = {200, 1000, 2500, 3500, 4200, 4500, 5000, 6000, 7000, 8000};
    std::vector<double> tv = {0.01, 50, 150, 300, 345, 365, 373, 380, 450, 600, 800};
    std::vector<double> v = {0.001, 0.0015, 0.0019, 0.003, 0.01, 0.05, 0.2, 1, 10, 100};
    std::vector<double> tp = {0.01, 20, 100, 250, 340, 360, 373, 374, 400, 550, 700, 800};
    // At 0.01 the saturated vapour conductivity is NaN. Such results are one reason to compare bit
    // patterns: a NaN never equals itself as a double, but its bits do.
    std::vector<double> tSat = {0.01, 10, 100, 200, 300, 340, 360, 371, 373.5, 374};
};
// Constant after its construction before main, so the tests may read it without locking.
const Grids kGrid;

// The grids, and a sample of the other fields.
std::vector<Call> sampleCalls() {
    // The order of the list matters only in that serial and results use the same index for a call.
    // The grids and lines below give 2580 entries and the other fields 14, so 2594 in all.
    std::vector<Call> calls;
    addGrid(calls, "temperaturePH", temperaturePH, kGrid.p, kGrid.h);
    addGrid(calls, "entropyPH", entropyPH, kGrid.p, kGrid.h);
    addGrid(calls, "volumePH", volumePH, kGrid.p, kGrid.h);
    addGrid(calls, "drynessPH", drynessPH, kGrid.p, kGrid.h);
    addGrid(calls, "viscosityPH", viscosityPH, kGrid.p, kGrid.h);
    addGrid(calls, "temperaturePS", temperaturePS, kGrid.p, kGrid.s);
    addGrid(calls, "enthalpyPS", enthalpyPS, kGrid.p, kGrid.s);
    addGrid(calls, "volumePS", volumePS, kGrid.p, kGrid.s);
    addGrid(calls, "pressureTV", pressureTV, kGrid.tv, kGrid.v);
    addGrid(calls, "entropyTV", entropyTV, kGrid.tv, kGrid.v);
    addGrid(calls, "enthalpyTV", enthalpyTV, kGrid.tv, kGrid.v);
    addGrid(calls, "viscosityTP", viscosityTP, kGrid.tp, kGrid.p);
    addGrid(calls, "conductivityTP", conductivityTP, kGrid.tp, kGrid.p);
    addGrid(calls, "enthalpyTP", enthalpyTP, kGrid.tp, kGrid.p);
    addGrid(calls, "cpTP", cpTP, kGrid.tp, kGrid.p);
    addLine(calls, "satLiquidViscosity", satLiquidViscosity, kGrid.tSat);
    addLine(calls, "satVapourViscosity", satVapourViscosity, kGrid.tSat);
    addLine(calls, "satLiquidConductivity", satLiquidConductivity, kGrid.tSat);
    addLine(calls, "satVapourConductivity", satVapourConductivity, kGrid.tSat);
    addLine(calls, "satVapourEnthalpy", satVapourEnthalpy, kGrid.tSat);
    addLine(calls, "satPressure", satPressure, kGrid.tSat);
    // Properties read from states.
    addGrid(
        calls, "viscosity(statePH)", [](double p, double h) { return viscosity(statePH(p, h)); },
        kGrid.p, kGrid.h);
    addGrid(
        calls, "entropy(stateTV)", [](double t, double v) { return entropy(stateTV(t, v)); },
        kGrid.tv, kGrid.v);
    addGrid(
        calls, "dryness(statePS)", [](double p, double s) { return dryness(statePS(p, s)); },
        kGrid.p, kGrid.s);

    // Static storage lets the lambdas below use the array without capturing it, and keeps it valid
    // after this function has returned.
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
    // The reference values are complete before the first thread starts and are only read from then
    // on, so the threads can share them without a lock.
    std::vector<std::uint64_t> serial(n);
    for (std::size_t i = 0; i < n; ++i)
        serial[i] = std::bit_cast<std::uint64_t>(calls[i].evaluate());

    // Each thread starts at its own offset, so that at any moment the threads classify
    // different states, and goes round the list several times.
    constexpr int kThreads = 4;
    constexpr int kRounds = 3;
    // One row for each thread, at full size from the start. A thread writes only to its own row
    // and nothing is resized while threads run, so the test itself adds no data race.
    std::vector<std::vector<std::uint64_t>> results(kThreads, std::vector<std::uint64_t>(n));
    // Holds the threads until all have been created; otherwise the first could be well through its
    // list before the last begins. The count must equal the number of threads that arrive, or they
    // would wait forever.
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int k = 0; k < kThreads; ++k)
        threads.emplace_back([&, k] {
            start.arrive_and_wait();
            for (int round = 0; round < kRounds; ++round)
                for (std::size_t j = 0; j < n; ++j) {
                    // Multiplying before dividing spreads the offsets evenly: with 2594 calls the
                    // four threads start at 0, 648, 1297 and 1945. The remainder wraps round to
                    // the front, so each round still covers every call once.
                    const std::size_t i = (j + k * n / kThreads) % n;
                    const std::uint64_t bits = std::bit_cast<std::uint64_t>(calls[i].evaluate());
                    // Keep the first difference seen for a call.
                    if (round == 0 || results[k][i] == serial[i])
                        results[k][i] = bits;
                }
        });
    // All threads must have ended before the rows are read below, and a thread still joinable when
    // the vector is destroyed would terminate the program.
    for (std::thread& t : threads)
        t.join();

    for (int k = 0; k < kThreads; ++k)
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_EQ(results[k][i], serial[i])
                << "thread " << k << ": " << calls[i].label << " = "
                << std::bit_cast<double>(results[k][i]) << ", serially "
                << std::bit_cast<double>(serial[i]);
}

// The batch forms from several threads at once, each thread on the whole arrays of the grids: the
// results of the routines called serially, state by state.
TEST(Threads, ConcurrentBatchCallsGiveTheSerialResultsBitForBit) {
    // A batch form paired with the routine it must reproduce. State i is (a[i], b[i]), so both
    // arrays have the same length and both functions take the variables in the same order.
    struct Form {
        const char* name;
        void (*batch)(batch::Values, batch::Values, batch::Results);
        double (*routine)(double, double);
        std::vector<double> a, b;
    };
    // Lays the grid out as two parallel arrays, b running fastest: for enthalpyTP, 12 temperatures
    // by 13 pressures give 156 states, and state 14 is the second temperature with the second
    // pressure.
    auto grid = [](const char* name, auto batchForm, auto routine, const std::vector<double>& as,
                   const std::vector<double>& bs) {
        Form form{name, batchForm, routine, {}, {}};
        for (double a : as)
            for (double b : bs) {
                form.a.push_back(a);
                form.b.push_back(b);
            }
        return form;
    };
    const std::vector<Form> forms = {
        grid("enthalpyTP", batch::enthalpyTP, enthalpyTP, kGrid.tp, kGrid.p),
        grid("cpTP", batch::cpTP, cpTP, kGrid.tp, kGrid.p),
        grid("temperaturePH", batch::temperaturePH, temperaturePH, kGrid.p, kGrid.h),
        grid("volumePH", batch::volumePH, volumePH, kGrid.p, kGrid.h),
        grid("pressureTV", batch::pressureTV, pressureTV, kGrid.tv, kGrid.v),
        grid("conductivityTP", batch::conductivityTP, conductivityTP, kGrid.tp, kGrid.p),
        grid("viscosityPH", batch::viscosityPH, viscosityPH, kGrid.p, kGrid.h),
    };

    // Indexed by form and then by state, in the order of forms. The values come from the single
    // routines, not from a serial batch call, so the test also checks the batch forms against
    // them.
    std::vector<std::vector<std::uint64_t>> serial;
    for (const Form& form : forms) {
        serial.emplace_back();
        for (std::size_t i = 0; i < form.a.size(); ++i)
            serial.back().push_back(
                std::bit_cast<std::uint64_t>(form.routine(form.a[i], form.b[i])));
    }

    // Each thread starts at its own form and goes round them several times, keeping the first
    // difference seen for a state.
    constexpr int kThreads = 4;
    constexpr int kRounds = 3;
    // Starting from copies of the serial values gives the rows their shape and makes the rule
    // below work from the first round: a slot is overwritten only while it still equals the serial
    // value, so a difference, once stored, stays.
    std::vector<std::vector<std::vector<std::uint64_t>>> results(kThreads, serial);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int k = 0; k < kThreads; ++k)
        threads.emplace_back([&, k] {
            start.arrive_and_wait();
            for (int round = 0; round < kRounds; ++round)
                for (std::size_t j = 0; j < forms.size(); ++j) {
                    // With seven forms, thread 3 begins at volumePH and, at j = 4, wraps round to
                    // enthalpyTP. The threads therefore start on different forms while sharing the
                    // same constant input arrays.
                    const std::size_t f = (j + k) % forms.size();
                    // A fresh output for each call, private to the thread and as long as the
                    // inputs, so no result can be left over from an earlier round.
                    std::vector<double> out(forms[f].a.size());
                    forms[f].batch(forms[f].a, forms[f].b, out);
                    for (std::size_t i = 0; i < out.size(); ++i)
                        if (results[k][f][i] == serial[f][i])
                            results[k][f][i] = std::bit_cast<std::uint64_t>(out[i]);
                }
        });
    for (std::thread& t : threads)
        t.join();

    // The comparison runs in the main thread after the joins, and the message turns the bits back
    // into doubles to be readable.
    for (int k = 0; k < kThreads; ++k)
        for (std::size_t f = 0; f < forms.size(); ++f)
            for (std::size_t i = 0; i < serial[f].size(); ++i)
                EXPECT_EQ(results[k][f][i], serial[f][i])
                    << "thread " << k << ": " << forms[f].name << "(" << forms[f].a[i] << ", "
                    << forms[f].b[i] << ") = " << std::bit_cast<double>(results[k][f][i])
                    << ", serially " << std::bit_cast<double>(serial[f][i]);
}

} // namespace
} // namespace boilerfn
