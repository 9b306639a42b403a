// batch_bits: compares the batch forms of the water and steam routines
// (boilerfn/steam_batch.hpp) with the routines called state by state, bit for bit, on
// deterministic pseudo-random states drawn as the bit records draw them (every region, the
// saturation line and its vicinity, bounds and their neighbours, NaN, infinities and
// out-of-range values mixed in; with --edges those of the edge set), or with the results a
// bit record holds for its calls of the routines; a record's calls of the water and steam
// user functions go to the batch adapters of this program's edition (host/batch_adapter), the
// path of the array fronts, and their statuses and results are compared too. The states go to the
// batch forms in arrays of every length from 1 to 65536 (mostly no multiple of a lane count),
// starting off the alignment of a vector, a quarter of them computed in place.
//
//   batch_bits [--count N] [--seed S] [--edges] [--jobs J] [--only NAME] [--lanes SET] [--plant]
//   batch_bits --records FILE [--jobs J] [--only NAME] [--lanes SET] [--plant]
//
// N states per routine (10^7 by default), the routines shared out among J threads, in the
// lanes of SET (scalar, sse2 or avx2; the widest the CPU runs by default). --plant flips the
// last bit of a batch result of each form (and of each adapter), to show that the comparison
// finds it. Prints the states compared and the differences per routine; the exit status is 1
// when any differ.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "boilerfn/steam.hpp"
#include "boilerfn/steam_batch.hpp"
#include "host/batch_adapter.hpp"
#include "host/catalogue.hpp"
#include "host/edition.hpp"
#include "numeric/lane_set.hpp"
#include "steam/batch_lanes.hpp"
#include "tests/bits/arguments.hpp"
#include "tests/bits/record.hpp"
#include "tests/bits/routines.hpp"

extern "C" const boilerfn::bits::Routine* bitsRoutines(int* count);

