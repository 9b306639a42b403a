// The calculator's worksheet language, evaluated through the substitute host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/worksheet.hpp"
#include "subhost/subhost.h"

namespace boilerfn::calc {
namespace {

TEST(Worksheet, AssignmentsFeedLaterCalls) {
    Worksheet sheet;
    EXPECT_EQ(sheet.evaluate("t := 100").kind, LineResult::assignment);
    const LineResult r = sheet.evaluate("pSat(t) # saturation pressure");
    ASSERT_EQ(r.kind, LineResult::value);
    EXPECT_EQ(format(r.result, 10), "0.1013245216");
    EXPECT_EQ(r.text, "pSat(t)");
}

TEST(Worksheet, ArithmeticAndArrays) {
    Worksheet sheet;
    EXPECT_EQ(format(sheet.evaluate("-2^2 + 3*(1 - 0.5)/2").result, 10), "-3.25");
    const LineResult m = sheet.evaluate("[1, 2, 3; 4, 5, 6]");
    EXPECT_TRUE(m.result.isArray);
    EXPECT_EQ(format(m.result, 10), "[1, 2, 3; 4, 5, 6]");
}

TEST(Worksheet, BlankAndCommentLinesAreEmpty) {
    Worksheet sheet;
    EXPECT_EQ(sheet.evaluate("").kind, LineResult::empty);
    EXPECT_EQ(sheet.evaluate("   # only a comment").kind, LineResult::empty);
}

TEST(Worksheet, FunctionErrorsCarryTheLibrarysMessage) {
    Worksheet sheet;
    const LineResult r = sheet.evaluate("tSat(22.2)");
    ASSERT_EQ(r.kind, LineResult::failure);
    EXPECT_EQ(r.error.code, 2);
    EXPECT_EQ(r.error.message, std::string("tSat:") + subhostErrorText(2));
}

struct Malformed {
    const char* line;
    std::size_t column;
    const char* message;
};

TEST(Worksheet, MalformedLinesNameTheirColumn) {
    const Malformed cases[] = {
        {       "pSat(", 6,  "expression expected at end of line"},
        {      "pSat(1", 7,         "expected ')' at end of line"},
        {    "x := 3 $", 8,                      "unexpected '$'"},
        {     "nope(1)", 1,             "unknown function 'nope'"},
        {       "y + 1", 1,                    "unknown name 'y'"},
        {  "pSat(1, 2)", 1,    "pSat takes 1 argument (t), not 2"},
        {"pSat([1, 2])", 6, "argument 1 of pSat must be a scalar"},
        {   "[1, 2; 3]", 1,   "rows of an array differ in length"},
        {          "[]", 1,                         "empty array"},
        {     "[1] + 1", 5,              "arithmetic on an array"},
        {      "3 := 4", 1,     "the left of ':=' must be a name"},
    };
    for (const Malformed& c : cases) {
        Worksheet sheet;
        const LineResult r = sheet.evaluate(c.line);
        ASSERT_EQ(r.kind, LineResult::failure) << c.line;
        EXPECT_EQ(r.error.column, c.column) << c.line;
        EXPECT_EQ(r.error.message, c.message) << c.line;
        EXPECT_EQ(r.error.code, 0) << c.line;
    }
}

TEST(Worksheet, DeepNestingIsRejectedNotOverflowed) {
    Worksheet sheet;
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    const LineResult r = sheet.evaluate(deep);
    ASSERT_EQ(r.kind, LineResult::failure);
    EXPECT_EQ(r.error.message, "nesting deeper than 64 levels");
    EXPECT_EQ(sheet.evaluate(std::string(100000, '-') + "1").kind, LineResult::failure);
}

TEST(Worksheet, HugeNumbersStayNumbers) {
    Worksheet sheet;
    EXPECT_TRUE(std::isinf(sheet.evaluate("1e999").result.data[0]));
    EXPECT_EQ(sheet.evaluate("pSat(1e999)").error.code, 1);
}

} // namespace
} // namespace boilerfn::calc
