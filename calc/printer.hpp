// The printer of a worksheet's results: each line with its value and unit, consecutive lines
// over the same ranges as one table with a column each, tables aligned or as CSV, failures on
// standard error with their line and column, and the exit status they add up to.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "calc/options.hpp"
#include "calc/worksheet.hpp"

namespace boilerfn::calc {

// Writes the bytes of `s` to `out`.
void put(std::FILE* out, const std::string& s);

class Printer {
  public:
    // Results to `out`, failures to `errors`.
    Printer(const Options& options, std::FILE* out, std::FILE* errors = stderr)
        : o_(options), out_(out), errors_(errors) {}

    // kOk, kLineFailed, or kUndefinedValue under --strict.
    int status() const;

    // One line's result; `line` is 0 for an expression given on the command line, `raw` the
    // line as read. A table joins the table of the lines before it when it runs over the same
    // ranges; it is printed when a line of another kind comes, or at finish().
    void print(const LineResult& r, std::size_t line, const std::string& raw);

    // Prints the table of the lines before, if there is one.
    void finish();

    // A table printed at once, its failures reported at `line`.
    void table(const TablePlan& plan, std::size_t line = 0);

    void reportFailure(const LineResult& r, std::size_t line);

  private:
    const Options& o_;
    std::FILE* out_;
    std::FILE* errors_;
    bool failed_ = false;
    bool undefined_ = false;
    TablePlan block_;                // the table being gathered
    std::vector<std::string> notes_; // the comments of its lines, for --echo-comments
    enum class Last { nothing, value, table } last_ = Last::nothing; // for CSV's blank records

    void writeTable(const TablePlan& plan, const std::vector<std::string>& comments);
    void writeRecord(const std::string& label, const LineResult& r);
    std::string comment(const LineResult& r) const;
    std::string valueText(const Value& v, const ValueUnits& units);
    std::string number(double x) const;
    std::string cellText(const Value& v) const;
    std::string describeRange(const Range& range) const;
    std::string heading(const std::string& name, const Unit& unit) const;
    std::string csvRow(const std::vector<std::string>& fields) const;
};

} // namespace boilerfn::calc
