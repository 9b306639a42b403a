// The calculator's help of every function: its example with the value the catalogue gives (the
// catalogue's tests evaluate every example), the legacy edition's registered texts.
#include <gtest/gtest.h>

#include <string>

#include "calc/help.hpp"
#include "host/catalogue.hpp"

namespace boilerfn::calc {
namespace {

TEST(Help, EveryExampleIsShownWithItsValue) {
    int examples = 0;
    for (std::size_t i = 0; i < host::catalogueSize; ++i) {
        const host::CatalogueRow& row = host::catalogue[i];
        if (row.doc.example == nullptr)
            continue;
        ++examples;
        const std::string help = helpText(row, host::Edition::current, 10, false);
        const std::string line =
            std::string("  example:    ") + row.doc.example + " = " + row.doc.exampleValue + "\n";
        EXPECT_NE(help.find(line), std::string::npos) << help;
    }
    EXPECT_GT(examples, 0);
}

TEST(Help, LegacyHelpLeavesOutExamplesOfFuels) {
    // The examples take fuels in fractions, as the current edition does; the legacy edition
    // takes percent, so its help shows no example where a fuel is passed.
    for (std::size_t i = 0; i < host::catalogueSize; ++i) {
        const host::CatalogueRow& row = host::catalogue[i];
        bool fuel = false;
        for (std::uint32_t a = 0; a < row.record.argCount; ++a)
            fuel = fuel || row.args[a].kind != host::ArgumentKind::scalar;
        if (!host::inEdition(row, host::Edition::legacy) || row.doc.example == nullptr)
            continue;
        const std::string help = helpText(row, host::Edition::legacy, 10, true);
        if (fuel)
            EXPECT_EQ(help.find("  example:"), std::string::npos) << help;
        else
            EXPECT_NE(help.find("  example:"), std::string::npos) << help;
        EXPECT_NE(help.find(host::registeredDescription(row, host::Edition::legacy)),
                  std::string::npos);
    }
}

} // namespace
} // namespace boilerfn::calc
