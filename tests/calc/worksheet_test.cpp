// The calculator's worksheet language, evaluated through the substitute host.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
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
    EXPECT_EQ(r.error.message, std::string("tSat: p = 22.2 MPa outside 0.0006112 \u2026 22.115 MPa "
                                           "(code 2: \"") +
                                   subhostErrorText(2) + "\")");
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
    EXPECT_TRUE(std::isinf(sheet.evaluate("1e999").result.number));
    EXPECT_EQ(sheet.evaluate("pSat(1e999)").error.code, 1);
}

} // namespace
} // namespace boilerfn::calc

namespace boilerfn::calc {
namespace {

// Random and truncated worksheet text: every line ends in a value or in a failure whose column
// lies on the line, and nothing crashes (the sanitizer build runs this too).
TEST(WorksheetUnderHostileInput, RandomAndTruncatedLinesFailCleanly) {
    const std::string pieces[] = {"pSat", "tSat",  "(",     ")",      "[",    "]",   ",",
                                  ";",    ":=",    "+",     "-",      "*",    "/",   "^",
                                  "1",    "1e308", "1e999", ".",      "e",    " ",   "x",
                                  "#",    "\t",    "0.01",  "374.12", "\x01", "\xff"};
    std::mt19937 random(7);
    Worksheet sheet;
    sheet.evaluate("x := 2");
    for (int n = 0; n < 20000; ++n) {
        std::string line;
        const int count = static_cast<int>(random() % 12);
        for (int k = 0; k < count; ++k)
            line += pieces[random() % std::size(pieces)];
        const std::string whole = "t := pSat([1, 2; 3, 4])";
        const std::string cut = whole.substr(0, random() % (whole.size() + 1));
        for (const std::string& text : {line, cut}) {
            const LineResult r = sheet.evaluate(text);
            if (r.kind == LineResult::failure) {
                EXPECT_FALSE(r.error.message.empty()) << text;
                EXPECT_LE(r.error.column, text.size() + 1) << text;
            }
        }
    }
}

TEST(WorksheetUnderHostileInput, VeryLongLines) {
    Worksheet sheet;
    std::string sum = "1";
    for (int k = 0; k < 200000; ++k)
        sum += "+1";
    EXPECT_EQ(format(sheet.evaluate(sum).result, 10), "200001");
    const std::string longName(1 << 20, 'a');
    EXPECT_EQ(sheet.evaluate(longName).kind, LineResult::failure);
}

} // namespace
} // namespace boilerfn::calc

