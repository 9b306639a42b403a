// Coal, fuel-gas and biomass functions on composition rows without a count element, with
// row-vector results. The same in both editions.
#include "tests/host/host_cases.hpp"
#include "tests/reference/combustion.hpp"

#include "subhost/subhost.h"
#include "tests/tolerance.hpp"

namespace boilerfn::test {
namespace {

// Reference values carrying nine significant digits.
Expected nineDigits(double x) {
    return value(x, tolerance::kNineDigits);
}
Expected nineDigitRow(std::vector<double> xs) {
    return rowOf(std::move(xs), tolerance::kNineDigits);
}

const std::vector<double> kCoal = {0.10, 0.20, 0.56, 0.04, 0.08, 0.01, 0.01, 0.9};
const std::vector<double> kGas = {0, 0.95, 0, 0.02, 0, 0.01, 0, 0.015, 0, 0.005, 0};
const std::vector<double> kWood = {0.20, 0.01, 0.50, 0.06, 0.44, 0.82};

HostArg coal() {
    return HostArg::row(kCoal);
}
HostArg gas() {
    return HostArg::row(kGas);
}
HostArg wood() {
    return HostArg::row(kWood);
}

// The row without its last column, and with two more columns than the layout.
HostArg shortened(std::vector<double> row) {
    row.pop_back();
    return HostArg::row(row);
}
HostArg lengthened(std::vector<double> row) {
    row.insert(row.end(), {0.7, 0.3});
    return HostArg::row(row);
}

const std::vector<double> kCoalFluegas = {0.6801591205, 1.0519575, 0.243824175, 5.51145995};
const reference::GasFluegas& kGasRef = reference::kNaturalGasAt1_2;
const std::vector<double> kGasFluegas = {kGasRef.h2o, kGasRef.co2, kGasRef.o2, kGasRef.n2};
const std::vector<double> kWoodSpecies = {0.0111111111, 0.000658333333, 0.0204083333, 0.0237,
                                          0.01185};
const std::vector<double> kWoodProducts = {0.779768889, 0.737333333, 0, 0,
                                           0.151890667, 3.44943704,  0};
// Too little oxygen: hydrogen burns first, then the volatile CO; the char gets what is left.
const std::vector<double> kWoodProductsHalfAir = {0.779768889, 0.24332,    0.228573333, 0,
                                                  0,           1.43726543, 0.1422};
const std::vector<double> kWoodProductsTenthAir = {
    0.400779556, 0.0147466667, 0.457146667, 0.378989333, 0, 0.287453087, 0.1422};
// At f = 1 no oxygen is left: (11.1 H + 1.24 W) + 0.0161 V0, 1.866 (0.375 S + C), 0,
// 0.79 V0 + 0.8 N.
const std::vector<double> kCoalFluegasNoExcess = {0.66146593375, 1.0519575, 0, 4.594216625};
// Only the first row of a matrix counts.
const HostArg kCoalOverRows = HostArg::matrix({kCoal, std::vector<double>(8, 0.5)});

// Columns beyond the capacity (and for gas the twelfth, the H2O of the fuel-vector functions)
// are not read.
const HostCase kCoalCases[] = {
    {"V0AirC",                 {coal()},            value(5.8053375)},
    {  "VspC",            {coal(), 1.2},         rowOf(kCoalFluegas)},
    { "VtspC",            {coal(), 1.2},         value(7.4874007455)},
    { "CpspC",    {coal(), 1000.0, 1.2},      nineDigits(11.7255122)},
    {  "HspC",    {coal(), 1000.0, 1.2},      nineDigits(11725.5122)},
    {  "VspC",            {coal(), 1.0}, rowOf(kCoalFluegasNoExcess)},
    {  "VspC",     {kCoalOverRows, 1.2},         rowOf(kCoalFluegas)},
    {  "VspC", {lengthened(kCoal), 1.2},         rowOf(kCoalFluegas)},
    { "VtspC", {lengthened(kCoal), 1.2},         value(7.4874007455)},
};

const HostCase kGasCases[] = {
    {"V0AirG",                 {gas()},                           value(9.6152)},
    {  "VspG",            {gas(), 1.2},                      rowOf(kGasFluegas)},
    { "VtspG",            {gas(), 1.2},                    value(kGasRef.total)},
    { "CpspG",    {gas(), 1000.0, 1.2},                  nineDigits(19.2927007)},
    {  "HspG",    {gas(), 1000.0, 1.2},                  nineDigits(19292.7007)},
    {  "VspG",            {gas(), 1.0}, rowOf({2.15480472, 1.025, 0, 7.611008})},
    {  "VspG", {lengthened(kGas), 1.2},                      rowOf(kGasFluegas)},
    {"V0AirG",      {lengthened(kGas)},                           value(9.6152)},
};

// A conversion above 1 limits the products but not the unconverted-fuel terms.
const HostCase kBiomassCases[] = {
    {"XBspec",                      {wood()},          nineDigitRow(kWoodSpecies)},
    {"V0AirB",                      {wood()},                    value(3.6339842)},
    {  "VspB",            {wood(), 1.0, 1.2},         nineDigitRow(kWoodProducts)},
    { "VtspB",            {wood(), 1.0, 1.2},              nineDigits(5.11842993)},
    { "CpspB",     {wood(), 100.0, 1.0, 1.2},              nineDigits(7.12115003)},
    { "CpspB",    {wood(), 1000.0, 1.0, 1.2},              nineDigits(8.01085622)},
    { "CpspB",     {wood(), 100.0, 0.5, 1.2},              nineDigits(7.14573499)},
    { "CpspB",    {wood(), 1000.0, 0.5, 1.2},              nineDigits(7.68587421)},
    {  "HspB",    {wood(), 1000.0, 0.5, 1.2},              nineDigits(7685.87421)},
    {   "QwB",            {wood(), 1.0, 1.2},                        exactly(0.0)},
    {   "QwB",            {wood(), 1.0, 0.5},              nineDigits(7699.23467)},
    {   "QwB",            {wood(), 0.5, 1.2},              nineDigits(7865.64367)},
    {  "VspB",            {wood(), 1.0, 0.5},  nineDigitRow(kWoodProductsHalfAir)},
    {  "VspB",            {wood(), 1.0, 0.1}, nineDigitRow(kWoodProductsTenthAir)},
    {  "VspB",            {wood(), 1.5, 1.2},         nineDigitRow(kWoodProducts)},
    {   "QwB",            {wood(), 1.5, 1.2},             nineDigits(-7865.64367)},
    {"XBspec",           {lengthened(kWood)},          nineDigitRow(kWoodSpecies)},
    {   "QwB", {lengthened(kWood), 0.5, 1.2},              nineDigits(7865.64367)},
};

// A row shorter than its layout is an incomplete fuel: every result is NaN, rows included.
// So is a column vector, which hands over its first value alone; and a NaN conversion or air
// ratio leaves the biomass products undefined.
const HostCase kShortRowCases[] = {
    {"V0AirC",                  {shortened(kCoal)}, undefined()},
    {  "VspC",             {shortened(kCoal), 1.2}, undefined()},
    { "VtspC",             {shortened(kCoal), 1.2}, undefined()},
    { "CpspC",     {shortened(kCoal), 1000.0, 1.2}, undefined()},
    {  "HspC",     {shortened(kCoal), 1000.0, 1.2}, undefined()},
    {"V0AirG",                   {shortened(kGas)}, undefined()},
    {  "VspG",              {shortened(kGas), 1.2}, undefined()},
    { "VtspG",              {shortened(kGas), 1.2}, undefined()},
    { "CpspG",      {shortened(kGas), 1000.0, 1.2}, undefined()},
    {  "HspG",      {shortened(kGas), 1000.0, 1.2}, undefined()},
    {"XBspec",                  {shortened(kWood)}, undefined()},
    {"V0AirB",                  {shortened(kWood)}, undefined()},
    {  "VspB",        {shortened(kWood), 1.0, 0.5}, undefined()},
    { "VtspB",        {shortened(kWood), 1.0, 1.2}, undefined()},
    { "CpspB", {shortened(kWood), 100.0, 0.5, 1.2}, undefined()},
    {  "HspB", {shortened(kWood), 100.0, 0.5, 1.2}, undefined()},
    {   "QwB",        {shortened(kWood), 0.5, 1.2}, undefined()},
    {  "VspC",       {HostArg::column(kCoal), 1.2}, undefined()},
    {"XBspec",            {HostArg::column(kWood)}, undefined()},
    {  "VspB",   {wood(), kUndefinedArgument, 1.2}, undefined()},
    {  "VspB",   {wood(), 1.0, kUndefinedArgument}, undefined()},
    { "VtspB",   {wood(), kUndefinedArgument, 1.2}, undefined()},
};

INSTANTIATE_TEST_SUITE_P(CoalRows, HostCaseTest, testing::ValuesIn(kCoalCases), hostCaseName);
INSTANTIATE_TEST_SUITE_P(GasRows, HostCaseTest, testing::ValuesIn(kGasCases), hostCaseName);
INSTANTIATE_TEST_SUITE_P(BiomassRows, HostCaseTest, testing::ValuesIn(kBiomassCases), hostCaseName);
INSTANTIATE_TEST_SUITE_P(ShortRows, HostCaseTest, testing::ValuesIn(kShortRowCases), hostCaseName);

// The host refusing the result array: status 2 at once, nothing written.
class RefusedArrays : public testing::Test {
  protected:
    void SetUp() override { subhostRefuseArrays(1); }
    void TearDown() override { subhostRefuseArrays(0); }
};

TEST_F(RefusedArrays, EveryRowFunctionReturnsCode2) {
    const std::pair<const char*, std::vector<HostArg>> calls[] = {
        {"XBspec",           {wood()}},
        {  "VspC",      {coal(), 1.2}},
        {  "VspG",       {gas(), 1.2}},
        {  "VspB", {wood(), 1.0, 1.2}},
    };
    for (const auto& [function, args] : calls) {
        const HostOutcome out = callHost(function, args);
        ASSERT_TRUE(out.found) << function;
        EXPECT_EQ(out.status, 2) << function;
        EXPECT_TRUE(out.untouched) << function;
    }
}

} // namespace
} // namespace boilerfn::test
