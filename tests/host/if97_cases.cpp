// The IF97 edition's water and steam functions through the substitute host: values of
// IAPWS-IF97 and of the IAPWS 2008 and 2011 transport formulations from python3-iapws (the
// table that tests/reference/if97_values.py prints), and the edges where the edition differs
// from the current one: no saturated state between IF97's critical point (373.946 °C,
// 22.064 MPa) and the host's checked bounds (374.12 °C, 22.115 MPa), where the functions give
// NaN with status 0. Then the functions of the other fields that take water and steam inside:
// their values from python3-iapws's properties, in the correlation or in the library's own
// function that takes the properties as arguments (cFrict).
#include "tests/host/host_call.hpp"
#include "tests/host/host_cases.hpp"

namespace boilerfn::test {
namespace {

// Gives each row a function, its arguments and the expected result, and leaves the edition to the
// loop at the end. The values have ten significant digits with trailing zeros dropped, so rounding
// shifts them by at most 5e-10 of their size and stays inside the default tolerance of 1e-9:
// pSat(300) may differ from 8.58770833 by about 8.6e-9. A value added with fewer digits needs a
// wider tolerance of its own.
std::vector<HostCase> if97Cases() {
    // Rows of one state can be derived from each other. At 100 °C, v = 1.0 lies between v1Sat =
    // 0.001043 and v2Sat = 1.671861, so p_tv gives pSat(100); the dryness is 0.998957 / 1.670817 =
    // 0.597885 and h_tv is 419.099 + 0.597885 · 2256.473 = 1768.210. Likewise t_ph(1.0, 2000.0)
    // and t_ps(1.0, 4.0) agree, as both states are wet at 1 MPa. A dryness outside 0 to 1 is
    // intended: x_ph(10.0, 1000.0) = -0.30955 is subcooled liquid, x_ph(13.5, 3438.0) = 1.71593
    // superheated steam.
    std::vector<HostCase> cases = {
        {      "pSat",          {0.01},     value(0.000611657)},
        {      "pSat",         {100.0},    value(0.1014179779)},
        {      "pSat",         {300.0},      value(8.58770833)},
        {      "pSat",         {373.9},     value(22.05167331)},
        {      "tSat",      {0.000612},   value(0.01771521369)},
        {      "tSat",      {0.101325},         value(99.9743)},
        {      "tSat",          {10.0},      value(310.999488)},
        {      "tSat",          {22.0},     value(373.7065652)},
        {     "h1Sat",          {20.0},     value(83.91989629)},
        {     "h2Sat",          {20.0},     value(2537.469456)},
        {     "v1Sat",          {20.0},   value(0.00100184258)},
        {     "v2Sat",          {20.0},      value(57.7614828)},
        {     "s1Sat",          {20.0},    value(0.2965031278)},
        {     "s2Sat",          {20.0},     value(8.666124149)},
        {    "Cp1Sat",          {20.0},     value(4.185102491)},
        {    "Cp2Sat",          {20.0},     value(1.905741629)},
        {  "Visc1Sat",          {20.0},  value(0.001001627328)},
        {  "Visc2Sat",          {20.0}, value(9.544060099e-06)},
        {"Lambda1Sat",          {20.0},     value(0.597952753)},
        {"Lambda2Sat",          {20.0},   value(0.01808708636)},
        {     "h1Sat",         {100.0},      value(419.099155)},
        {     "h2Sat",         {100.0},     value(2675.572029)},
        {     "v1Sat",         {100.0},  value(0.001043455457)},
        {     "v2Sat",         {100.0},     value(1.671860601)},
        {     "s1Sat",         {100.0},     value(1.307014328)},
        {     "s2Sat",         {100.0},     value(7.354077051)},
        {    "Cp1Sat",         {100.0},     value(4.216645119)},
        {    "Cp2Sat",         {100.0},     value(2.077491868)},
        {  "Visc1Sat",         {100.0}, value(0.0002815850194)},
        {  "Visc2Sat",         {100.0}, value(1.223215812e-05)},
        {"Lambda1Sat",         {100.0},    value(0.6772168438)},
        {"Lambda2Sat",         {100.0},   value(0.02457022412)},
        {     "h1Sat",         {200.0},     value(852.3930681)},
        {     "h2Sat",         {200.0},     value(2792.061564)},
        {     "v1Sat",         {200.0},  value(0.001156513883)},
        {     "v2Sat",         {200.0},    value(0.1272223214)},
        {     "s1Sat",         {200.0},     value(2.330800706)},
        {     "s2Sat",         {200.0},     value(6.430296772)},
        {    "Cp1Sat",         {200.0},     value(4.494010557)},
        {    "Cp2Sat",         {200.0},     value(2.990022323)},
        {  "Visc1Sat",         {200.0}, value(0.0001345872807)},
        {  "Visc2Sat",         {200.0},  value(1.56663057e-05)},
        {"Lambda1Sat",         {200.0},    value(0.6600265134)},
        {"Lambda2Sat",         {200.0},   value(0.03842580697)},
        {     "h1Sat",         {300.0},     value(1344.771339)},
        {     "h2Sat",         {300.0},     value(2749.573743)},
        {     "v1Sat",         {300.0},  value(0.001404222962)},
        {     "v2Sat",         {300.0},   value(0.02166306475)},
        {     "s1Sat",         {300.0},      value(3.25474055)},
        {     "s2Sat",         {300.0},     value(5.705763617)},
        {    "Cp1Sat",         {300.0},     value(5.751523266)},
        {    "Cp2Sat",         {300.0},     value(6.223086806)},
        {  "Visc1Sat",         {300.0},  value(8.58556984e-05)},
        {  "Visc2Sat",         {300.0}, value(1.957968829e-05)},
        {"Lambda1Sat",         {300.0},    value(0.5526480427)},
        {"Lambda2Sat",         {300.0},   value(0.07089628511)},
        {     "h1Sat",         {350.0},     value(1670.858218)},
        {     "h2Sat",         {350.0},     value(2563.592004)},
        {     "v1Sat",         {350.0},  value(0.001740070552)},
        {     "v2Sat",         {350.0},  value(0.008800931932)},
        {     "s1Sat",         {350.0},      value(3.77828134)},
        {     "s2Sat",         {350.0},     value(5.210887825)},
        {    "Cp1Sat",         {350.0},     value(10.10197666)},
        {    "Cp2Sat",         {350.0},     value(16.64147957)},
        {  "Visc1Sat",         {350.0}, value(6.579682342e-05)},
        {  "Visc2Sat",         {350.0}, value(2.373965566e-05)},
        {"Lambda1Sat",         {350.0},     value(0.460458999)},
        {"Lambda2Sat",         {350.0},    value(0.1411810005)},
        {     "h1Sat",         {370.0},     value(1892.643268)},
        {     "h2Sat",         {370.0},     value(2333.501208)},
        {     "v1Sat",         {370.0},  value(0.002222091856)},
        {     "v2Sat",         {370.0},  value(0.004946195233)},
        {     "s1Sat",         {370.0},     value(4.114154881)},
        {     "s2Sat",         {370.0},     value(4.799620818)},
        {    "Cp1Sat",         {370.0},     value(47.09550072)},
        {    "Cp2Sat",         {370.0},     value(93.40142504)},
        {  "Visc1Sat",         {370.0},  value(5.19018411e-05)},
        {  "Visc2Sat",         {370.0},  value(2.95964671e-05)},
        {"Lambda1Sat",         {370.0},     value(0.447047485)},
        {"Lambda2Sat",         {370.0},    value(0.3450072369)},
        {      "h_tp",  {20, 0.101325},     value(84.01305815)},
        {      "v_tp",  {20, 0.101325},  value(0.001001797131)},
        {      "s_tp",  {20, 0.101325},    value(0.2964826466)},
        {        "Cp",  {20, 0.101325},     value(4.184794095)},
        {      "Visc",  {20, 0.101325},  value(0.001001596855)},
        {    "Lambda",  {20, 0.101325},    value(0.5980109949)},
        {      "h_tp",        {100, 1},     value(419.7741519)},
        {      "v_tp",        {100, 1},  value(0.001042997579)},
        {      "s_tp",        {100, 1},     value(1.306311051)},
        {        "Cp",        {100, 1},     value(4.214577262)},
        {      "Visc",        {100, 1},  value(0.000281827686)},
        {    "Lambda",        {100, 1},    value(0.6777266839)},
        {      "h_tp",       {300, 10},     value(1343.096609)},
        {      "v_tp",       {300, 10},  value(0.001398035226)},
        {      "s_tp",       {300, 10},     value(3.248366133)},
        {        "Cp",       {300, 10},     value(5.681631986)},
        {      "Visc",       {300, 10}, value(8.643358792e-05)},
        {    "Lambda",       {300, 10},    value(0.5550650062)},
        {      "h_tp",     {540, 13.5},     value(3439.642893)},
        {      "v_tp",     {540, 13.5},   value(0.02533068092)},
        {      "s_tp",     {540, 13.5},     value(6.553985595)},
        {        "Cp",     {540, 13.5},     value(2.667610099)},
        {      "Visc",     {540, 13.5}, value(3.091730985e-05)},
        {    "Lambda",     {540, 13.5},   value(0.08382975687)},
        {      "h_tp",       {360, 25},     value(1698.635011)},
        {      "v_tp",       {360, 25},   value(0.00169694608)},
        {      "s_tp",       {360, 25},     value(3.799336288)},
        {        "Cp",       {360, 25},     value(8.094364625)},
        {      "Visc",       {360, 25}, value(6.808507749e-05)},
        {    "Lambda",       {360, 25},    value(0.4639137426)},
        {      "h_tp",       {700, 50},     value(3614.760532)},
        {      "v_tp",       {700, 50},  value(0.007717569599)},
        {      "s_tp",       {700, 50},     value(6.217999325)},
        {        "Cp",       {700, 50},     value(3.288062316)},
        {      "Visc",       {700, 50}, value(4.145195911e-05)},
        {    "Lambda",       {700, 50},    value(0.1479533599)},
        {      "t_ph",  {13.5, 3438.0},     value(539.3843064)},
        {      "v_ph",  {13.5, 3438.0},    value(0.0253032737)},
        {      "s_ph",  {13.5, 3438.0},     value(6.551964424)},
        {      "x_ph",  {13.5, 3438.0},     value(1.715930406)},
        {   "Visc_ph",  {13.5, 3438.0},   value(3.0891712e-05)},
        {      "t_ph",   {1.0, 2000.0},     value(179.8856324)},
        {      "v_ph",   {1.0, 2000.0},    value(0.1198087808)},
        {      "s_ph",   {1.0, 2000.0},     value(4.869611588)},
        {      "x_ph",   {1.0, 2000.0},    value(0.6142248896)},
        {   "Visc_ph",   {1.0, 2000.0}, value(6.725523643e-05)},
        {      "t_ph",  {10.0, 1000.0},     value(231.7874913)},
        {      "v_ph",  {10.0, 1000.0},  value(0.001202673283)},
        {      "s_ph",  {10.0, 1000.0},     value(2.612341809)},
        {      "x_ph",  {10.0, 1000.0},   value(-0.3095521649)},
        {   "Visc_ph",  {10.0, 1000.0}, value(0.0001171351385)},
        {      "t_ph",  {20.0, 1800.0},     value(364.3743034)},
        {      "v_ph",  {20.0, 1800.0},  value(0.001962469535)},
        {      "s_ph",  {20.0, 1800.0},      value(3.97292033)},
        {      "x_ph",  {20.0, 1800.0},  value(-0.04638241714)},
        {   "Visc_ph",  {20.0, 1800.0}, value(5.833905074e-05)},
        {      "t_ps",     {10.0, 6.0},     value(358.7605958)},
        {      "h_ps",     {10.0, 6.0},       value(2957.9692)},
        {      "v_ps",     {10.0, 6.0},    value(0.0232207333)},
        {      "x_ps",     {10.0, 6.0},     value(1.170291836)},
        {      "t_ps",      {1.0, 4.0},     value(179.8856324)},
        {      "h_ps",      {1.0, 4.0},     value(1606.036496)},
        {      "v_ps",      {1.0, 4.0},   value(0.08202041104)},
        {      "x_ps",      {1.0, 4.0},    value(0.4186548301)},
        {      "t_ps",     {13.5, 6.5},     value(523.8361585)},
        {      "h_ps",     {13.5, 6.5},     value(3396.183453)},
        {      "v_ps",     {13.5, 6.5},   value(0.02460357166)},
        {      "x_ps",     {13.5, 6.5},     value(1.605206957)},
        {      "t_ps",     {20.0, 4.0},      value(365.295449)},
        {      "h_ps",     {20.0, 4.0},     value(1817.276783)},
        {      "v_ps",     {20.0, 4.0},  value(0.002009843004)},
        {      "x_ps",     {20.0, 4.0},  value(-0.01681926384)},
        {      "p_tv",   {300.0, 0.05},      value(4.60543386)},
        {      "h_tv",   {300.0, 0.05},     value(2940.290835)},
        {      "s_tv",   {300.0, 0.05},     value(6.269272022)},
        {      "p_tv",    {100.0, 1.0},    value(0.1014179779)},
        {      "h_tv",    {100.0, 1.0},     value(1768.210487)},
        {      "s_tv",    {100.0, 1.0},     value(4.922462552)},
        {      "p_tv",  {540.0, 0.025},     value(13.66167277)},
        {      "h_tv",  {540.0, 0.025},     value(3437.886821)},
        {      "s_tv",  {540.0, 0.025},     value(6.546822689)},
        {      "p_tv", {360.0, 0.0017},      value(24.8253485)},
        {      "h_tv", {360.0, 0.0017},     value(1699.650284)},
        {      "s_tv", {360.0, 0.0017},     value(3.801408329)},
 // Between IF97's critical point and the host's bounds: no saturated state.
        {      "pSat",         {374.0},            undefined()},
        {      "tSat",          {22.1},            undefined()},
        {     "h1Sat",         {374.0},            undefined()},
        {     "h2Sat",        {374.12},            undefined()},
        {     "v1Sat",       {373.947},            undefined()},
        {    "Cp2Sat",         {374.0},            undefined()},
        {  "Visc1Sat",         {374.0},            undefined()},
        {"Lambda2Sat",         {374.0},            undefined()},
        {      "x_ph",  {22.1, 2000.0},            undefined()},
 // At and above 22.12 MPa the dryness is the marker -999, as in the current edition.
        {      "x_ph", {22.12, 2000.0},        exactly(-999.0)},
        {      "x_ps",     {30.0, 4.0},        exactly(-999.0)},
 // The range checks are those of the current edition.
        {      "h_tp",   {900.0, 13.5},               error(3)},
        {     "h1Sat",        {374.13},               error(1)},
        {  "Visc1Sat",        {374.01},               error(1)},
        {      "tSat",        {22.116},               error(2)},
    };
    // The rows above leave the edition at its default, both. Unmarked, they would hold the current
    // and legacy editions to IF97's numbers, while the IF97 edition would skip the status 0 rows
    // of functions that rest on steam, because HostCaseTest takes such values for the current
    // edition's. The reference matters: a loop over copies would leave the table unmarked.
    for (HostCase& c : cases)
        c.only = Only::if97;
    return cases;
}

// GoogleTest calls if97Cases() and copies the rows while InitGoogleTest registers the tests,
// before main loads an edition. The table therefore cannot depend on the loaded edition: its rows
// are registered in each run, and HostCaseTest skips them in its body where they do not apply.
// Names follow the row index, as in If97/HostCaseTest.MatchesExpected/pSat_0, so a row inserted in
// the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(If97, HostCaseTest, testing::ValuesIn(if97Cases()), hostCaseName);

// The functions that take water and steam inside, where their correlation is a closed
// formula: python3-iapws's properties composed with the published correlation (the lines of
// if97_values.py that follow the water and steam functions). The VDI void fraction is the
// homogeneous one in its homogeneous regime.
std::vector<HostCase> if97CorrelationCases() {
    // Two numbers in braces are two real arguments, not one complex one, as the vector's
    // initializer-list constructor is preferred. MultiplierTP_Friedel ends in x, p but
    // voidFraction_VDI in p, x, so 1.0, 0.99 there is 1 MPa and x = 0.99. The homogeneous fraction
    // is x·v″ / (x·v″ + (1 − x)·v′). At 1 MPa, with v′ = 0.00112723 and v″ = 0.194349, x = 0.05
    // gives 0.90074, the first row, and x = 0.99 gives 0.999941, the first row of
    // voidFraction_VDI.
    std::vector<HostCase> cases = {
        {         "volFraction",                          {0.05, 1.0}, value(0.9007377953)},
        {   "voidFraction_Thom",                          {0.05, 1.0}, value(0.7727124395)},
        {   "MultiplierTP_Thom",                          {0.05, 1.0},  value(4.179727204)},
        {"MultiplierTP_Friedel",    {1000.0, 0.05, 0.0001, 0.05, 1.0},  value(12.62523774)},
        {         "volFraction",                          {0.3, 10.0}, value(0.8417848571)},
        {   "voidFraction_Thom",                          {0.3, 10.0}, value(0.7582082327)},
        {   "MultiplierTP_Thom",                          {0.3, 10.0},  value(2.895053077)},
        {"MultiplierTP_Friedel",    {1000.0, 0.05, 0.0001, 0.3, 10.0},  value(5.763358978)},
        {         "volFraction",                          {0.8, 18.0}, value(0.9422163606)},
        {   "voidFraction_Thom",                          {0.8, 18.0}, value(0.9222167269)},
        {   "MultiplierTP_Thom",                          {0.8, 18.0},  value(2.571246901)},
        {"MultiplierTP_Friedel",    {1000.0, 0.05, 0.0001, 0.8, 18.0},  value(4.801417935)},
        {    "voidFraction_VDI",    {1000.0, 0.05, 0.0001, 1.0, 0.99},  value(0.999941417)},
        {    "voidFraction_VDI", {1000.0, 0.05, 0.0001, 10.0, 0.9995},  value(0.999959706)},
        {               "Alfa2",             {250.0, 10.0, 1.5, 0.04},  value(11034.08237)},
        {               "Alfa2",             {300.0, 20.0, 2.0, 0.02},  value(15758.52194)},
        {               "Alfa2",            {480.0, 13.5, 15.0, 0.03},  value(2920.775381)},
        {               "Alfa2",             {540.0, 5.0, 20.0, 0.03},  value(1252.946615)},
    };
    // The same call can stand in another table with another value: kTwoPhaseCases wants
    // 0.841575053 from volFraction(0.3, 10.0), this table 0.8417848571. They differ by 2.5e-4 of
    // the value, far beyond the tolerance of 1e-9, so this mark has to keep these rows out of the
    // other editions.
    for (HostCase& c : cases)
        c.only = Only::if97;
    return cases;
}

// The prefix must differ from If97 above, since both instantiate the same suite and GoogleTest
// builds its names from the prefix. The index starts again at 0 here, so the first row is
// volFraction_0.
INSTANTIATE_TEST_SUITE_P(If97Correlations, HostCaseTest, testing::ValuesIn(if97CorrelationCases()),
                         hostCaseName);

// The saturated liquid at p by python3-iapws (the last lines of if97_values.py).
struct SaturatedLiquid {
    double p;   // MPa
    // Also turns G into a velocity for cFrict, as G / rho.
    double rho; // kg/m³
    double mu;  // Pa·s
};
// These are inputs rather than expected results, so they carry a double's full precision: cut to
// ten digits, they could be off by 5e-10, half of what the comparison below allows. The pressures
// are those of the first rows in if97CorrelationCases. A pressure added here must stay below
// IF97's critical 22.064 MPa, since above it there is no saturated liquid.
constexpr SaturatedLiquid kSaturatedLiquid[] = {
    { 1.0,  887.127451674779, 0.00015048492650911215},
    {10.0, 688.4113330921654,  8.171623783882482e-05},
    {18.0, 543.6278889717797,  6.212089908960146e-05},
};

// cFrict1 and cFrict2 are the Colebrook coefficient of the saturated liquid at p: cFrict, which
// takes no water and steam inside and solves the Colebrook equation as they do, gives their
// values on IF97's ρ′ and μ′.
TEST(If97SaturatedFriction, IsTheColebrookCoefficientOfIf97SaturatedLiquid) {
    // A plain TEST has no HostCase and so no edition mark; it has to ask for itself. In another
    // edition cFrict1 and cFrict2 would use that edition's ρ′ and μ′, which need not match the
    // table to 1e-9. These calls also bypass logCase, so they do not appear in the case log.
    if (!if97EditionLoaded())
        GTEST_SKIP() << "not in this edition";
    // A failed ASSERT leaves only this lambda, not the test, so the remaining pairs are still
    // compared. It also requires the lambda to return void.
    const auto expectSame = [](const HostOutcome& got, const HostOutcome& want) {
        // Both statuses come before the values. For a name that is not registered callHost returns
        // status -1 and a scalar no routine has written, so without these lines two missing
        // functions would be compared by their default scalars. That is also why found needs no
        // check of its own.
        ASSERT_EQ(got.status, 0);
        ASSERT_EQ(want.status, 0);
        // The bound is relative and takes no absolute value, so it relies on a positive
        // coefficient: 0.02 allows a difference of 2e-11. A NaN on either side fails, as no
        // comparison with NaN holds.
        EXPECT_NEAR(got.scalar.re, want.scalar.re, 1e-9 * want.scalar.re);
    };
    constexpr double G = 1000.0, w = 1.5, d = 0.05, eps = 0.0001;
    for (const SaturatedLiquid& s : kSaturatedLiquid) {
        // The six comparisons share the lines inside expectSame, so a failure there would not tell
        // the state; the trace adds its pressure to the message until the loop body ends.
        SCOPED_TRACE(s.p);
        // cFrict takes a velocity where cFrict1 takes G, hence the division: at 1 MPa 1000 /
        // 887.127 = 1.12723, at 18 MPa 1000 / 543.628 = 1.83949. In the usual Reynolds number
        // w·d·ρ/μ the density then cancels, leaving G·d/μ, about 332000 at 1 MPa, so this pair
        // depends on the viscosity. Comparing with cFrict rather than with an exact root matters
        // because the solver's loose stop can leave its result further from the root than 1e-9.
        expectSame(callHost("cFrict1", {G, d, eps, s.p}),
                   callHost("cFrict", {G / s.rho, d, eps, s.rho, s.mu}));
        // Here w goes to both functions unchanged, so the density no longer cancels: at 1 MPa the
        // Reynolds number is 1.5 · 0.05 · 887.127 / 0.000150485, about 442000. This pair therefore
        // notices a wrong saturated density, which the pair above would let through.
        expectSame(callHost("cFrict2", {w, d, eps, s.p}),
                   callHost("cFrict", {w, d, eps, s.rho, s.mu}));
    }
}

} // namespace
} // namespace boilerfn::test