namespace boilerfn::calc {
namespace {

TEST(Format, FixedWhereTheMagnitudeAllowsScientificBeyond) {
    const struct {
        double x;
        int digits;
        const char* text;
    } cases[] = {
        {      3437.999288,  3,            "3438"},
        {      3437.999288, 10,     "3437.999288"},
        {        0.0001234,  3,        "0.000123"},
        {       0.00001234,  3,        "1.23e-05"},
        {             1e20, 10,           "1e+20"},
        {        -2.5e-300, 10,       "-2.5e-300"},
        {123456789012345.0, 10, "123456789012345"},
        {999999999999999.0, 10,           "1e+15"},
        {             -0.0, 10,               "0"},
        {            0.126,  2,            "0.13"},
        {              NAN, 10,             "NaN"},
        {        -INFINITY, 10,            "-Inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.x, c.digits), c.text) << c.x;
}

TEST(Ranges, PointsUpToTheLastWithinRounding) {
    Range r;
    std::string why;
    ASSERT_TRUE(makeRange(0.0, 1.0, 0.1, r, why));
    EXPECT_EQ(r.count, 11u);
    ASSERT_TRUE(makeRange(300, 600, 20, r, why));
    EXPECT_EQ(r.count, 16u);
    EXPECT_EQ(r.at(15), 600.0);
    ASSERT_TRUE(makeRange(1, 1, 5, r, why));
    EXPECT_EQ(r.count, 1u);
    ASSERT_TRUE(makeRange(0, 9999999, 1, r, why));
    EXPECT_EQ(r.count, kMaxRangePoints);
    EXPECT_FALSE(makeRange(0, 10000000, 1, r, why));
    EXPECT_FALSE(makeRange(0, 1, 0, r, why));
    EXPECT_FALSE(makeRange(0, 1, -1, r, why));
    EXPECT_FALSE(makeRange(1, 0, 1, r, why));
    EXPECT_FALSE(makeRange(0, INFINITY, 1, r, why));
    EXPECT_FALSE(makeRange(NAN, 1, 1, r, why));
    EXPECT_FALSE(makeRange(0, 1, 1e-320, r, why));
}

// The rows of a table as "point point ... value".
std::vector<std::string> rowsOf(const TablePlan& plan) {
    std::vector<std::string> rows;
    tabulate(plan, [&](const std::vector<double>& point, const std::vector<Cell>& cells) {
        std::string row;
        for (double x : point)
            row += formatNumber(x, 10) + " ";
        rows.push_back(row + (cells[0].failed ? "error" : format(cells[0].value, 10)));
        return true;
    });
    return rows;
}

TEST(Ranges, ATableRunsOverTheProductWithNamesDefinedOverRanges) {
    Worksheet sheet;
    ASSERT_EQ(sheet.evaluate("t := 100 : 200 : 100").kind, LineResult::range);
    ASSERT_EQ(sheet.evaluate("p := 1 : 2 : 1").kind, LineResult::range);
    ASSERT_EQ(sheet.evaluate("h := h_tp(t, p)").kind, LineResult::table);
    const LineResult r = sheet.evaluate("h - h_tp(t, 1)");
    ASSERT_EQ(r.kind, LineResult::table);
    ASSERT_EQ(r.plan.ranges.size(), 2u);
    EXPECT_EQ(r.plan.ranges[0]->name + r.plan.ranges[1]->name, "tp");
    EXPECT_EQ(rowsOf(r.plan), (std::vector<std::string>{"100 1 0", "100 2 0.7502887046", "200 1 0",
                                                        "200 2 -1975.000981"}));
    EXPECT_EQ(sheet.evaluate("g := g + t").kind, LineResult::failure); // g is undefined
}

// A worksheet is read top-down: a definition keeps the definitions its names had on its line,
// however they are defined later.
TEST(Ranges, DefinitionsKeepTheNamesOfTheirLine) {
    Worksheet sheet;
    sheet.evaluate("t := 300 : 500 : 100");
    sheet.evaluate("k := 2");
    sheet.evaluate("a := t * k");
    sheet.evaluate("k := 3");
    EXPECT_EQ(rowsOf(sheet.evaluate("a").plan),
              (std::vector<std::string>{"300 600", "400 800", "500 1000"}));
    sheet.evaluate("t := 5");
    EXPECT_EQ(sheet.evaluate("a").kind, LineResult::table); // still over the range t was
    EXPECT_EQ(format(sheet.evaluate("t * k").result, 10), "15");
    // A name defined again from itself takes its old definition, as a plain assignment does.
    ASSERT_EQ(sheet.evaluate("a := a + 1").kind, LineResult::table);
    EXPECT_EQ(rowsOf(sheet.evaluate("a").plan),
              (std::vector<std::string>{"300 601", "400 801", "500 1001"}));
}

// No point lies beyond the last, and the last, reached within rounding, is the last given:
// ranges of round decimals whose steps add up to an ulp above it.
TEST(Ranges, TheLastPointIsTheLastGiven) {
    int overshooting = 0;
    for (int a = 1; a <= 2000; a += 37)          // first: a / 100
        for (int b = 1; b <= 2000; b += 53)      // step: b / 1000
            for (int n = 1; n <= 400; n += 41) { // points: n + 1
                const double first = a / 100.0;
                const double step = b / 1000.0;
                const double last = (a * 10.0 + n * b) / 1000.0;
                Range r;
                std::string why;
                ASSERT_TRUE(makeRange(first, last, step, r, why));
                ASSERT_EQ(r.count, static_cast<std::size_t>(n + 1)) << first << ":" << last;
                EXPECT_EQ(r.at(r.count - 1), last) << first << ":" << last << ":" << step;
                for (std::size_t i = 0; i < r.count; ++i)
                    ASSERT_LE(r.at(i), last);
                overshooting += first + n * step > last;
            }
    EXPECT_GT(overshooting, 0); // the grid holds ranges whose plain sums overshoot
    Range r;
    std::string why;
    ASSERT_TRUE(makeRange(0.5, 1.7, 0.5, r, why)); // 1.7 is not reached: 0.5, 1, 1.5
    EXPECT_EQ(r.count, 3u);
    EXPECT_EQ(r.at(2), 1.5);
}

TEST(WorksheetUnderHostileInput, NamesOfAMegabyte) {
    Worksheet sheet;
    const std::string name(1 << 20, 'a');
    EXPECT_EQ(sheet.evaluate(name + " := 2").kind, LineResult::assignment);
    EXPECT_EQ(format(sheet.evaluate(name + " * 3").result, 10), "6");
    const LineResult r = sheet.evaluate(name + "b + 1");
    ASSERT_EQ(r.kind, LineResult::failure);
    EXPECT_EQ(r.error.column, 1u);
    EXPECT_EQ(sheet.evaluate("t := 0 : " + name + " : 1").kind, LineResult::range);
    EXPECT_EQ(sheet.evaluate(name + "(1)").error.message, "unknown function '" + name + "'");
}

} // namespace
} // namespace boilerfn::calc

namespace boilerfn::calc {
namespace {

// Names over ranges that each use the one before twice: a value per name and row, not one per
// path through them (2^60 here).
TEST(WorksheetUnderHostileInput, NamesOverRangesEvaluatedOncePerRow) {
    Worksheet sheet;
    sheet.evaluate("t := 1 : 3 : 1");
    sheet.evaluate("f0 := t");
    for (int k = 1; k <= 60; ++k)
        ASSERT_EQ(sheet
                      .evaluate("f" + std::to_string(k) + " := f" + std::to_string(k - 1) + " + f" +
                                std::to_string(k - 1))
                      .kind,
                  LineResult::table);
    const LineResult r = sheet.evaluate("f60 / 2^60");
    ASSERT_EQ(r.kind, LineResult::table);
    std::vector<std::string> values;
    tabulate(r.plan, [&](const std::vector<double>&, const std::vector<Cell>& cells) {
        values.push_back(format(cells[0].value, 10));
        return true;
    });
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2", "3"}));
}

// A name's formula counts its levels on top of those where the name is used: each
// f_k := (f_k-1) + 1 opens two (the parentheses and the name). Its definition reads the
// formula itself, one level less than a use of the name: f32 is defined, but only f31 is
// usable, and f33 is refused.
TEST(WorksheetUnderHostileInput, NamesOverRangesNestNoDeeperThanALine) {
    Worksheet sheet;
    sheet.evaluate("t := 1 : 2 : 1");
    sheet.evaluate("f0 := t");
    for (int k = 1; k <= 32; ++k)
        ASSERT_EQ(
            sheet.evaluate("f" + std::to_string(k) + " := (f" + std::to_string(k - 1) + ") + 1")
                .kind,
            LineResult::table)
            << k;
    const LineResult refused = sheet.evaluate("f33 := (f32) + 1");
    ASSERT_EQ(refused.kind, LineResult::failure);
    EXPECT_EQ(refused.error.message.substr(0, 10), "f32: f31: ");
    EXPECT_NE(refused.error.message.find("f1: nesting deeper than 64 levels"), std::string::npos);
    EXPECT_EQ(sheet.evaluate("f31").kind, LineResult::table);
    EXPECT_EQ(sheet.evaluate("f32").error.message.substr(0, 10), "f32: f31: ");
}

} // namespace
} // namespace boilerfn::calc
