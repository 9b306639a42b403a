#include "calc/help.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "calc/utf8.hpp"
#include "calc/worksheet.hpp"
#include "host/errors.hpp"
#include "subhost/subhost.h"

namespace boilerfn::calc {
namespace {

std::string text(const char* s) {
    return s != nullptr ? s : "";
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string padded(const std::string& s, std::size_t width) {
    const std::size_t w = displayWidth(s);
    return s + std::string(w < width ? width - w : 0, ' ');
}

std::string hostText(std::int32_t code) {
    std::string quoted = "\"";
    quoted += text(subhostErrorText(code));
    return quoted + "\"";
}

} // namespace

std::string signature(const host::CatalogueRow& row) {
    std::string s = text(row.record.name) + "(";
    for (std::uint32_t i = 0; i < row.record.argCount; ++i)
        s += (i ? ", " : "") + text(row.args[i].name);
    return s + ")";
}

// Width of the column of signatures in a list; a longer signature pushes its summary right.
constexpr std::size_t kSignatureColumn = 22;

int listFunctions(std::FILE* out, host::Edition edition, const std::string& word) {
    const std::string wanted = lower(word);
    std::vector<const host::CatalogueRow*> rows;
    std::size_t width = 0;
    for (std::size_t i = 0; i < host::catalogueSize; ++i) {
        const host::CatalogueRow& row = host::catalogue[i];
        if (!host::inEdition(row, edition))
            continue;
        if (!wanted.empty() && lower(row.record.name).find(wanted) == std::string::npos &&
            lower(text(row.doc.summary)).find(wanted) == std::string::npos)
            continue;
        rows.push_back(&row);
        width = std::max(width, std::min(displayWidth(signature(row)), kSignatureColumn));
    }
    bool any = false;
    for (int f = 0; f < host::kFieldCount; ++f) {
        const auto field = static_cast<host::Field>(f);
        bool headed = false;
        for (const host::CatalogueRow* row : rows) {
            if (row->doc.field != field)
                continue;
            if (!headed)
                std::fprintf(out, "%s%s\n", any ? "\n" : "", host::fieldTitle(field));
            headed = any = true;
            const std::string line =
                "  " + padded(signature(*row), width) + "  " + text(row->doc.summary);
            std::fputs((line.substr(0, line.find_last_not_of(' ') + 1) + "\n").c_str(), out);
        }
    }
    return static_cast<int>(rows.size());
}

std::string helpText(const host::CatalogueRow& row, host::Edition edition, int digits, bool units) {
    std::string s = signature(row) + ": " + text(row.doc.summary) + "\n";
    s += "  field:      " + text(host::fieldTitle(row.doc.field)) + "\n";
    std::map<std::int32_t, const char*> codes; // code and gloss
    for (std::uint32_t i = 0; i < row.record.argCount; ++i) {
        const host::ArgumentInfo& a = row.args[i];
        std::string line = text(a.name) + "  " + text(a.meaning);
        if (a.kind == host::ArgumentKind::scalar) {
            if (a.unit != nullptr && *a.unit)
                line += ", " + text(a.unit);
            if (a.range.code != 0) {
                line += ", " + formatNumber(a.range.lo, 10) + " \u2026 " +
                        formatNumber(a.range.hi, 10) + " (code " + std::to_string(a.range.code) +
                        " outside)";
                codes.emplace(a.range.code, host::errorGloss(a.range.code));
            } else {
                line += ", not checked";
            }
        } else {
            const std::string unit = host::argumentUnit(a, edition);
            line += ", a row of up to " + std::to_string(a.capacity) + " components" +
                    (unit.empty() ? "" : ", in " + unit);
        }
        s += std::string(i == 0 ? "  arguments:  " : "              ") + line + "\n";
    }
    const std::string unit = text(row.doc.resultUnit);
    s += "  result:     " +
         (row.resultColumns > 0 ? "a row of " + std::to_string(row.resultColumns) + " values"
                                : std::string("a scalar")) +
         (unit.empty() ? "" : ", " + unit) + "\n";
    for (int i = 0; i < row.conditionCount; ++i)
        codes.emplace(row.conditionCodes[i], host::conditionGloss(row.conditionCodes[i]));
    if (codes.empty())
        s += "  errors:     none\n";
    bool first = true;
    for (const auto& [code, gloss] : codes) {
        s += std::string(first ? "  errors:     " : "              ") + "code " +
             std::to_string(code) + ": " + text(gloss) + "; host: " + hostText(code) + "\n";
        first = false;
    }
    s += "  outside:    " + text(host::outsideDomainText(row, edition)) + "\n";
    s += "  reference:  " + host::referenceText(row, edition) + "\n";
    s += "  registered: " + text(row.record.name) + "(" + text(row.record.parameters) + ")  \"" +
         text(host::registeredDescription(row, edition)) + "\"\n";
    if (host::exampleHolds(row, edition)) {
        Worksheet sheet;
        const LineResult r = sheet.evaluate(row.doc.example);
        std::string value;
        if (r.kind == LineResult::value) {
            value = format(r.result, digits);
            if (units && !r.units.unit.shown().empty())
                value += " " + std::string(r.units.unit.shown());
        } else {
            value = "(" + r.error.message + ")";
        }
        s += "  example:    " + text(row.doc.example) + " = " + value + "\n";
    }
    return s;
}

} // namespace boilerfn::calc
