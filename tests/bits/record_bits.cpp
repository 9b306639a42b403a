// record_bits: records the raw bits of deterministic pseudo-random calls of every user
// function of one edition (through the substitute host, as the calculation host loads the
// extension) and of the public routines of that edition's core, or compares two records.
//
//   record_bits --edition current|legacy|if97 --out FILE [--set ordinary|edges] [--count N]
//               [--seed S] [--plant ID]
//   record_bits --compare A B
//
// The ordinary set draws the arguments of every function over its whole range; the edge set
// calls only the functions of a water or steam state, on states next to the critical point,
// in the bands where the volume iteration hands over to its bracketed search and in wet steam
// near the end of the saturation line. --plant ID flips the last bit of the first result of
// call ID, to show that the comparison finds it. The exit status of --compare is 1 when any
// call differs.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "subhost/subhost.h"
#include "tests/bits/arguments.hpp"
#include "tests/bits/record.hpp"
#include "tests/bits/routines.hpp"

namespace boilerfn::bits {
namespace {

// Written into a result record before the call, so that an untouched record shows.
constexpr double kSentinel = -12345.678;

// Relative weights of the calls: the functions of a water or steam state (parameters among
// t, p, h, s, v; the gas fits of t alone come along at no cost) four times the others, the
// iterations of the furnace, the air heater and the tube drop, which cost up to a thousand
// property calls, a fifth.
double weightOf(const std::string& name, const std::vector<std::string>& parameters) {
    static const std::vector<std::string> slow = {"Tadiab",
                                                  "FindtKpBis",
                                                  "tKpBis",
                                                  "kLUVO",
                                                  "TwoPhaseDrop",
                                                  "adiabaticTemperature",
                                                  "furnaceExitTemperature",
                                                  "findFurnaceExitTemperature",
                                                  "rotaryAirHeaterCoefficient",
                                                  "twoPhaseDrop"};
    static const std::vector<std::string> state = {"t", "p", "h", "hJ", "s", "sJ", "v"};
    if (std::find(slow.begin(), slow.end(), name) != slow.end())
        return 0.2;
    for (const std::string& p : parameters)
        if (std::find(state.begin(), state.end(), p) == state.end())
            return 1.0;
    return 4.0;
}

struct Function {
    std::string name;
    std::vector<std::string> parameters;
    Context context;
    const FunctionRecord* host = nullptr; // a user function, or
    const Routine* routine = nullptr;     // a routine of the core
};

// What the parameter "Fuel" of a user function is: the composition-row functions end in C
// (coal), G (gas) or B (biomass); the others take a counted fuel vector.
FuelShape fuelOf(const std::string& name) {
    if (name == "XBspec" || name.back() == 'B')
        return FuelShape::biomassRow;
    if (name.back() == 'C')
        return FuelShape::coalRow;
    if (name.back() == 'G')
        return FuelShape::gasRow;
    return FuelShape::counted;
}

// Host-side storage of one array argument, column-major.
struct HostArray {
    ComplexArray array{};
    std::vector<std::vector<double>> re, im;
    std::vector<double*> reColumns, imColumns;

    explicit HostArray(const Arg& arg)
        : re(arg.cols, std::vector<double>(arg.rows)), im(arg.cols, std::vector<double>(arg.rows)) {
        for (std::uint32_t c = 0; c < arg.cols; ++c) {
            for (std::uint32_t r = 0; r < arg.rows; ++r)
                re[c][r] = arg.cells[r * arg.cols + c];
            reColumns.push_back(re[c].data());
            imColumns.push_back(im[c].data());
        }
        array = {arg.rows, arg.cols, reColumns.data(), imColumns.data()};
    }
};

void callHost(const FunctionRecord* record, const std::vector<Arg>& args, Call& call) {
    std::vector<ComplexScalar> scalars(args.size());
    std::vector<HostArray> arrays;
    arrays.reserve(args.size());
    const void* pointers[kMaxArguments] = {};
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].isArray) {
            pointers[i] = &arrays.emplace_back(args[i]).array;
        } else {
            scalars[i] = {args[i].value, 0.0};
            pointers[i] = &scalars[i];
        }
    }
    if (record->returnType == kArrayType) {
        ComplexArray result{};
        call.status = subhostCall(record, &result, pointers);
        call.results = {static_cast<double>(result.rows), static_cast<double>(result.cols),
                        static_cast<double>(result.imColumns != nullptr)};
        for (double** parts : {result.reColumns, result.imColumns})
            for (std::uint32_t c = 0; parts != nullptr && c < result.cols; ++c)
                call.results.insert(call.results.end(), parts[c], parts[c] + result.rows);
        if (result.reColumns != nullptr)
            MathcadArrayFree(&result);
        return;
    }
    ComplexScalar result{kSentinel, kSentinel};
    call.status = subhostCall(record, &result, pointers);
    call.results = {result.re, result.im};
}