namespace boilerfn::bits {
namespace {

using Batch1 = void (*)(LaneSet, batch::Values, batch::Results);
using Batch2 = void (*)(LaneSet, batch::Values, batch::Values, batch::Results);

// A batch form and its routine; the arguments are drawn by the routine's parameter names in
// the routine table of the bit records.
struct BatchCase {
    const char* name;
    double (*scalar1)(double);
    Batch1 batch1;
    double (*scalar2)(double, double);
    Batch2 batch2;
};

#define BATCH1(name)                                                                               \
    { #name, name, batch_lanes::name, nullptr, nullptr }
#define BATCH2(name)                                                                               \
    { #name, nullptr, nullptr, name, batch_lanes::name }

const BatchCase kCases[] = {
    BATCH1(satPressure),
    BATCH1(satTemperature),
    BATCH1(satLiquidVolume),
    BATCH1(satVapourVolume),
    BATCH1(satLiquidEnthalpy),
    BATCH1(satVapourEnthalpy),
    BATCH1(satLiquidEntropy),
    BATCH1(satVapourEntropy),
    BATCH1(satLiquidCp),
    BATCH1(satVapourCp),
    BATCH2(volumeTP),
    BATCH2(enthalpyTP),
    BATCH2(entropyTP),
    BATCH2(cpTP),
    BATCH2(temperaturePS),
    BATCH2(enthalpyPS),
    BATCH2(volumePS),
    BATCH2(drynessPS),
    BATCH2(temperaturePH),
    BATCH2(entropyPH),
    BATCH2(volumePH),
    BATCH2(drynessPH),
    BATCH2(pressureTV),
    BATCH2(entropyTV),
    BATCH2(enthalpyTV),
    BATCH1(satLiquidViscosity),
    BATCH1(satVapourViscosity),
    BATCH1(satLiquidConductivity),
    BATCH1(satVapourConductivity),
    BATCH2(viscosityTP),
    BATCH2(conductivityTP),
    BATCH2(viscosityPH),
};

#undef BATCH1
#undef BATCH2

const Routine* find(const Routine* table, int count, const char* name) {
    for (int i = 0; i < count; ++i)
        if (std::strcmp(table[i].name, name) == 0)
            return &table[i];
    throw std::runtime_error(std::string("routine missing: ") + name);
}

struct Options {
    std::uint64_t count = 10000000;
    std::uint64_t seed = 1;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    bool edges = false;
    LaneSet lanes = widestLaneSet();
    std::string records;
    std::string only;
    bool plant = false;
};

struct Outcome {
    std::uint64_t compared = 0;
    std::uint64_t differing = 0;
    std::vector<std::string> firstDifferences;
};

// States of one batch form: first and second arguments (the second unused by a form of one)
// and the results the routine gives them.
struct States {
    std::vector<double> a, b, expected;
};

// Length of the next array: a third up to 8 states, a third up to 64, the rest up to 65536.
std::size_t arrayLength(Random& random) {
    const int kind = random.below(9);
    const int most = kind < 3 ? 8 : kind < 6 ? 64 : kind < 8 ? 1024 : 65536;
    return 1 + static_cast<std::size_t>(random.below(most));
}

// The batch form on the states, in arrays of the lengths, offsets and places that `layout`
// draws; the results compared with the expected ones.
void compareStates(const BatchCase& c, const States& states, Random& layout, LaneSet lanes,
                   bool plant, Outcome& outcome) {
    const bool two = c.batch2 != nullptr;
    constexpr std::size_t kSlack = 4; // doubles before an array, to start it off alignment
    std::vector<double> a, b, out;
    for (std::size_t start = 0; start < states.a.size();) {
        const std::size_t n = std::min(arrayLength(layout), states.a.size() - start);
        const std::size_t offset = static_cast<std::size_t>(layout.below(kSlack));
        const bool inPlace = layout.chance(0.25);
        a.assign(n + kSlack, 0.0);
        b.assign(n + kSlack, 0.0);
        out.assign(n + kSlack, -12345.678);
        std::copy_n(states.a.data() + start, n, a.data() + offset);
        if (two)
            std::copy_n(states.b.data() + start, n, b.data() + offset);
        double* results = out.data() + offset;
        if (inPlace)
            std::copy_n(a.data() + offset, n, results);
        const batch::Values first(inPlace ? results : a.data() + offset, n);
        const batch::Values second(b.data() + offset, n);
        if (two)
            c.batch2(lanes, first, second, {results, n});
        else
            c.batch1(lanes, first, {results, n});
        if (plant && start == 0)
            results[n - 1] =
                std::bit_cast<double>(std::bit_cast<std::uint64_t>(results[n - 1]) ^ 1);
        for (std::size_t i = 0; i < n; ++i) {
            const double expected = states.expected[start + i];
            ++outcome.compared;
            if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(results[i]))
                continue;
            if (++outcome.differing <= 5) {
                char line[256];
                std::snprintf(line, sizeof line,
                              "  %s(%.17g%s%.17g): batch %.17g, routine %.17g (state %zu of %zu)",
                              c.name, a[offset + i], two ? ", " : "", two ? b[offset + i] : 0.0,
                              results[i], expected, i, n);
                outcome.firstDifferences.push_back(line);
            }
        }
        start += n;
    }
}

// count states of the batch form drawn as the records draw them (the edge set's with
// options.edges), in blocks, each compared as it is drawn.
Outcome compareDrawn(const BatchCase& c, const Routine& routine, const SteamRoutines& steam,
                     const Options& options, std::uint64_t caseIndex) {
    const std::vector<std::string> names = parameterNames(routine.parameters);
    const Context context{false, false, FuelShape::counted};
    const bool two = c.batch2 != nullptr;
    Random layout(options.seed ^ (0x5bd1e995ULL * (caseIndex + 1)));
    constexpr std::uint64_t kBlock = 1 << 18;
    Outcome outcome;
    States states;
    for (std::uint64_t first = 0; first < options.count; first += kBlock) {
        const std::size_t n = static_cast<std::size_t>(std::min(kBlock, options.count - first));
        states.a.resize(n);
        states.b.resize(n);
        states.expected.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            Random random(options.seed ^ (0xa24baed4963ee407ULL * (first + i + 1)) ^ caseIndex);
            const std::vector<Arg> args = options.edges
                                              ? drawEdgeArguments(names, steam, random)
                                              : drawArguments(names, context, steam, random);
            states.a[i] = args[0].value;
            states.b[i] = two ? args[1].value : 0.0;
            states.expected[i] = two ? c.scalar2(states.a[i], states.b[i]) : c.scalar1(states.a[i]);
        }
        compareStates(c, states, layout, options.lanes, options.plant && first == 0, outcome);
    }
    return outcome;
}

// The calls of the routines with batch forms in a bit record, in its order, with their
// recorded results.
std::vector<States> recordedStates(const std::string& path) {
    std::vector<States> states(std::size(kCases));
    RecordReader reader(path);
    std::vector<int> caseOf;
    for (const std::string& name : reader.header().functions) {
        int k = -1;
        for (std::size_t i = 0; i < std::size(kCases); ++i)
            if (name == std::string("boilerfn::") + kCases[i].name)
                k = static_cast<int>(i);
        caseOf.push_back(k);
    }
    for (Call call; reader.next(call);) {
        const int k = caseOf.at(call.function);
        if (k < 0)
            continue;
        states[k].a.push_back(call.args.at(0));
        states[k].b.push_back(call.args.size() > 1 ? call.args[1] : 0.0);
        states[k].expected.push_back(call.results.at(0));
    }
    return states;
}

// A bit record's calls of one user function whose row has a batch adapter.
struct AdapterCalls {
    std::string name;
    const host::CatalogueRow* row = nullptr;
    host::BatchAdapter adapter = nullptr;
    std::vector<std::vector<double>> args; // args[a][i]: argument a of call i
    std::vector<std::int32_t> status;
    std::vector<double> expected;
};

std::vector<AdapterCalls> recordedAdapterCalls(const std::string& path) {
    RecordReader reader(path);
    const std::string edition = host::traits(host::builtEdition).name;
    if (reader.header().edition != edition)
        throw std::runtime_error(path + " records the " + reader.header().edition +
                                 " edition; this program has the " + edition + " edition");
    std::vector<AdapterCalls> calls;
    std::vector<int> callsOf;
    for (const std::string& name : reader.header().functions) {
        const host::CatalogueRow* row = host::findFunction(name, host::builtEdition);
        const host::BatchAdapter adapter = row ? host::batchAdapterOf(*row) : nullptr;
        callsOf.push_back(adapter ? static_cast<int>(calls.size()) : -1);
        if (adapter)
            calls.push_back({name,
                             row,
                             adapter,
                             std::vector<std::vector<double>>(row->record.argCount),
                             {},
                             {}});
    }
    for (Call call; reader.next(call);) {
        const int k = callsOf.at(call.function);
        if (k < 0)
            continue;
        AdapterCalls& c = calls[k];
        for (std::size_t a = 0; a < c.args.size(); ++a)
            c.args[a].push_back(call.args.at(a));
        c.status.push_back(call.status);
        c.expected.push_back(call.results.at(0));
    }
    return calls;
}

// The calls through the adapter in arrays of the lengths `layout` draws: the status of every
// call, and the result of every call that succeeds, compared with the record's.
void compareAdapterCalls(const AdapterCalls& c, Random& layout, bool plant, Outcome& outcome) {
    const std::size_t arity = c.args.size();
    std::vector<double> out;
    std::vector<std::int32_t> status;
    std::vector<const double*> args(arity);
    for (std::size_t start = 0; start < c.status.size();) {
        const std::size_t n = std::min(arrayLength(layout), c.status.size() - start);
        out.assign(n, -12345.678);
        status.assign(n, -1);
        for (std::size_t a = 0; a < arity; ++a)
            args[a] = c.args[a].data() + start;
        c.adapter(*c.row, args.data(), n, out.data(), status.data());
        for (std::size_t i = 0; plant && start == 0 && i < n; ++i)
            if (status[i] == 0) {
                out[i] = std::bit_cast<double>(std::bit_cast<std::uint64_t>(out[i]) ^ 1);
                break;
            }
        for (std::size_t i = 0; i < n; ++i) {
            const double expected = c.expected[start + i];
            ++outcome.compared;
            if (status[i] == c.status[start + i] &&
                (status[i] != 0 ||
                 std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(out[i])))
                continue;
            if (++outcome.differing <= 5) {
                char line[256];
                std::snprintf(line, sizeof line,
                              "  %s(%.17g%s%.17g): adapter %.17g status %d, record %.17g status %d",
                              c.name.c_str(), args[0][i], arity > 1 ? ", " : "",
                              arity > 1 ? args[1][i] : 0.0, out[i], status[i], expected,
                              c.status[start + i]);
                outcome.firstDifferences.push_back(line);
            }
        }
        start += n;
    }
}

bool laneSetNamed(const std::string& name, LaneSet& set) {
    for (const auto& [n, s] : {
             std::pair{"scalar", LaneSet::scalar},
             std::pair{  "sse2",   LaneSet::sse2},
             std::pair{  "avx2",   LaneSet::avx2}
    })
        if (name == n) {
            set = s;
            return true;
        }
    return false;
}

const char* nameOf(LaneSet set) {
    return set == LaneSet::avx2 ? "avx2" : set == LaneSet::sse2 ? "sse2" : "scalar";
}

int run(const Options& options) {
    if (!runsLaneSet(options.lanes)) {
        std::printf("no %s lanes in this build or on this CPU: the batch forms go state by "
                    "state\n",
                    nameOf(options.lanes));
    }
    int routineCount = 0;
    const Routine* table = bitsRoutines(&routineCount);
    const SteamRoutines steam{
        find(table, routineCount, "satPressure"),
        {find(table, routineCount, "satLiquidVolume"),
                                              find(table, routineCount, "satLiquidEnthalpy"),
                                              find(table, routineCount, "satLiquidEntropy")},
        {find(table, routineCount, "satVapourVolume"),
                                              find(table, routineCount, "satVapourEnthalpy"),
                                              find(table, routineCount, "satVapourEntropy")},
        {find(table, routineCount,        "volumeTP"), find(table, routineCount,        "enthalpyTP"),
                                              find(table, routineCount,        "entropyTP")},
    };
    std::vector<std::size_t> chosen;
    for (std::size_t k = 0; k < std::size(kCases); ++k)
        if (options.only.empty() || options.only == kCases[k].name)
            chosen.push_back(k);
    if (chosen.empty())
        throw std::runtime_error("no batch form named " + options.only);

    const std::vector<States> recorded =
        options.records.empty() ? std::vector<States>{} : recordedStates(options.records);
    std::vector<Outcome> outcomes(std::size(kCases));
    std::atomic<std::size_t> next{0};
    std::mutex failure;
    std::string error;
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < std::min<std::size_t>(options.jobs, chosen.size()); ++j)
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < chosen.size();) {
                const std::size_t k = chosen[i];
                try {
                    if (!recorded.empty()) {
                        Random layout(options.seed ^ (0x5bd1e995ULL * (k + 1)));
                        compareStates(kCases[k], recorded[k], layout, options.lanes, options.plant,
                                      outcomes[k]);
                        continue;
                    }
                    const Routine* routine = find(table, routineCount, kCases[k].name);
                    outcomes[k] = compareDrawn(kCases[k], *routine, steam, options, k);
                } catch (const std::exception& e) {
                    const std::lock_guard<std::mutex> lock(failure);
                    error = e.what();
                }
            }
        });
    for (std::thread& w : workers)
        w.join();
    if (!error.empty())
        throw std::runtime_error(error);

    std::uint64_t compared = 0, differing = 0;
    for (std::size_t k : chosen) {
        const Outcome& o = outcomes[k];
        std::printf("%-22s %12llu states %8llu differ\n", kCases[k].name,
                    static_cast<unsigned long long>(o.compared),
                    static_cast<unsigned long long>(o.differing));
        for (const std::string& line : o.firstDifferences)
            std::printf("%s\n", line.c_str());
        compared += o.compared;
        differing += o.differing;
    }
    std::printf("%zu batch forms in %s lanes, %llu states, %llu differ\n", chosen.size(),
                nameOf(options.lanes), static_cast<unsigned long long>(compared),
                static_cast<unsigned long long>(differing));
    if (options.records.empty() || !options.only.empty())
        return differing == 0 ? 0 : 1;

    // The record's calls of the user functions through the batch adapters (the widest lanes).
    const std::vector<AdapterCalls> userCalls = recordedAdapterCalls(options.records);
    std::uint64_t calls = 0, callsDiffering = 0;
    for (std::size_t k = 0; k < userCalls.size(); ++k) {
        Random layout(options.seed ^ (0x9e3779b97f4a7c15ULL * (k + 1)));
        Outcome o;
        compareAdapterCalls(userCalls[k], layout, options.plant, o);
        std::printf("%-22s %12llu calls  %8llu differ\n", userCalls[k].name.c_str(),
                    static_cast<unsigned long long>(o.compared),
                    static_cast<unsigned long long>(o.differing));
        for (const std::string& line : o.firstDifferences)
            std::printf("%s\n", line.c_str());
        calls += o.compared;
        callsDiffering += o.differing;
    }
    std::printf("%zu user functions through their batch adapters, %llu calls, %llu differ\n",
                userCalls.size(), static_cast<unsigned long long>(calls),
                static_cast<unsigned long long>(callsDiffering));
    return differing == 0 && callsDiffering == 0 ? 0 : 1;
}

