// The registered catalogue of each edition against the published one: names, parameter
// strings, descriptions (trailing blanks included), argument and result types, and order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "subhost/subhost.h"
#include "tests/host/host_call.hpp"

namespace boilerfn::test {
namespace {

// One expected record. Rows are brace-initialized by position, so reordering these fields would
// silently shift texts between them wherever the types still match, as name, parameters,
// description and argTypes are all plain C strings.
struct Entry {
    // Search key for published(), compared by content and case. It has to stay unique in
    // kCatalogue, because the lookup stops at the first row that matches.
    const char* name;
    // Compared character by character, so blanks count: "t,p" has none after the comma, while "x,
    // p" has one, and changing either would fail the test. Its number of names is not checked
    // against argTypes, so keep the two in step by hand when editing a row.
    const char* parameters;
    // Not usable as a key, since several rows share one text, for example CpCO2 and CpN2.
    const char* description;
    // The length doubles as the expected argument count, and letter k describes argument k. For
    // CpGas, "ssa" means three arguments: two scalars, then the fuel array.
    const char* argTypes; // s = complex scalar, a = complex array
    // Holds the host's type constant itself rather than a letter, so it is compared directly. It
    // is kArrayType for XBspec, VspC, VspG and VspB, and kScalarType in the other rows.
    std::uint32_t returnType;
};

// The current edition's catalogue in the order the host receives it.
const Entry kCatalogue[] = {
    {                      "pSat",                                            "t",                                    "p nasycenia  p[MPa]","s",kScalarType                                                                                                                                                          },
    {                      "tSat",                                            "p",                                  "t nasycenia  t[Cels.]",          "s", kScalarType},
    {                     "h1Sat",                                            "t",                     "entalpia pary mokrej (X=0) [kJ/kg]",          "s", kScalarType},
    {                     "h2Sat",                                            "t",                    "entalpia pary mokrej (X=1)  [kJ/kg]",          "s", kScalarType},
    {                     "v1Sat",                                            "t",                        "obj. pary mokrej (X=0)  [m3/kg]",          "s", kScalarType},
    {                     "v2Sat",                                            "t",                        "obj. pary mokrej (X=1)  [m3/kg]",          "s", kScalarType},
    {                     "s1Sat",                                            "t",                 "entropia pary mokrej (X=0)  [kJ/(kgK)]",          "s", kScalarType},
    {                     "s2Sat",                                            "t",                "entropia  pary mokrej (X=1)  [kJ/(kgK)]",          "s", kScalarType},
    {                    "Cp1Sat",                                            "t",                       "Cp pary mokrej (X=0)  [kJ/(kgK)]",          "s", kScalarType},
    {                    "Cp2Sat",                                            "t",                       "Cp pary mokrej (X=1)  [kJ/(kgK)]",          "s", kScalarType},
    {                  "Visc1Sat",                                            "t",                 "lepkosc dyn. pary mokrej (X=0)  [Pa*s]",          "s", kScalarType},
    {                  "Visc2Sat",                                            "t",                 "lepkosc dyn. pary mokrej (X=1)  [Pa*s]",          "s", kScalarType},
    {                "Lambda1Sat",                                            "t",                    "lambda pary mokrej (X=0)  [W/(K*m)]",          "s", kScalarType},
    {                "Lambda2Sat",                                            "t",                   "lambda pary mokrej (X=1)   [W/(K*m)]",          "s", kScalarType},
    {                      "h_tp",                                          "t,p",      "entalpia w funkcji t,p   h[kJ/kg] t[Cels.] p[MPa]",         "ss", kScalarType},
    {                      "v_tp",                                          "t,p",          "obj. w funkcji t,p   v[m3/kg] t[Cels.] p[MPa]",         "ss", kScalarType},
    {                      "s_tp",                                          "t,p",   "entropia w funkcji t,p   s[kJ/(kgK)] t[Cels.] p[MPa]",         "ss", kScalarType},
    {                        "Cp",                                          "t,p",         "Cp w funkcji t,p   Cp[kJ/(kgK)] t[Cels] p[MPa]",         "ss", kScalarType},
    {                      "Visc",                                          "t,p", "lepkosc dyn. w funkcji t,p   Visc[Pa*s] t[Cels] p[MPa]",         "ss", kScalarType},
    {                    "Lambda",                                          "t,p", "lambda w funkcji t,p   Lambda[W/(K*m)] t[Cels]] p[MPa]",         "ss", kScalarType},
    {                      "t_ps",                                          "p,s",          "t w funkcji p,s   t[Cels.] p[MPa] s[kJ/(kgK)]",         "ss", kScalarType},
    {                      "h_ps",                                          "p,s",          "h w funkcji p,s   h[kJ/kg] p[MPa] s[kJ/(kgK)]",         "ss", kScalarType},
    {                      "v_ps",                                          "p,s",          "v w funkcji p,s   v[m3/kg] p[MPa] s[kJ/(kgK)]",         "ss", kScalarType},
    {                      "x_ps",                                          "p,s",              "x - stopien suchosci   p[MPa] s[kJ/(kgK)]",         "ss", kScalarType},
    {                      "t_ph",                                          "p,h",             "t w funkcji p,h   t[Cels.] p[MPa] h[kJ/kg]",         "ss", kScalarType},
    {                      "s_ph",                                          "p,h",         "s w funkcji p,h    s[kJ/(kgK)] p[MPa] h[kJ/kg]",         "ss", kScalarType},
    {                      "v_ph",                                          "p,h",            "v w funkcji p,h    v[m3/kg] p[MPa] h[kJ/kg]",         "ss", kScalarType},
    {                      "x_ph",                                          "p,h",                 "x - stopien suchosci   p[MPa] h[kJ/kg]",         "ss", kScalarType},
    {                   "Visc_ph",                                          "p,h",                             "Visc [Pas] p[MPa] h[kJ/kg]",         "ss", kScalarType},
    {                      "s_tv",                                          "t,v",        "s w funkcji t,v   s[kJ/(kgK)] t[Cels.] v[m3/kg]",         "ss", kScalarType},
    {                      "h_tv",                                          "t,v",           "h w funkcji t,v   h[kJ/kg] t[Cels.] v[m3/kg]",         "ss", kScalarType},
    {                      "p_tv",                                          "t,v",             "p w funkcji t,v   p[MPa] t[Cels.] v[m3/kg]",         "ss", kScalarType},
    {                   "ViscAir",                                            "t",  "lepkosc kinematyczna powietrza ViscAir[m2/s] t[Cels] ",          "s", kScalarType},
    {                   "ViscGas",                                            "t",      "lepkosc kinematyczna spalin ViscGas[m2/s] t[Cels]",          "s", kScalarType},
    {                 "LambdaAir",                                            "t",  "wsp. przewodzenia powietrza LambdaAir[W/(mK)] t[Cels]",          "s", kScalarType},
    {                 "LambdaGas",                                            "t",     "wsp. przewodzenia spalin LambdaGas[W/(mK)] t[Cels]",          "s", kScalarType},
    {                       "MPr",                                            "r",                "poprawka liczby Prandtla spalin od rH2O",          "s", kScalarType},
    {                   "MLambda",                                          "t,r",                  "poprawka lambdy spalin od temp i rH2O",         "ss", kScalarType},
    {                     "MVisc",                                          "t,r",                "poprawka lepkosci spalin od temp i rH2O",         "ss", kScalarType},
    {                     "PrAir",                                            "t",                              "liczba Prandtla powietrza",          "s", kScalarType},
    {                     "PrGas",                                            "t",                                 "liczba Prandtla spalin",          "s", kScalarType},
    {                     "CpCO2",                                            "t",                "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",          "s", kScalarType},
    {                      "CpN2",                                            "t",                "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",          "s", kScalarType},
    {                      "CpO2",                                            "t",                "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",          "s", kScalarType},
    {                     "CpH2O",                                            "t",                "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",          "s", kScalarType},
    {                     "CpAir",                                            "t",                "Cieplo wlasciwe CP..[kJ/(um3C)] t[Cels]",          "s", kScalarType},
    {                      "HAir",                                           "tg",                                 "h powietrza  - kJ/um3 ",          "s", kScalarType},
    {                     "CpAsh",                                            "t",                 "Cieplo wlasciwe CP..[kJ/(kgC)] t[Cels]",          "s", kScalarType},
    {                     "V0Air",                                         "Fuel",                             "teor. zapotrzebowanie pow.",          "a", kScalarType},
    {                       "VO2",                                       "f,Fuel",                               "O2 w spalinach - um3/kg ",         "sa", kScalarType},
    {                       "VN2",                                       "f,Fuel",                               "N2 w spalinach - um3/kg ",         "sa", kScalarType},
    {                      "VCO2",                                       "f,Fuel",                              "CO2 w spalinach - um3/kg ",         "sa", kScalarType},
    {                      "VH2O",                                       "f,Fuel",                              "H2O w spalinach - um3/kg ",         "sa", kScalarType},
    {                      "VSO2",                                       "f,Fuel",                              "SO2 w spalinach - um3/kg ",         "sa", kScalarType},
    {                      "VGas",                                       "f,Fuel",                              "H2O w spalinach - um3/kg ",         "sa", kScalarType},
    {                      "rCO2",                                       "f,Fuel",                           "rCO2 - udzial w spalinach - ",         "sa", kScalarType},
    {                      "rH2O",                                       "f,Fuel",                           "rH2O - udzial w spalinach - ",         "sa", kScalarType},
    {                       "rO2",                                       "f,Fuel",                            "rO2 - udzial w spalinach - ",         "sa", kScalarType},
    {                       "rN2",                                       "f,Fuel",                             "rN2 - udzialw spalinach - ",         "sa", kScalarType},
    {                      "rSO2",                                       "f,Fuel",                            "rSO2 - udzialw spalinach - ",         "sa", kScalarType},
    {                      "CAsh",                                       "f,Fuel",                             "CAsh w spalinach - um3/kg ",         "sa", kScalarType},
    {                     "CpGas",                                    "tg,f,Fuel",                                 "Cp spalin - kJ/(K*kg) ",        "ssa", kScalarType},
    {                      "HGas",                                    "tg,f,Fuel",                                  "H spalin - kJ/(K*kg) ",        "ssa", kScalarType},
    {                   "FiCross",                            "n,tsp1,tsp2,t1,t2",                          "wsp. korekcji wym. typu cross",      "sssss", kScalarType},
    {                   "dtCross",                            "n,tsp1,tsp2,t1,t2",                             "log.dt dla wym. typu cross",      "sssss", kScalarType},
    {             "dtCounterflow",                              "tsp1,tsp2,t1,t2",                                "log.dt dla przeciwpradu",       "ssss", kScalarType},
    {                  "dtCoflow",                              "tsp1,tsp2,t1,t2",                                  "log.dt dla wspolpradu",       "ssss", kScalarType},
    {                   "EmisGas",                                  "tg,f,s,Fuel",                                   "emisyjnosc spalin - ",       "sssa", kScalarType},
    {                    "Alfa1c",                         "tg,vel,r,dz,s1,s2,z2",                             "wsp. wnikania od spalin - ",    "sssssss", kScalarType},
    {                    "Alfa1s",                         "tg,vel,r,dz,s1,s2,z2",                             "wsp. wnikania od spalin - ",    "sssssss", kScalarType},
    {                 "Alfa1sAir",                         "tair,vel,dz,s1,s2,z2",                          "wsp. wnikania od powietrza - ",     "ssssss", kScalarType},
    {                  "Alfa2Gas",                                  "tg,vel,r,dw",                             "wsp. wnikania od spalin - ",       "ssss", kScalarType},
    {                     "Alfar",                                "tg,tsurf,emis",                          "wsp. promieniowania spalin - ",        "sss", kScalarType},
    {                     "Alfa2",                                   "t,p,vel,dw",            "wsp. konwekcji dla wody - omywanie wzdluzne",       "ssss", kScalarType},
    {                    "Tadiab",                                     "f,Q,Fuel",                       "Temp adiabatyczna spalin - Cels.",        "ssa", kScalarType},
    {                "FindtKpBis",           "tg, f, Q, Bo, Fkp, s, Psi, M, Fuel",                "Temp spalin na wylocie z komory - Cels.",
     "ssssssssa", kScalarType                                                                                                                                         },
    {                    "tKpBis",           "tg, f, Q, Bo, Fkp, s, Psi, M, Fuel",                "Temp spalin na wylocie z komory - Cels.",
     "ssssssssa", kScalarType                                                                                                                                         },
    {                     "kLUVO", "tair, tg, fair, f, B, Psi, deff, A, FL, Fuel",                                  "Wsp. przenikania LUVO", "sssssssssa",
     kScalarType                                                                                                                                                      },
    {                    "XBspec",                                         "Fuel",                               "Sklad biomasy - kmol/kg ",          "a",  kArrayType},
    {                    "V0AirC",                                         "Fuel",       "Zapotrzebowanie na powietrze dla wegla - um3/kg ",          "a", kScalarType},
    {                      "VspC",                                       "Fuel,f",                         "Sklad spalin z wegla - um3/kg ",         "as",  kArrayType},
    {                     "VtspC",                                       "Fuel,f",               "Calkowita ilosc spalin z wegla - um3/kg ",         "as", kScalarType},
    {                     "CpspC",                                    "Fuel,tg,f",             "pojemnosc cieplna spalin z wegla - um3/kg ",        "ass", kScalarType},
    {                      "HspC",                                    "Fuel,tg,f",              "entalpia cieplna spalin z wegla - um3/kg ",        "ass", kScalarType},
    {                    "V0AirG",                                         "Fuel",       "Zapotrzebowanie na powietrze dla gazu - um3/um3 ",          "a", kScalarType},
    {                      "VspG",                                       "Fuel,f",                         "Sklad spalin z gazu - um3/um3 ",         "as",  kArrayType},
    {                     "VtspG",                                       "Fuel,f",               "Calkowita ilosc spalin z gazu - um3/um3 ",         "as", kScalarType},
    {                     "CpspG",                                    "Fuel,tg,f",             "pojemnosc cieplna spalin z gazu - um3/um3 ",        "ass", kScalarType},
    {                      "HspG",                                    "Fuel,tg,f",              "entalpia cieplna spalin z gazu - um3/um3 ",        "ass", kScalarType},
    {                    "V0AirB",                                         "Fuel",     "Zapotrzebowanie na powietrze dla biomasy - um3/kg ",          "a", kScalarType},
    {                      "VspB",                                   "Fuel, r, f",                      "Sklad spalin z biomasy - kmol/kg ",        "ass",  kArrayType},
    {                     "VtspB",                                     "Fuel,r,f",               "Calkowita ilosc spalin z gazu - um3/um3 ",        "ass", kScalarType},
    {                     "CpspB",                                  "Fuel,tg,r,f",             "pojemnosc cieplna spalin z gazu - um3/um3 ",       "asss", kScalarType},
    {                      "HspB",                                  "Fuel,tg,r,f",              "entalpia cieplna spalin z gazu - um3/um3 ",       "asss", kScalarType},
    {                       "QwB",                                     "Fuel,r,f",           "wartosc opalowa biomasy i produktow - kJ/kg ",        "ass", kScalarType},
    {             "DragColebrook",                                   "Re, d, eps",                                          "DragColebrook",        "sss", kScalarType},
    {                    "cFrict",                             "w,d,eps,rho,visc",                                        "Friction factor",      "sssss", kScalarType},
    {                   "cFrict1",                                    "G,d,eps,p",                                        "Friction factor",       "ssss", kScalarType},
    {                   "cFrict2",                                    "w,d,eps,p",                                        "Friction factor",       "ssss", kScalarType},
    {               "volFraction",                                         "x, p",                                    "volumetric fraction",         "ss", kScalarType},
    {         "voidFraction_Thom",                                         "x, p",                                   "void fraction (Thom)",         "ss", kScalarType},
    {          "voidFraction_VDI",                                  "G,d,eps,p,x",                                    "void fraction (VDI)",      "sssss", kScalarType},
    {         "MultiplierTP_Thom",                                         "x, p",                             "Friction Multiplier (Thom)",         "ss", kScalarType},
    {        "MultiplierTP_Awada",                              "G, d, eps, x, p",                            "Friction Multiplier (Awada)",      "sssss", kScalarType},
    {      "MultiplierTP_Friedel",                              "G, d, eps, x, p",                          "Friction Multiplier (Friedel)",      "sssss",
     kScalarType                                                                                                                                                      },
    {          "MultiplierTP_VDI",                                   "G, d, p, x",                                       "MultiplierTP_VDI",       "ssss", kScalarType},
    {"PressureDropFrictionTP_VDI",                              "G, d, eps, p, x",                             "PressureDropFrictionTP_VDI",      "sssss",
     kScalarType                                                                                                                                                      },
    {              "TwoPhaseDrop",               "Dw, P1, i1, n, d, l, H, ksi, Q",                                           "TwoPhaseDrop",  "sssssssss", kScalarType},
};

// Derived from the table, so the loops follow when a row is added or removed. The literal totals
// 104 and 108 and the indices 25 and 26 in the tests below do not follow and have to be updated by
// hand.
constexpr std::size_t kCatalogueSize = sizeof kCatalogue / sizeof kCatalogue[0];

// Functions the legacy edition does not publish, and the one description it words otherwise.
bool absentFromLegacy(const std::string& name) {
    // Taking a std::string makes these comparisons by text, where two const char pointers would
    // compare addresses. The match is exact, so VSO2 and rSO2 each need their own term. The four
    // rows sit at indices 53, 57, 58 and 59 of kCatalogue. The answer matters only when the legacy
    // edition is loaded, so callers combine it with that flag.
    return name == "VSO2" || name == "rO2" || name == "rN2" || name == "rSO2";
}
// Differs from the rCO2 row of kCatalogue by a single blank: "udzialw" here, "udzial w" there.
// Both end in a blank, which the comparison also sees, so neither text may be tidied up.
constexpr const char kLegacyCO2FractionDescription[] = "rCO2 - udzialw spalinach - ";

// Finds the row for a registered name by linear search and also reports its index through
// position, which the caller uses to check the order. The returned pointer refers into kCatalogue
// and stays valid for the whole run; the caller does not own it.
const Entry* published(const std::string& name, std::size_t& position) {
    // The out-parameter itself is the loop counter, so it already holds the row's index when the
    // match returns. For "tSat" it stops at 1. Whatever value the caller passed in is overwritten.
    for (position = 0; position < kCatalogueSize; ++position)
        if (name == kCatalogue[position].name)
            return &kCatalogue[position];
    // After a miss position equals kCatalogueSize, one past the last row, so it must not be used
    // as an index. Callers have to test the pointer first.
    return nullptr;
}

// Goes from each registered record to its published row and compares every field. It cannot notice
// a record that was never registered, because gaps in the positions are accepted; the next test
// covers that direction. With no records at all the loop would not run and this test would pass,
// leaving the total in the next test to fail.
TEST(Catalogue, EveryRegisteredRecordIsPublishedAndInOrder) {
    // Read once, so that all records in the loop are judged against the same edition.
    const bool legacy = legacyEditionLoaded();
    // Catalogue index of the record handled before this one. Its starting value is not compared,
    // since the order check lets i == 0 through.
    std::size_t previous = 0;
    // The index i follows the host's registration order, which is the order being tested, and not
    // the order of the underlying record table; the last test shows that the two differ.
    for (int i = 0; i < subhostFunctionCount(); ++i) {
        const FunctionRecord* r = subhostFunction(i);
        // Adds the function name to any failure reported in this pass. Without it a mismatch in,
        // say, returnType would not tell which record it belongs to.
        SCOPED_TRACE(r->name);
        // Fresh in each pass and filled by published(); it is compared with previous once the row
        // is known to exist.
        std::size_t position = 0;
        const Entry* e = published(r->name, position);
        // Has to be an ASSERT: e is dereferenced below, and an EXPECT would carry on with a null
        // pointer. It leaves the test at the first unknown name, so later records are not examined
        // in that run.
        ASSERT_NE(e, nullptr) << "not in the catalogue";
        // Strictly greater, so a name registered twice fails as well: its second position equals
        // the first. Gaps are allowed, which the legacy edition needs, as its VH2O at 52 is
        // followed by VGas at 54. The first record is exempt because position 0 is not greater
        // than the initial 0.
        EXPECT_TRUE(i == 0 || position > previous) << "out of order";
        // Updated even after a failed check, so one swap gives one message. Positions 24, 26, 25,
        // 27 fail at 25 and pass again at 27.
        previous = position;
        // The lookup above succeeds for these names in both editions, since kCatalogue lists them
        // for the current one. This line is what rejects them when the legacy edition registers
        // them.
        EXPECT_FALSE(legacy && absentFromLegacy(r->name)) << "the legacy edition lacks it";
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(r->parameters, e->parameters);
        // Both conditions are needed: rCO2 has the table's wording in the current edition, and the
        // other legacy records keep the table's wording too.
        const bool legacyWording = legacy && std::strcmp(r->name, "rCO2") == 0;
        // The table supplies the expected text except for that one legacy record. The comparison
        // runs to the terminating zero, so a lost trailing blank is reported as a mismatch.
        EXPECT_STREQ(r->description,
                     legacyWording ? kLegacyCO2FractionDescription : e->description);
        // An EXPECT, so that a wrong result type does not hide the argument checks that follow.
        EXPECT_EQ(r->returnType, e->returnType);
        // An ASSERT because the loop below indexes both argTypes sequences with a single counter.
        // If the record claimed more arguments than the row has letters, the loop would read past
        // the end of the string.
        ASSERT_EQ(r->argCount, std::strlen(e->argTypes));
        // Translates the row's letter into the host constant before comparing: for VO2, "sa"
        // expects kScalarType at 0 and kArrayType at 1. A letter other than 'a' counts as scalar,
        // so a typing slip in the table is not rejected as such. The trailing index names the
        // argument in a failure message.
        for (std::uint32_t a = 0; a < r->argCount; ++a)
            EXPECT_EQ(r->argTypes[a], e->argTypes[a] == 'a' ? kArrayType : kScalarType) << a;
    }
}

// Walks the registered records and the catalogue side by side and expects the same name at each
// step, so an omitted, added or swapped record shows up. The previous test compares the remaining
// fields; here names and the total are enough.
TEST(Catalogue, EachEditionRegistersItsWholeCatalogue) {
    const bool legacy = legacyEditionLoaded();
    // Catalogue index, kept apart from i because it runs ahead in the legacy edition: by one after
    // VSO2, and by four after the three fractions, so record 103 meets row 107.
    std::size_t next = 0;
    // Both counters advance together, and the body may push next further. After a record is left
    // out, the later names no longer line up: without h1Sat, h2Sat would meet the h1Sat row, and
    // the mismatches would go on from there.
    for (int i = 0; i < subhostFunctionCount(); ++i, ++next) {
        // A loop rather than an if, because rO2, rN2 and rSO2 are adjacent and have to be skipped
        // in one go to get from rH2O at 56 to CAsh at 60. The bound is tested before the name is
        // read, so the skip cannot run off the table.
        while (legacy && next < kCatalogueSize && absentFromLegacy(kCatalogue[next].name))
            ++next;
        // Stops the test when there are more records than rows left, for example at a 109th record
        // in the current edition. Without it the next line would read beyond kCatalogue.
        ASSERT_LT(next, kCatalogueSize);
        // The message counts from one while i counts from zero, so pSat is reported as position 1.
        EXPECT_STREQ(subhostFunction(i)->name, kCatalogue[next].name) << "position " << i + 1;
    }
    // Catches a shortfall at the end, which the loop cannot see: if only TwoPhaseDrop were absent,
    // every name compared would still match. The legacy total is 108 less the four names in
    // absentFromLegacy(). Both totals are literals, so removing a row and its record together
    // still fails until they are changed on purpose.
    EXPECT_EQ(subhostFunctionCount(), legacy ? 104 : 108);
}

// Pins down one pair whose registration order is the reverse of its storage order. The checks
// compare record addresses, so they rely on subhostFind() and subhostFunction() handing out
// pointers to the same records and not to copies.
TEST(Catalogue, TheHostReceivesSphBeforeVph) {
    // Looked up by name, so these pointers do not depend on the order in which the host receives
    // the functions.
    const FunctionRecord* s = subhostFind("s_ph");
    const FunctionRecord* v = subhostFind("v_ph");
    // Both lookups have to succeed before the address comparison at the end, which says something
    // about order only when both pointers refer to elements of one table.
    ASSERT_NE(s, nullptr);
    ASSERT_NE(v, nullptr);
    // Zero-based registration index, matching the s_ph row of kCatalogue. It is the same in both
    // editions, because the first row the legacy edition drops, VSO2, comes later, at 53.
    EXPECT_EQ(subhostFunction(25), s);
    EXPECT_EQ(subhostFunction(26), v);
    // A lower address means an earlier element of the same array. Sorting the table into host
    // order would fail here even though the host would see no change, and code that treats a
    // registration index as a table index would mix up these two functions.
    EXPECT_LT(v, s) << "the record table itself keeps v_ph before s_ph";
}

} // namespace
} // namespace boilerfn::test
