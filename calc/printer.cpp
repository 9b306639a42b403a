/*
 * Turns line results into text or CSV on one stream and failure messages on another. print() does
 * not write a table at once: it gathers columns in block_ while the ranges stay the same, and
 * finish() writes them through writeTable(). Results of other kinds call finish() first, so the
 * output keeps the order of the lines, and the caller must call it after the last line or a
 * gathered table is lost. failed_ and undefined_ are set during writing and not cleared, so
 * status() is complete only after that last finish().
 */
#include "calc/printer.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "calc/number_format.hpp"
#include "calc/utf8.hpp"

namespace boilerfn::calc {
namespace {

constexpr int kMaxReported = 10; // distinct failures reported per line of a table

void reportMessage(std::FILE* errors, const std::string& message, std::size_t line,
                   std::size_t column) {
    std::string where;
    if (line > 0)
        where = "line " + std::to_string(line) + (column > 0 ? ", " : ": ");
    if (column > 0)
        where += "column " + std::to_string(column) + ": ";
    put(errors, where + message + "\n");
}

std::string trimmedRight(const std::string& s) {
    // The '\r' goes too, so a line that ended in CRLF does not carry it into the output.
    const std::size_t end = s.find_last_not_of(" \t\r");
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string alignedRow(const std::vector<std::string>& cells,
                       const std::vector<std::size_t>& widths) {
    std::string line;
    // Right-aligns by the width on screen, not by bytes: cells 300 and 1.5 in widths 9 and 9 get 6
    // and 2 + 6 blanks in front. A cell wider than its column gets no padding and pushes the rest
    // of the row to the right. widths needs an entry for each cell.
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const std::size_t w = displayWidth(cells[c]);
        line.append((c ? 2 : 0) + (w < widths[c] ? widths[c] - w : 0), ' ');
        line += cells[c];
    }
    line += '\n';
    return line;
}

bool sameRanges(const TablePlan& a, const TablePlan& b) {
    // The ranges must agree in number and order.
    return a.ranges == b.ranges;
}

} // namespace

void put(std::FILE* out, const std::string& s) {
    // Goes by the size, so null characters inside the string are written as well.
    std::fwrite(s.data(), 1, s.size(), out);
}

int Printer::status() const {
    // A failed line outranks an undefined value, which counts only under strict.
    if (failed_)
        return kLineFailed;
    return o_.strict && undefined_ ? kUndefinedValue : kOk;
}

void Printer::print(const LineResult& r, std::size_t line, const std::string& raw) {
    if (r.kind == LineResult::table) {
        // Columns over other ranges cannot share rows, so the gathered table is written before
        // this one starts.
        if (!block_.columns.empty() && !sameRanges(block_, r.plan))
            finish();
        block_.ranges = r.plan.ranges;
        // Each column keeps its line, because a failing cell is found only when the table is
        // written, after later lines may have been read.
        for (Column column : r.plan.columns) {
            column.line = line;
            block_.columns.push_back(std::move(column));
        }
        if (o_.echoComments && !r.comment.empty())
            notes_.push_back(r.comment);
        return;
    }
    finish();
    switch (r.kind) {
    case LineResult::empty:
        if (o_.echoComments && line > 0) {
            if (o_.csv)
                put(out_, csvRow({trimmedRight(raw)}));
            else
                put(out_, trimmedRight(raw) + "\n");
        }
        return;
    case LineResult::failure:
        reportFailure(r, line);
        return;
    case LineResult::range:
        if (!o_.csv) // in CSV a range's points are the first column of its tables
            put(out_, r.name + " := " + describeRange(r.points) + comment(r) + "\n");
        return;
    case LineResult::assignment:
        if (o_.csv)
            writeRecord(r.name, r);
        else
            put(out_, r.name + " := " + valueText(r.result, r.units) + comment(r) + "\n");
        return;
    case LineResult::value:
        if (o_.csv)
            writeRecord(r.text, r);
        else
            put(out_, (line > 0 ? r.text + " = " : std::string()) + valueText(r.result, r.units) +
                          comment(r) + "\n");
        return;
    case LineResult::table:
        return;
    }
}

void Printer::finish() {
    if (block_.columns.empty())
        return;
    writeTable(block_, notes_);
    // Emptied so that a second finish() prints nothing and the next table starts afresh.
    block_ = {};
    notes_.clear();
}

void Printer::table(const TablePlan& plan, std::size_t line) {
    finish();
    TablePlan lined = plan;
    for (Column& column : lined.columns)
        column.line = line;
    writeTable(lined, {});
}

// A value in CSV: its heading, its numbers (an array's elements each in a field), its note.
void Printer::writeRecord(const std::string& label, const LineResult& r) {
    // Values follow one another without a blank record; only a table before them calls for one.
    if (last_ == Last::table)
        put(out_, "\r\n");
    std::vector<std::string> fields{heading(label, r.units.unit)};
    for (double x : r.result.numbers())
        fields.push_back(number(x));
    if (!r.result.note.empty()) {
        undefined_ = true;
        fields.push_back(r.result.note);
    }
    put(out_, csvRow(fields));
    last_ = Last::value;
}

void Printer::writeTable(const TablePlan& plan, const std::vector<std::string>& comments) {
    const bool csv = o_.csv;
    if (csv && last_ != Last::nothing)
        put(out_, "\r\n"); // an empty record between a table and what comes before it
    for (const std::string& c : comments)
        put(out_, csv ? csvRow({"# " + c}) : "# " + c + "\n");
    const TableUnits units = tableUnits(plan);
    std::vector<std::string> headers;
    // Ranges come before columns, the order in which each row below is filled.
    for (std::size_t k = 0; k < plan.ranges.size(); ++k)
        headers.push_back(heading(plan.ranges[k]->name, units.ranges[k]));
    for (std::size_t c = 0; c < plan.columns.size(); ++c)
        headers.push_back(heading(plan.columns[c].heading, units.columns[c].unit));
    // Rows are written while the table is computed, so widths come from the headings and the
    // digits alone: with 6 digits a column is at least 9 wide.
    std::vector<std::size_t> widths;
    const std::size_t numberWidth = static_cast<std::size_t>(o_.digits) + 3;
    for (const std::string& h : headers)
        widths.push_back(std::max(displayWidth(h), numberWidth));
    put(out_, csv ? csvRow(headers) : alignedRow(headers, widths));

    std::vector<std::set<std::string>> notes(plan.columns.size());
    struct Reported {
        std::set<std::string> messages;
        std::size_t more = 0;
    };
    std::map<std::size_t, Reported> failures; // by the line of the column
    std::vector<std::string> row;
    tabulate(plan, [&](const std::vector<double>& point, const std::vector<Cell>& cells) {
        row.clear();
        for (double x : point)
            row.push_back(number(x));
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const Cell& cell = cells[c];
            if (cell.failed) {
                failed_ = true;
                // Columns of one line share an entry, so a message that comes up in several of its
                // cells is reported once.
                Reported& reported = failures[plan.columns[c].line];
                // Once ten messages are kept, each further cell with a message not among them adds
                // to the count: an eleventh message met in three cells adds 3.
                if (reported.messages.size() < kMaxReported)
                    reported.messages.insert(cell.error.message);
                else if (reported.messages.count(cell.error.message) == 0)
                    ++reported.more;
                // A failed cell still fills its place, empty in CSV, so that the cells after it
                // stay under their headings.
                row.push_back(csv               ? std::string()
                              : cell.error.code ? "error " + std::to_string(cell.error.code)
                                                : "error");
                continue;
            }
            row.push_back(cellText(cell.value));
            if (!cell.value.note.empty()) {
                // Set in CSV as well, although the notes themselves are written only under an
                // aligned table.
                undefined_ = true;
                if (notes[c].size() < kMaxReported)
                    notes[c].insert(cell.value.note);
            }
        }
        put(out_, csv ? csvRow(row) : alignedRow(row, widths));
        return true;
    });
    if (!csv)
        for (std::size_t c = 0; c < notes.size(); ++c)
            for (const std::string& note : notes[c])
                put(out_, "\u2014 " + plan.columns[c].heading + ": " + note + "\n");
    // Reported after the rows, by rising line number; within a line the set puts the messages in
    // string order, not in the order of the points.
    for (const auto& [line, reported] : failures) {
        for (const std::string& message : reported.messages)
            reportMessage(errors_, message, line, 0);
        if (reported.more > 0)
            reportMessage(errors_,
                          "and " + std::to_string(reported.more) + " more failures in the table",
                          line, 0);
    }
    last_ = Last::table;
}

