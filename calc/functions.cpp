#include "calc/functions.hpp"

#include <cmath>

#include "subhost/subhost.h"

namespace boilerfn::calc {

void useLegacyEdition(bool) {}

std::string resultUnit(const FunctionRecord&) {
    return {};
}

std::string argumentUnit(const FunctionRecord&, std::size_t) {
    return {};
}

std::string undefinedNote(const FunctionRecord&, double value) {
    return std::isnan(value) ? "no value defined here" : "";
}

std::string errorMessage(const FunctionRecord& record, const std::vector<double>&,
                         std::int32_t code) {
    const char* text = subhostErrorText(code);
    return std::string(record.name) + ":" + (text ? text : " error " + std::to_string(code));
}

} // namespace boilerfn::calc
