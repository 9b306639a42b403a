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

TEST(Help, ExamplesAreLeftOutWhereAFuelVectorTakesPercent) {
    // The examples take fuels in fractions, as the current edition does. The legacy edition
    // takes a fuel vector in percent, so its help shows no example where one is passed; its
    // composition rows take fractions, as do all the IF97 edition's arguments.
    for (std::size_t i = 0; i < host::catalogueSize; ++i) {
        const host::CatalogueRow& row = host::catalogue[i];
        if (row.doc.example == nullptr)
            continue;
        bool fuelVector = false;
        for (std::uint32_t a = 0; a < row.record.argCount; ++a)
            fuelVector = fuelVector || row.args[a].kind == host::ArgumentKind::countedFuel;
        EXPECT_NE(helpText(row, host::Edition::if97, 10, true).find("  example:"),
                  std::string::npos)
            << row.record.name;
        if (!host::inEdition(row, host::Edition::legacy))
            continue;
        const std::string help = helpText(row, host::Edition::legacy, 10, true);
        EXPECT_EQ(help.find("  example:") == std::string::npos, fuelVector) << help;
        EXPECT_NE(help.find(host::registeredDescription(row, host::Edition::legacy)),
                  std::string::npos);
    }
}

} // namespace
} // namespace boilerfn::calc