void callRoutine(const Routine* routine, const std::vector<Arg>& args, Call& call) {
    const double* pointers[kMaxArguments] = {};
    for (std::size_t i = 0; i < args.size(); ++i)
        pointers[i] = args[i].isArray ? args[i].cells.data() : &args[i].value;
    call.status = 0;
    call.results.assign(routine->resultCount, kSentinel);
    routine->call(pointers, call.results.data());
}

void appendArgs(const std::vector<Arg>& args, std::vector<double>& out) {
    out.clear();
    for (const Arg& arg : args) {
        if (!arg.isArray) {
            out.push_back(arg.value);
            continue;
        }
        out.push_back(arg.rows);
        out.push_back(arg.cols);
        out.insert(out.end(), arg.cells.begin(), arg.cells.end());
    }
}

std::string programDirectory() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        throw std::runtime_error("cannot find the program's directory");
    const std::string exe(path, static_cast<std::size_t>(n));
    return exe.substr(0, exe.rfind('/'));
}

const Routine* find(const Routine* table, int count, const char* name) {
    for (int i = 0; i < count; ++i)
        if (std::strcmp(table[i].name, name) == 0)
            return &table[i];
    throw std::runtime_error(std::string("routine missing: ") + name);
}

// Whether the edge set calls a function: one of a water or steam state, which for a function
// of one argument means one of the saturation line (named ...Sat or sat...), not a gas fit
// of the temperature.
bool isEdgeFunction(const std::string& name, const std::vector<std::string>& parameters) {
    if (!isStateFunction(parameters))
        return false;
    std::string lower = name;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return parameters.size() >= 2 || lower.find("sat") != std::string::npos;
}

// The weight of a function in the edge set: the functions of two state variables four times
// those of the saturation temperature alone.
double edgeWeightOf(const std::vector<std::string>& parameters) {
    return parameters.size() >= 2 ? 4.0 : 1.0;
}

