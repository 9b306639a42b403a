// Building blocks of catalogue rows, evaluated at compile time: a row names the user function,
// its parameter string and description, the adapter made from its routine and descriptors,
// and its documentation. The names of the arguments are split from the parameter string; their
// kind, capacity, components and checked range and the columns of a row result from the
// descriptors; the unit and meaning of each argument are given beside them.
#pragma once

#include <array>
#include <cstddef>
#include <source_location>
#include <string_view>

#include "boilerfn/combustion.hpp"
#include "combustion/fuel_model.hpp"
#include "host/adapter.hpp"
#include "host/catalogue_row.hpp"

namespace boilerfn::host {

// Unit and English meaning of one argument.
struct ArgumentDoc {
    const char* unit;
    const char* meaning;
};

// The return type of a routine.
template <class Value, class... Parameters> Value returnOf(Value (*)(Parameters...));

// A string as a template argument: its characters, the terminating zero included.
template <std::size_t n> struct FixedString {
    char text[n];
    constexpr FixedString(const char (&s)[n]) {
        for (std::size_t i = 0; i < n; ++i)
            text[i] = s[i];
    }
};

// A registered parameter string and the names of its arguments, each a zero-terminated string
// of static storage: `parameters<"tg, f, Q">` names "tg", "f" and "Q".
struct ParameterList {
    const char* text;
    const char* const* names;
    std::size_t count;
};

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The names of a parameter string one after another, each followed by a zero (never longer
// than the string), and where each starts.
template <std::size_t n> struct SplitNames {
    std::array<char, n> storage;
    std::array<std::size_t, n> starts;
    std::size_t count;
};

// Splits at the commas and trims the blanks around each name.
template <std::size_t n> constexpr SplitNames<n> splitNames(const FixedString<n>& s) {
    SplitNames<n> split{};
    std::size_t out = 0;
    for (std::size_t at = 0;;) {
        while (isBlank(s.text[at]))
            ++at;
        std::size_t end = at;
        while (s.text[end] != ',' && s.text[end] != '\0')
            ++end;
        std::size_t last = end;
        while (last > at && isBlank(s.text[last - 1]))
            --last;
        split.starts[split.count++] = out;
        for (std::size_t k = at; k < last; ++k)
            split.storage[out++] = s.text[k];
        split.storage[out++] = '\0';
        if (s.text[end] == '\0')
            return split;
        at = end + 1;
    }
}

template <FixedString s> struct Parameters {
    static constexpr FixedString text = s;
    static constexpr SplitNames split = splitNames(s);
    static constexpr auto names = [] {
        std::array<const char*, split.count> names{};
        for (std::size_t i = 0; i < split.count; ++i)
            names[i] = &split.storage[split.starts[i]];
        return names;
    }();
};

template <FixedString s>
inline constexpr ParameterList parameters{Parameters<s>::text.text, Parameters<s>::names.data(),
                                          Parameters<s>::names.size()};

// The qualified name of a routine, as the compiler spells the template argument that names it
// in the name of the function that takes it ("... [with auto routine = boilerfn::satPressure;
// ...]"); of a checked routine (ratioChecked<boilerfn::lmtdCross>) the routine it checks.
template <auto routine> constexpr std::string_view spelledRoutine() {
    std::string_view name = std::source_location::current().function_name();
    constexpr std::string_view key = "routine = ";
    name.remove_prefix(name.find(key) + key.size());
    name = name.substr(0, name.find_first_of(";]"));
    if (const std::size_t open = name.find('<'); open != std::string_view::npos)
        name = name.substr(open + 1, name.rfind('>') - open - 1);
    if (name.starts_with('&'))
        name.remove_prefix(1);
    return name;
}

// That name as a zero-terminated string of static storage.
template <auto routine> struct RoutineName {
    static constexpr std::string_view spelled = spelledRoutine<routine>();
    static_assert(spelled.starts_with("boilerfn::"), "the compiler spells routines otherwise");
    static constexpr auto text = [] {
        std::array<char, spelled.size() + 1> text{};
        for (std::size_t i = 0; i < spelled.size(); ++i)
            text[i] = spelled[i];
        return text;
    }();
};

// Not constexpr: a row whose parameter string names another number of arguments than its
// adapter takes stops the compilation where it calls this.
void parameterStringDoesNotFitTheAdapter();

template <auto routine, class Result, class... Args>
constexpr CatalogueRow row(const char* name, const ParameterList& parameterString,
                           const char* description, const FunctionDoc& doc,
                           const std::array<ArgumentDoc, sizeof...(Args)>& argumentDocs,
                           FunctionSets sets = kBothSets) {
    constexpr std::size_t n = sizeof...(Args);
    static_assert(n >= 1 && n <= kMaxUserFunctionArguments);
    CatalogueRow r{};
    r.record.name = name;
    r.record.parameters = parameterString.text;
    r.record.description = description;
    r.record.routine = UserFunctionPointer(&Adapter<routine, Result, Args...>::call);
    r.routine = RoutineName<routine>::text.data();
    r.resultFactor = Result::factor;
    r.record.returnType = Result::type;
    r.record.argCount = n;
    if (parameterString.count != n)
        parameterStringDoesNotFitTheAdapter();
    const ArgumentInfo infos[] = {
        {nullptr, Args::kind, Args::capacity, Args::components, Args::checked, Args::factor,
         nullptr, nullptr}
        ...
    };
    const std::uint32_t types[] = {Args::type...};
    for (std::size_t i = 0; i < n; ++i) {
        r.record.argTypes[i] = types[i];
        r.args[i] = infos[i];
        r.args[i].name = parameterString.names[i];
        r.args[i].unit = argumentDocs[i].unit;
        r.args[i].meaning = argumentDocs[i].meaning;
    }
    r.sets = sets;
    r.registeredAfterNext = false;
    r.legacyDescription = nullptr;
    r.doc = doc;
    r.resultColumns = Result::columns;
    constexpr auto checks = ConditionCodes<decltype(returnOf(routine))>::codes;
    static_assert(checks.size() + (Result::columns > 0 ? 1 : 0) <= kMaxConditionCodes);
    r.conditionCount = 0;
    for (const std::int32_t code : checks)
        r.conditionCodes[r.conditionCount++] = code;
    if (Result::columns > 0)
        r.conditionCodes[r.conditionCount++] = kResultArrayRefused;
    return r;
}

constexpr CatalogueRow registeredAfterNext(CatalogueRow r) {
    r.registeredAfterNext = true;
    return r;
}

// A row whose description the legacy set words otherwise.
constexpr CatalogueRow describedInLegacy(CatalogueRow r, const char* description) {
    r.legacyDescription = description;
    return r;
}

// Range checks shared by the water and steam functions.
inline constexpr Range kSaturationTemperature{0.01, 374.12, kSaturationTemperatureRange};
// The saturated heat capacities and transport properties stop at 374.0 °C with the same code.
inline constexpr Range kSaturationTemperatureTo374{0.01, 374.0, kSaturationTemperatureRange};
inline constexpr Range kSaturationPressure{0.0006112, 22.115, kSaturationPressureRange};
inline constexpr Range kTemperature{0.01, 800.0, kTemperatureRange};
inline constexpr Range kPressure{0.0006112, 100.0, kPressureRange};

// A fuel vector of layout A, as the fuel-composition functions read it.
using Fuel = CountedFuel<kFuelCapacity>;
// Composition rows of layout B in an adapter buffer of `capacity` values: coal, fuel gas and
// biomass, each read to the length of its layout.
template <int capacity> using CoalRow = PlainFuel<capacity, kCoalColumns>;
template <int capacity> using GasRow = PlainFuel<capacity, kFuelGasColumns>;
template <int capacity> using BiomassRow = PlainFuel<capacity, kBiomassColumns>;

} // namespace boilerfn::host