void Printer::reportFailure(const LineResult& r, std::size_t line) {
    failed_ = true;
    // The column is shown only for a failure with code 0, as the parser's syntax faults have.
    reportMessage(errors_, r.error.message, line, r.error.code == 0 ? r.error.column : 0);
}

std::string Printer::comment(const LineResult& r) const {
    return o_.echoComments && !r.comment.empty() ? "  # " + r.comment : std::string();
}

std::string Printer::valueText(const Value& v, const ValueUnits& units) {
    std::string s = format(v, o_.digits);
    const std::string_view unit = units.unit.shown();
    // A single number that is NaN gets no unit; an array keeps its unit whatever its elements are.
    if (o_.units && !unit.empty() && (v.isArray || !std::isnan(v.number)))
        s += " " + std::string(unit);
    if (!v.note.empty()) {
        // A note marks the value as undefined for status(), so calling this does more than build
        // text.
        undefined_ = true;
        s += "  \u2014 " + v.note;
    }
    return s;
}

// A number as a field of the output: with a decimal comma where CSV asks for one.
std::string Printer::number(double x) const {
    std::string s = formatNumber(x, o_.digits);
    // Where the separator is a comma too, csvRow() quotes the field, so 1,5 stays one field.
    if (o_.csv && o_.decimalComma)
        std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// A cell of a table: a number, or an array as [a, b; c, d] ([a b; c d] with decimal commas).
std::string Printer::cellText(const Value& v) const {
    if (!v.isArray)
        return number(v.number);
    // A ', ' between elements would be hard to tell from decimal commas, hence the blank: [1,5
    // 2,5; 3 4].
    const char* between = o_.csv && o_.decimalComma ? " " : ", ";
    std::string s = "[";
    // Elements lie row by row: with 2 columns, row 1 column 0 is element 2. The first element gets
    // no separator, the start of a later row gets '; '.
    for (std::size_t r = 0; r < v.rows; ++r)
        for (std::size_t c = 0; c < v.cols; ++c)
            s += (r || c ? (c ? between : "; ") : "") + number(v.elements[r * v.cols + c]);
    return s + "]";
}

std::string Printer::describeRange(const Range& range) const {
    // Needs at least one point, which makeRange() gives. From three points on, the first two and
    // the last are shown: 300, 400 … 600 (4 points).
    std::string s = number(range.at(0));
    if (range.count == 2)
        s += ", " + number(range.at(1));
    else if (range.count > 2)
        s += ", " + number(range.at(1)) + " \u2026 " + number(range.at(range.count - 1));
    return s + " (" + std::to_string(range.count) + (range.count == 1 ? " point)" : " points)");
}

std::string Printer::heading(const std::string& name, const Unit& unit) const {
    const std::string_view shown = unit.shown();
    return o_.units && !shown.empty() ? name + " [" + std::string(shown) + "]" : name;
}

// A record of RFC 4180 with the chosen separator: fields with the separator, a quote or a
// line break quoted, quotes doubled, CRLF at the end.
std::string Printer::csvRow(const std::vector<std::string>& fields) const {
    // find_first_of() reads a C string here, so the list must end in a null character.
    const char special[] = {o_.separator, '"', '\r', '\n', '\0'};
    std::string line;
    for (std::size_t c = 0; c < fields.size(); ++c) {
        const std::string& f = fields[c];
        if (c)
            line += o_.separator;
        if (f.find_first_of(special) == std::string::npos) {
            line += f;
            continue;
        }
        line += '"';
        // A field a"b is written as "a""b".
        for (char ch : f)
            line += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        line += '"';
    }
    return line + "\r\n";
}

} // namespace boilerfn::calc
