// The catalogue of user functions: one static record per function, in catalogue order, each
// marked with the editions that register it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/host_types.hpp"

namespace boilerfn::host {

enum class Edition : std::uint8_t { current = 1, legacy = 2 };

// The edition this library is built as; defined beside the combustion model it links.
extern const Edition builtEdition;

enum Editions : std::uint8_t {
    kCurrentOnly = static_cast<std::uint8_t>(Edition::current),
    kBothEditions = kCurrentOnly | static_cast<std::uint8_t>(Edition::legacy),
};

struct CatalogueRow {
    FunctionRecord record;
    Editions editions;
    bool registeredAfterNext; // handed to the host after the row that follows it
};

extern CatalogueRow catalogue[];
extern const std::size_t catalogueSize;

constexpr bool inEdition(const CatalogueRow& row, Edition edition) {
    return (row.editions & static_cast<std::uint8_t>(edition)) != 0;
}

// Calls visit(record) for every record of `edition` in the order the host receives them:
// catalogue order, except that a row marked registeredAfterNext follows its successor.
template <class Visit> void forEachRegistered(Edition edition, Visit&& visit) {
    CatalogueRow* held = nullptr;
    for (std::size_t i = 0; i < catalogueSize; ++i) {
        CatalogueRow& row = catalogue[i];
        if (!inEdition(row, edition))
            continue;
        if (row.registeredAfterNext && held == nullptr) {
            held = &row;
            continue;
        }
        visit(row.record);
        if (held != nullptr) {
            visit(held->record);
            held = nullptr;
        }
    }
    if (held != nullptr)
        visit(held->record);
}

template <class Visit> void forEachRegistered(Visit&& visit) {
    forEachRegistered(builtEdition, visit);
}

} // namespace boilerfn::host