int record(const std::string& edition, const std::string& set, const std::string& out,
           std::uint64_t count, std::uint64_t seed, std::int64_t plant) {
    const bool legacy = edition == "legacy";
    if (!legacy && edition != "current" && edition != "if97")
        throw std::runtime_error("--edition is current, legacy or if97");
    const bool edges = set == "edges";
    if (!edges && set != "ordinary")
        throw std::runtime_error("--set is ordinary or edges");
    const std::string library =
        edition == "current" ? "libboilerfn.so" : "libboilerfn-" + edition + ".so";
    if (subhostLoad(library.c_str()) == 0)
        throw std::runtime_error("cannot load the " + edition + " extension");
    const std::string module = programDirectory() + "/libbits_routines_" + edition + ".so";
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        throw std::runtime_error("cannot load " + module);
    int routineCount = 0;
    const auto table =
        reinterpret_cast<BitsRoutinesFn>(dlsym(handle, kBitsRoutinesSymbol))(&routineCount);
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

    // Every user function of the edition; every routine of the core, or for the legacy
    // edition those of its combustion model (the routines that read a fuel vector).
    std::vector<Function> functions;
    for (int i = 0; i < subhostFunctionCount(); ++i) {
        const FunctionRecord* r = subhostFunction(i);
        if (edges && !isEdgeFunction(r->name, parameterNames(r->parameters)))
            continue;
        functions.push_back({
            r->name, parameterNames(r->parameters), {true, legacy, fuelOf(r->name)},
              r, nullptr
        });
    }
    const std::size_t hostCount = functions.size();
    for (int i = 0; i < routineCount; ++i) {
        const std::vector<std::string> names = parameterNames(table[i].parameters);
        bool model = false;
        for (const std::string& name : names)
            model = model || name == "Fuel";
        if ((!legacy || model) && (!edges || isEdgeFunction(table[i].name, names)))
            functions.push_back({
                std::string("boilerfn::") + table[i].name,
                names,
                {false, legacy, FuelShape::counted},
                nullptr,
                &table[i]
            });
    }
    std::vector<double> cumulative;
    double total = 0.0;
    Header header{edition, seed, count, {}};
    for (const Function& f : functions) {
        cumulative.push_back(total +=
                             edges ? edgeWeightOf(f.parameters)
                                   : weightOf(f.host ? f.name : f.routine->name, f.parameters));
        header.functions.push_back(f.name);
    }

    RecordWriter writer(out, header);
    Call call;
    std::uint64_t hostCalls = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t id = 0; id < count; ++id) {
        Random random(seed ^ (0xa24baed4963ee407ULL * (id + 1)));
        const double pick = random.uniform(0.0, total);
        std::size_t k = 0;
        while (k + 1 < functions.size() && cumulative[k] <= pick)
            ++k;
        const Function& f = functions[k];
        const std::vector<Arg> args = edges ? drawEdgeArguments(f.parameters, steam, random)
                                            : drawArguments(f.parameters, f.context, steam, random);
        call.id = static_cast<std::uint32_t>(id);
        call.function = static_cast<std::uint32_t>(k);
        appendArgs(args, call.args);
        if (f.host != nullptr)
            callHost(f.host, args, call);
        else
            callRoutine(f.routine, args, call);
        hostCalls += k < hostCount;
        if (static_cast<std::int64_t>(id) == plant) {
            std::uint64_t bits;
            std::memcpy(&bits, &call.results[0], sizeof bits);
            bits ^= 1;
            std::memcpy(&call.results[0], &bits, sizeof bits);
        }
        writer.write(call);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(
        stderr,
        "%s, %s set: %llu calls (%llu of %zu user functions, %llu of %zu routines) in %.1f s\n",
        edition.c_str(), set.c_str(), static_cast<unsigned long long>(count),
        static_cast<unsigned long long>(hostCalls), hostCount,
        static_cast<unsigned long long>(count - hostCalls), functions.size() - hostCount, seconds);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: record_bits --edition current|legacy|if97 --out FILE "
                         "[--set ordinary|edges] [--count N] [--seed S] [--plant ID]\n"
                         "       record_bits --compare A B\n");
    return 2;
}

} // namespace
} // namespace boilerfn::bits

int main(int argc, char** argv) {
    using namespace boilerfn::bits;
    std::string edition, out, set = "ordinary";
    std::uint64_t count = 1000000, seed = 1;
    std::int64_t plant = -1;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "--compare" && i + 2 < argc)
                return compareRecords(argv[i + 1], argv[i + 2]) == 0 ? 0 : 1;
            if (i + 1 >= argc)
                return usage();
            const char* value = argv[++i];
            if (option == "--edition")
                edition = value;
            else if (option == "--out")
                out = value;
            else if (option == "--set")
                set = value;
            else if (option == "--count")
                count = std::strtoull(value, nullptr, 10);
            else if (option == "--seed")
                seed = std::strtoull(value, nullptr, 10);
            else if (option == "--plant")
                plant = std::strtoll(value, nullptr, 10);
            else
                return usage();
        }
        if (edition.empty() || out.empty())
            return usage();
        return record(edition, set, out, count, seed, plant);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "record_bits: %s\n", e.what());
        return 2;
    }
}
