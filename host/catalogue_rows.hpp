// Building blocks of catalogue rows: a row names the user function, its parameter string and
// description, the adapter made from its routine and descriptors, and its documentation. The
// kind, capacity and checked range of each argument and the columns of a row result are read
// from the descriptors; the unit and meaning of each argument are given beside them.
#pragma once

#include <array>

#include "combustion/fuel_model.hpp"
#include "host/adapter.hpp"
#include "host/catalogue.hpp"

namespace boilerfn::host {

// Unit and English meaning of one argument.
struct ArgumentDoc {
    const char* unit;
    const char* meaning;
};

// The return type of a routine.
template <class Value, class... Parameters> Value returnOf(Value (*)(Parameters...));

template <auto routine, class Result, class... Args>
constexpr CatalogueRow row(const char* name, const char* parameters, const char* description,
                           const FunctionDoc& doc,
                           const std::array<ArgumentDoc, sizeof...(Args)>& argumentDocs,
                           Editions editions = kBothEditions) {
    CatalogueRow r{};
    r.record.name = name;
    r.record.parameters = parameters;
    r.record.description = description;
    r.record.routine = reinterpret_cast<void*>(&Adapter<routine, Result, Args...>::call);
    r.record.returnType = Result::type;
    r.record.argCount = sizeof...(Args);
    const ArgumentInfo infos[] = {
        {nullptr, Args::kind, Args::capacity, Args::checked, nullptr, nullptr}
        ..., {            }
    };
    const std::uint32_t types[] = {Args::type..., 0};
    for (std::size_t i = 0; i < sizeof...(Args); ++i) {
        r.record.argTypes[i] = types[i];
        r.args[i] = infos[i];
        r.args[i].unit = argumentDocs[i].unit;
        r.args[i].meaning = argumentDocs[i].meaning;
    }
    r.editions = editions;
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

// A row whose description the legacy edition words otherwise.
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

} // namespace boilerfn::host
