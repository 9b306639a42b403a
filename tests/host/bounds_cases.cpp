// The range checks of the water and steam functions are closed intervals: a call at a bound
// passes its check and is computed.
#include <cmath>
#include <string>
#include <vector>

#include "tests/host/host_call.hpp"
#include "tests/host/host_cases.hpp"

namespace boilerfn::test {
namespace {

// What a call at a bound gives beside status 0: any number (the inverse functions at the
// pressure bounds, whose states can lie outside the formulation), a finite value, or a
// positive one.
enum class AtBound { accepted, finite, positive };

struct BoundCase {
    std::string function;
    std::vector<HostArg> args;
    AtBound gives;
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    PrintTo(HostCase{c.function, c.args, {}}, os);
}

const BoundCase kBoundCases[] = {
  // Saturated states at 0.01 °C; the heat capacities also at their upper bound, 374.0 °C.
    {     "h1Sat",              {0.01},   AtBound::finite},
    {     "h2Sat",              {0.01},   AtBound::finite},
    {     "v1Sat",              {0.01},   AtBound::finite},
    {     "v2Sat",              {0.01},   AtBound::finite},
    {     "s1Sat",              {0.01},   AtBound::finite},
    {     "s2Sat",              {0.01},   AtBound::finite},
    {    "Cp1Sat",              {0.01},   AtBound::finite},
    {    "Cp2Sat",              {0.01},   AtBound::finite},
    {    "Cp1Sat",             {374.0}, AtBound::positive},
    {    "Cp2Sat",             {374.0}, AtBound::positive},
 // Every corner of the (t, p) range (at 0.01 °C the reduced temperature rounds below the
  // lowest one of the formulation; at 800 °C Cp takes the backward difference).
    {      "h_tp",   {0.01, 0.0006112},   AtBound::finite},
    {      "h_tp",       {0.01, 100.0},   AtBound::finite},
    {      "h_tp",  {800.0, 0.0006112},   AtBound::finite},
    {      "h_tp",      {800.0, 100.0},   AtBound::finite},
    {      "v_tp",   {0.01, 0.0006112},   AtBound::finite},
    {      "v_tp",       {0.01, 100.0},   AtBound::finite},
    {      "v_tp",  {800.0, 0.0006112},   AtBound::finite},
    {      "v_tp",      {800.0, 100.0},   AtBound::finite},
    {      "s_tp",   {0.01, 0.0006112},   AtBound::finite},
    {      "s_tp",       {0.01, 100.0},   AtBound::finite},
    {      "s_tp",  {800.0, 0.0006112},   AtBound::finite},
    {      "s_tp",      {800.0, 100.0},   AtBound::finite},
    {        "Cp",   {0.01, 0.0006112},   AtBound::finite},
    {        "Cp",       {0.01, 100.0},   AtBound::finite},
    {        "Cp",  {800.0, 0.0006112},   AtBound::finite},
    {        "Cp",      {800.0, 100.0},   AtBound::finite},
 // The pressure bounds of the (p, h) and (p, s) functions.
    {      "t_ph", {0.0006112, 3000.0}, AtBound::accepted},
    {      "s_ph", {0.0006112, 3000.0}, AtBound::accepted},
    {      "v_ph", {0.0006112, 3000.0}, AtBound::accepted},
    {      "x_ph", {0.0006112, 3000.0}, AtBound::accepted},
    {      "t_ph",     {100.0, 3000.0}, AtBound::accepted},
    {      "s_ph",     {100.0, 3000.0}, AtBound::accepted},
    {      "v_ph",     {100.0, 3000.0}, AtBound::accepted},
    {      "x_ph",     {100.0, 3000.0}, AtBound::accepted},
    {      "t_ps",    {0.0006112, 7.0}, AtBound::accepted},
    {      "h_ps",    {0.0006112, 7.0}, AtBound::accepted},
    {      "v_ps",    {0.0006112, 7.0}, AtBound::accepted},
    {      "x_ps",    {0.0006112, 7.0}, AtBound::accepted},
    {      "t_ps",        {100.0, 7.0}, AtBound::accepted},
    {      "h_ps",        {100.0, 7.0}, AtBound::accepted},
    {      "v_ps",        {100.0, 7.0}, AtBound::accepted},
    {      "x_ps",        {100.0, 7.0}, AtBound::accepted},
 // The upper bound 374.0 °C of the saturated transport functions and the bounds of Visc,
  // Lambda and Visc_ph.
    {  "Visc1Sat",             {374.0}, AtBound::positive},
    {  "Visc2Sat",             {374.0}, AtBound::positive},
    {"Lambda1Sat",             {374.0}, AtBound::positive},
    {"Lambda2Sat",             {374.0}, AtBound::positive},
    {      "Visc",      {800.0, 100.0}, AtBound::positive},
    {    "Lambda",      {800.0, 100.0}, AtBound::positive},
    {    "Lambda",       {0.01, 100.0}, AtBound::positive},
    {    "Lambda",  {800.0, 0.0006112}, AtBound::positive},
    {   "Visc_ph",     {100.0, 1500.0}, AtBound::positive},
};

class BoundCaseTest : public testing::TestWithParam<BoundCase> {};

TEST_P(BoundCaseTest, IsComputed) {
    const BoundCase& c = GetParam();
    const HostOutcome out = callHost(c.function, c.args);
    ASSERT_TRUE(out.found) << c.function;
    ASSERT_EQ(out.status, 0);
    const double x = out.scalar.re;
    if (c.gives != AtBound::accepted) {
        EXPECT_TRUE(std::isfinite(x)) << x;
    }
    if (c.gives == AtBound::positive) {
        EXPECT_GT(x, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, BoundCaseTest, testing::ValuesIn(kBoundCases),
                         [](const testing::TestParamInfo<BoundCase>& info) {
                             return info.param.function + "_" + std::to_string(info.index);
                         });

} // namespace
} // namespace boilerfn::test
