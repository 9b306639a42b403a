// The registered catalogue of each edition: the order the host receives the records in, the
// functions the legacy edition lacks, and the description that differs between the two.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "subhost/subhost.h"
#include "tests/host/host_call.hpp"

namespace boilerfn::test {
namespace {

// Every user function in the order the host receives it (s_ph before v_ph).
const char kRegistrationOrder[] =
    "pSat tSat h1Sat h2Sat v1Sat v2Sat s1Sat s2Sat Cp1Sat Cp2Sat Visc1Sat Visc2Sat "
    "Lambda1Sat Lambda2Sat h_tp v_tp s_tp Cp Visc Lambda t_ps h_ps v_ps x_ps t_ph s_ph v_ph "
    "x_ph Visc_ph s_tv h_tv p_tv ViscAir ViscGas LambdaAir LambdaGas MPr MLambda MVisc PrAir "
    "PrGas CpCO2 CpN2 CpO2 CpH2O CpAir HAir CpAsh V0Air VO2 VN2 VCO2 VH2O VSO2 VGas rCO2 "
    "rH2O rO2 rN2 rSO2 CAsh CpGas HGas FiCross dtCross dtCounterflow dtCoflow EmisGas Alfa1c "
    "Alfa1s Alfa1sAir Alfa2Gas Alfar Alfa2 Tadiab FindtKpBis tKpBis kLUVO XBspec V0AirC VspC "
    "VtspC CpspC HspC V0AirG VspG VtspG CpspG HspG V0AirB VspB VtspB CpspB HspB QwB "
    "DragColebrook cFrict cFrict1 cFrict2 volFraction voidFraction_Thom voidFraction_VDI "
    "MultiplierTP_Thom MultiplierTP_Awada MultiplierTP_Friedel MultiplierTP_VDI "
    "PressureDropFrictionTP_VDI TwoPhaseDrop";
const std::set<std::string> kCurrentOnly = {"VSO2", "rO2", "rN2", "rSO2"};

std::vector<std::string> expectedOrder() {
    std::vector<std::string> names;
    std::istringstream all(kRegistrationOrder);
    for (std::string name; all >> name;)
        if (!legacyEditionLoaded() || kCurrentOnly.count(name) == 0)
            names.push_back(name);
    return names;
}

// The registered records follow the edition's list in order, each once; a function that is
// not yet in the catalogue leaves a gap, and once all are there the two lists are equal.
TEST(Catalogue, RegisteredInTheEditionsOrder) {
    const std::vector<std::string> expected = expectedOrder();
    EXPECT_EQ(expected.size(), legacyEditionLoaded() ? 104u : 108u);
    std::size_t next = 0;
    for (int i = 0; i < subhostFunctionCount(); ++i) {
        const std::string name = subhostFunction(i)->name;
        while (next < expected.size() && expected[next] != name)
            ++next;
        ASSERT_LT(next, expected.size()) << name << " registered out of order or not expected";
        ++next;
    }
}

TEST(Catalogue, LegacyEditionLacksFourCompositionFunctions) {
    for (const std::string& name : kCurrentOnly)
        EXPECT_EQ(subhostFind(name.c_str()) == nullptr, legacyEditionLoaded()) << name;
}

struct StoredRecord {
    const char* name;
    const char* parameters;
    const char* description;
    const char* argTypes; // s: complex scalar, a: complex array
};

// Records of the air, flue-gas and fuel-vector functions, texts as stored (blanks included);
// every one returns a complex scalar.
const StoredRecord kGasAndFuelRecords[] = {
    {  "ViscAir",         "t", "lepkosc kinematyczna powietrza ViscAir[m2/s] t[Cels] ",   "s"},
    {  "ViscGas",         "t",     "lepkosc kinematyczna spalin ViscGas[m2/s] t[Cels]",   "s"},
    {"LambdaAir",         "t", "wsp. przewodzenia powietrza LambdaAir[W/(mK)] t[Cels]",   "s"},
    {"LambdaGas",         "t",    "wsp. przewodzenia spalin LambdaGas[W/(mK)] t[Cels]",   "s"},
    {      "MPr",         "r",               "poprawka liczby Prandtla spalin od rH2O",   "s"},
    {  "MLambda",       "t,r",                 "poprawka lambdy spalin od temp i rH2O",  "ss"},
    {    "MVisc",       "t,r",               "poprawka lepkosci spalin od temp i rH2O",  "ss"},
    {    "PrAir",         "t",                             "liczba Prandtla powietrza",   "s"},
    {    "PrGas",         "t",                                "liczba Prandtla spalin",   "s"},
    {    "CpCO2",         "t",               "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",   "s"},
    {     "CpN2",         "t",               "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",   "s"},
    {     "CpO2",         "t",               "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",   "s"},
    {    "CpH2O",         "t",               "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",   "s"},
    {    "CpAir",         "t",               "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",   "s"},
    {     "HAir",        "tg",                                "h powietrza  - kJ/um3 ",   "s"},
    {    "CpAsh",         "t",                "Cieplo wlasciwe CP..[kJ/(kgC)] t[Cels]",   "s"},
    {    "V0Air",      "Fuel",                            "teor. zapotrzebowanie pow.",   "a"},
    {      "VO2",    "f,Fuel",                              "O2 w spalinach - um3/kg ",  "sa"},
    {      "VN2",    "f,Fuel",                              "N2 w spalinach - um3/kg ",  "sa"},
    {     "VCO2",    "f,Fuel",                             "CO2 w spalinach - um3/kg ",  "sa"},
    {     "VH2O",    "f,Fuel",                             "H2O w spalinach - um3/kg ",  "sa"},
    {     "VSO2",    "f,Fuel",                             "SO2 w spalinach - um3/kg ",  "sa"},
    {     "VGas",    "f,Fuel",                             "H2O w spalinach - um3/kg ",  "sa"},
    {     "rH2O",    "f,Fuel",                          "rH2O - udzial w spalinach - ",  "sa"},
    {      "rO2",    "f,Fuel",                           "rO2 - udzial w spalinach - ",  "sa"},
    {      "rN2",    "f,Fuel",                            "rN2 - udzialw spalinach - ",  "sa"},
    {     "rSO2",    "f,Fuel",                           "rSO2 - udzialw spalinach - ",  "sa"},
    {     "CAsh",    "f,Fuel",                            "CAsh w spalinach - um3/kg ",  "sa"},
    {    "CpGas", "tg,f,Fuel",                                "Cp spalin - kJ/(K*kg) ", "ssa"},
    {     "HGas", "tg,f,Fuel",                                 "H spalin - kJ/(K*kg) ", "ssa"},
};

TEST(Catalogue, GasAndFuelRecordsAsStored) {
    for (const StoredRecord& expected : kGasAndFuelRecords) {
        SCOPED_TRACE(expected.name);
        const FunctionRecord* r = subhostFind(expected.name);
        if (legacyEditionLoaded() && kCurrentOnly.count(expected.name) != 0)
            continue;
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->parameters, expected.parameters);
        EXPECT_STREQ(r->description, expected.description);
        EXPECT_EQ(r->returnType, kScalarType);
        const std::string types = expected.argTypes;
        ASSERT_EQ(r->argCount, types.size());
        for (std::size_t a = 0; a < types.size(); ++a)
            EXPECT_EQ(r->argTypes[a], types[a] == 'a' ? kArrayType : kScalarType)
                << "argument " << a;
    }
}

TEST(Catalogue, EachEditionsCO2FractionDescription) {
    const FunctionRecord* r = subhostFind("rCO2");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->parameters, "f,Fuel");
    EXPECT_STREQ(r->description, legacyEditionLoaded() ? "rCO2 - udzialw spalinach - "
                                                       : "rCO2 - udzial w spalinach - ");
}

} // namespace
} // namespace boilerfn::test
