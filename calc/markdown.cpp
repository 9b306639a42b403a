#include "calc/markdown.hpp"

#include <string>
#include <vector>

#include "calc/help.hpp"
#include "calc/number_format.hpp"
#include "host/errors.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn::calc {
namespace {

std::string text(const char* s) {
    return s != nullptr ? s : "";
}

std::string number(double x) {
    return formatNumber(x, 10);
}

std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string s;
    for (const std::string& part : parts)
        s += (s.empty() ? "" : separator) + part;
    return s;
}

// "(not in the legacy edition)" for a row some edition does not register.
std::string absence(const host::CatalogueRow& row) {
    std::vector<std::string> without;
    for (int e = 0; e < host::kEditionCount; ++e)
        if (!host::inEdition(row, static_cast<host::Edition>(e)))
            without.push_back(std::string("the ") + host::kEditionTraits[e].name + " edition");
    return without.empty() ? "" : " (not in " + joined(without, " or ") + ")";
}

// The checks of the adapter with their codes: "0.01 ≤ t ≤ 800 °C (3)", the cross-flow ratios,
// the result array, or "none".
std::string checks(const host::CatalogueRow& row) {
    std::vector<std::string> parts;
    for (std::uint32_t i = 0; i < row.record.argCount; ++i) {
        const host::ArgumentInfo& a = row.args[i];
        if (a.kind != host::ArgumentKind::scalar || a.range.code == kSuccess)
            continue;
        const std::string unit = *text(a.unit).c_str() ? " " + text(a.unit) : "";
        parts.push_back(number(a.range.lo) + " ≤ " + text(a.name) + " ≤ " + number(a.range.hi) +
                        unit + " (" + std::to_string(a.range.code) + ")");
    }
    std::vector<std::string> ratios;
    for (int k = 0; k < row.conditionCount; ++k) {
        const std::int32_t code = row.conditionCodes[k];
        if (code == kResultArrayRefused && row.resultColumns > 0)
            parts.push_back("the result array the host allocates (2)");
        else
            ratios.push_back(std::to_string(code));
    }
    if (!ratios.empty())
        parts.push_back("the cross-flow ratios R and P (" + joined(ratios, ", ") + ")");
    return parts.empty() ? "none" : joined(parts, ", ");
}

void fieldTable(std::FILE* out, host::Field field, host::Edition edition) {
    std::fprintf(out, "## %s\n\n", host::fieldTitle(field));
    std::fputs("| function | result | unit | checks (error code) |\n|---|---|---|---|\n", out);
    // Functions that follow the same formulation or method, in catalogue order.
    std::vector<std::pair<std::string, std::vector<std::string>>> references;
    for (std::size_t i = 0; i < host::catalogueSize; ++i) {
        const host::CatalogueRow& row = host::catalogue[i];
        if (row.doc.field != field || !host::inEdition(row, edition))
            continue;
        const std::string unit = text(row.doc.resultUnit);
        std::fprintf(out, "| `%s`%s | %s | %s | %s |\n", signature(row).c_str(),
                     absence(row).c_str(), text(row.doc.summary).c_str(),
                     unit.empty() ? "–" : unit.c_str(), checks(row).c_str());
        const std::string reference = host::referenceText(row, edition);
        auto group = references.begin();
        while (group != references.end() && group->first != reference)
            ++group;
        if (group == references.end())
            group = references.insert(group, {reference, {}});
        group->second.push_back("`" + text(row.record.name) + "`");
    }
    std::fputs("\nReferences:\n\n", out);
    for (const auto& [reference, names] : references)
        std::fprintf(out, "- %s: %s.\n", joined(names, ", ").c_str(), reference.c_str());
    std::fputs("\n", out);
}

// The public header that declares the routines of a field.
const char* headerOf(host::Field field) {
    switch (field) {
    case host::Field::airAndFluegas:
        return "gas.hpp";
    case host::Field::fuelVector:
    case host::Field::compositionRows:
        return "combustion.hpp";
    case host::Field::heatExchange:
        return "heat.hpp";
    case host::Field::hydraulics:
        return "hydraulics.hpp";
    default:
        return "steam.hpp";
    }
}

// What the adapter does beside calling the routine.
std::string adapterNote(const host::CatalogueRow& row) {
    std::vector<std::string> notes;
    if (row.resultFactor == kKilojoulePerJoule)
        notes.push_back("result J → kJ");
    for (std::uint32_t i = 0; i < row.record.argCount; ++i) {
        const host::ArgumentInfo& a = row.args[i];
        if (a.kind == host::ArgumentKind::scalar && a.factor == kJoulePerKilojoule)
            notes.push_back(text(a.name) + " kJ → J");
        else if (a.kind == host::ArgumentKind::countedFuel)
            notes.push_back("fuel vector with its count (span form: `compositions.hpp`)");
        else if (a.kind == host::ArgumentKind::plainFuel)
            notes.push_back("composition row (span form: `compositions.hpp`)");
    }
    for (int k = 0; k < row.conditionCount; ++k)
        if (row.conditionCodes[k] != kResultArrayRefused) {
            notes.push_back("checks the cross-flow ratios first (codes 11, 12)");
            break;
        }
    return joined(notes, "; ");
}

void routineTable(std::FILE* out, host::Edition edition) {
    std::fputs("## C++ routines\n\n", out);
    std::fputs("| user function | C++ routine | header | the adapter |\n|---|---|---|---|\n", out);
    for (std::size_t i = 0; i < host::catalogueSize; ++i) {
        const host::CatalogueRow& row = host::catalogue[i];
        if (!host::inEdition(row, edition))
            continue;
        std::fprintf(out, "| `%s` | `%s` | `%s` | %s |\n", row.record.name, row.routine,
                     headerOf(row.doc.field), adapterNote(row).c_str());
    }
}

} // namespace

void listMarkdown(std::FILE* out, host::Edition edition) {
    for (int f = 0; f < host::kFieldCount; ++f)
        fieldTable(out, static_cast<host::Field>(f), edition);
    routineTable(out, edition);
}

} // namespace boilerfn::calc
