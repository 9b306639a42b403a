// The catalogue of user functions: one constant row per function, in catalogue order, each
// marked with the function sets that register it (host/catalogue_row.hpp). The host records
// of each function set, the calculator's help, the Python docstrings and the tables of the
// documentation are all made from these rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/catalogue_row.hpp"
#include "host/edition.hpp"

namespace boilerfn::host {

extern const CatalogueRow catalogue[];
extern const std::size_t catalogueSize;

// The row of `name` registered by `edition`, or nullptr.
const CatalogueRow* findFunction(std::string_view name, Edition edition);

// The description the host receives for a row in an edition.
const char* registeredDescription(const CatalogueRow& row, Edition edition);

// The records `edition` hands to the host, one per row of its function set in catalogue
// order, with that set's strings. Constant-initialised; the host may keep them and nothing
// of the library writes them.
std::span<FunctionRecord> registeredRecords(Edition edition);

// English heading of a field, e.g. "saturation line".
const char* fieldTitle(Field field);

// The value of a marker; NaN for OutsideMarker::nan (compare with std::isnan, not ==).
double markerValue(OutsideMarker marker);

// English unit of the components of a fuel vector (layout A) in an edition: fractions in the
// current edition, percent in the legacy one (the carried-off ash fraction stays a fraction).
// The composition rows (layout B) take fractions in both editions.
const char* fuelUnit(Edition edition);
// English unit of an argument in an edition: fuelUnit(edition) for a fuel vector, else its
// own unit ("" if dimensionless).
const char* argumentUnit(const ArgumentInfo& argument, Edition edition);

// Whether a row's example, a call written for the current edition, is a call of `edition`
// too: every argument takes the unit there that it takes in the current edition (a fuel
// vector in percent does not take the example's fractions).
bool exampleHolds(const CatalogueRow& row, Edition edition);

// The formulation, correlation or method a row follows in an edition: its own reference,
// then the parts of the edition's water and steam formulation it rests on, joined by "; ".
std::string referenceText(const CatalogueRow& row, Edition edition);

// What a row returns where it has no value, in an edition: its own text, or in the IF97
// edition for a water and steam function the text of IAPWS-IF97's edges (no saturated state
// above its critical point, 373.946 °C and 22.064 MPa, up to the host's bounds).
const char* outsideDomainText(const CatalogueRow& row, Edition edition);

// English gloss of the host's error code 1..15 (beside its own text, errorMessages[code - 1]);
// "" for a code outside the table.
const char* errorGloss(std::int32_t code);

// English gloss of a code of CatalogueRow::conditionCodes: that of errorGloss, except for the
// code 2 of a row result, which is "the host allocated no result array".
const char* conditionGloss(std::int32_t code);

// Calls visit(row, record) for every row of `edition` and the record it registers, in the
// order the host receives them: catalogue order, except that a row marked
// registeredAfterNext follows its successor.
template <class Visit> void forEachRegistered(Edition edition, Visit&& visit) {
    const std::span<FunctionRecord> records = registeredRecords(edition);
    std::size_t next = 0;
    const CatalogueRow* held = nullptr;
    FunctionRecord* heldRecord = nullptr;
    for (std::size_t i = 0; i < catalogueSize; ++i) {
        const CatalogueRow& row = catalogue[i];
        if (!inEdition(row, edition))
            continue;
        FunctionRecord& record = records[next++];
        if (row.registeredAfterNext && held == nullptr) {
            held = &row;
            heldRecord = &record;
            continue;
        }
        visit(row, record);
        if (held != nullptr) {
            visit(*held, *heldRecord);
            held = nullptr;
        }
    }
    if (held != nullptr)
        visit(*held, *heldRecord);
}

} // namespace boilerfn::host