int usage() {
    std::fprintf(stderr, "usage: batch_bits [--count N] [--seed S] [--edges] [--jobs J] "
                         "[--only NAME] [--lanes scalar|sse2|avx2] [--plant]\n"
                         "       batch_bits --records FILE [--jobs J] [--only NAME] "
                         "[--lanes scalar|sse2|avx2] [--plant]\n");
    return 2;
}

} // namespace
} // namespace boilerfn::bits

int main(int argc, char** argv) {
    using namespace boilerfn::bits;
    Options options;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "--plant" || option == "--edges") {
                (option == "--plant" ? options.plant : options.edges) = true;
                continue;
            }
            if (i + 1 >= argc)
                return usage();
            const char* value = argv[++i];
            if (option == "--count")
                options.count = std::strtoull(value, nullptr, 10);
            else if (option == "--seed")
                options.seed = std::strtoull(value, nullptr, 10);
            else if (option == "--jobs")
                options.jobs =
                    static_cast<unsigned>(std::max(1ULL, std::strtoull(value, nullptr, 10)));
            else if (option == "--only")
                options.only = value;
            else if (option == "--records")
                options.records = value;
            else if (option == "--lanes" && laneSetNamed(value, options.lanes))
                continue;
            else
                return usage();
        }
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "batch_bits: %s\n", e.what());
        return 2;
    }
}
