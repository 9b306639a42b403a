#include "calc/functions.hpp"

#include <cmath>

#include "calc/number_format.hpp"
#include "host/failure.hpp"
#include "subhost/subhost.h"

namespace boilerfn::calc {
namespace {

host::Edition edition = host::Edition::current;

std::string text(const char* s) {
    return s != nullptr ? s : "";
}

// The host's text of a code, quoted, after the code: (code 3: " zakres ... Cels.)").
std::string hostText(std::int32_t code) {
    const char* message = subhostErrorText(code);
    return "(code " + std::to_string(code) + ": \"" + text(message) + "\")";
}

} // namespace

void useEdition(host::Edition e) {
    edition = e;
}

UserFunction findUserFunction(const std::string& name) {
    UserFunction f;
    f.record = subhostFind(name.c_str());
    if (f.record != nullptr)
        f.row = host::findFunction(f.record->name, edition);
    return f;
}

std::vector<std::string_view> userFunctionNames() {
    std::vector<std::string_view> names;
    for (int i = 0; i < subhostFunctionCount(); ++i)
        names.emplace_back(subhostFunction(i)->name);
    return names;
}

std::string_view resultUnit(const UserFunction& function) {
    return function.row != nullptr && function.row->doc.resultUnit != nullptr
               ? function.row->doc.resultUnit
               : "";
}

std::span<const char* const> columnUnits(const UserFunction& function) {
    return function.row != nullptr ? function.row->doc.columnUnits : std::span<const char* const>();
}

std::string_view argumentUnit(const UserFunction& function, std::size_t index) {
    const host::CatalogueRow* row = function.row;
    if (row == nullptr || index >= row->record.argCount ||
        row->args[index].kind != host::ArgumentKind::scalar || row->args[index].unit == nullptr)
        return "";
    return row->args[index].unit;
}

std::string undefinedNote(const UserFunction& function, double value) {
    const host::CatalogueRow* row = function.row;
    if (std::isnan(value)) {
        const std::string outside =
            row != nullptr ? text(host::outsideDomainText(*row, edition)) : "";
        return outside.find("NaN") != std::string::npos ? "no value defined here: " + outside
                                                        : "no value defined here";
    }
    // The marker a function returns in place of a value, as its row gives it: the dryness -999
    // or the 0 of the VDI correlations outside their regime.
    const host::OutsideMarker marker = row != nullptr ? row->doc.marker : host::OutsideMarker::nan;
    if (marker == host::OutsideMarker::nan || value != host::markerValue(marker))
        return "";
    return marker == host::OutsideMarker::dryness999 ? "outside the wet region (marker -999)"
                                                     : "correlation not applicable (0)";
}

std::string errorMessage(const UserFunction& function, const std::vector<double>& args,
                         std::int32_t code) {
    std::string reason = host::errorGloss(code);
    if (function.row != nullptr)
        reason = host::failureReason(host::describeFailure(*function.row, args, code),
                                     [](double x) { return formatNumber(x, 10); });
    return std::string(function.record->name) + ": " + (reason.empty() ? "error" : reason) + " " +
           hostText(code);
}

} // namespace boilerfn::calc
