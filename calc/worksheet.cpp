#include "calc/worksheet.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "calc/functions.hpp"
#include "host/host_types.hpp"
#include "subhost/subhost.h"

namespace boilerfn::calc {

bool makeRange(double first, double last, double step, Range& range, std::string& why) {
    if (!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(step)) {
        why = "the bounds and step of a range must be finite numbers";
        return false;
    }
    if (step <= 0.0) {
        why = "the step of a range must be positive";
        return false;
    }
    if (last < first) {
        why = "a range runs from its first value up to its last: the last is below the first";
        return false;
    }
    // Points first + i * step for i = 0, 1, ... while they do not pass last by more than a
    // rounding error of the span.
    const double span = (last - first) / step;
    if (!(span < static_cast<double>(kMaxRangePoints))) {
        why = "a range of more than 10000000 points";
        return false;
    }
    const auto count = static_cast<std::size_t>(std::floor(span * (1.0 + 1e-12) + 1e-9)) + 1;
    if (count > kMaxRangePoints) {
        why = "a range of more than 10000000 points";
        return false;
    }
    range.first = first;
    range.step = step;
    range.count = count;
    return true;
}

namespace {

// Deepest nesting of parentheses, brackets, calls, signs, powers and names defined over
// ranges that a line may use.
constexpr int kMaxDepth = 64;

struct ParseError {
    Failure failure;
};

// Characters that start a name, and those that may follow in it.
bool isNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool isNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Length of the UTF-8 sequence starting at text[pos], or 0 when it is none.
std::size_t utf8Length(const std::string& text, std::size_t pos, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (pos + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[pos + k]);
        if ((next & 0xC0u) != 0x80u)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < least[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

// The character at text[pos] as a message quotes it: 'x', '°' (U+00B0), NUL, a control
// character by its code point, a byte that starts no UTF-8 character by its value. The
// quoted text is always valid UTF-8.
std::string quoteCharacter(const std::string& text, std::size_t pos) {
    const auto c = static_cast<unsigned char>(text[pos]);
    char buffer[48];
    if (c == 0)
        return "NUL";
    if (c < 0x20 || c == 0x7F) {
        std::snprintf(buffer, sizeof buffer, "control character U+%04X", c);
        return buffer;
    }
    if (c < 0x80)
        return "'" + std::string(1, static_cast<char>(c)) + "'";
    std::uint32_t codePoint = 0;
    const std::size_t length = utf8Length(text, pos, codePoint);
    if (length == 0) {
        std::snprintf(buffer, sizeof buffer, "byte 0x%02X (not UTF-8)", c);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, " (U+%04X)", static_cast<unsigned>(codePoint));
    return "'" + text.substr(pos, length) + "'" + buffer;
}

std::string trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool isName(const std::string& s) {
    if (s.empty() || !isNameStart(s[0]))
        return false;
    return std::all_of(s.begin(), s.end(), isNamePart);
}

// Position of the first `separator` of `text` outside parentheses and brackets, or npos.
std::size_t topLevel(const std::string& text, char separator, std::size_t from = 0) {
    int nesting = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[')
            ++nesting;
        else if ((c == ')' || c == ']') && nesting > 0)
            --nesting;
        else if (c == separator && nesting == 0)
            return i;
    }
    return std::string::npos;
}

std::size_t topLevelColon(const std::string& text) {
    return topLevel(text, ':');
}

// The pieces of `text` between top-level commas, each as long as `text` with the rest blank,
// so that the columns of a piece are those of the line.
std::vector<std::string> topLevelPieces(const std::string& text) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t comma = topLevel(text, ',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        std::string piece(text.size(), ' ');
        piece.replace(start, end - start, text, start, end - start);
        pieces.push_back(std::move(piece));
        if (comma == std::string::npos)
            return pieces;
        start = comma + 1;
    }
}

// Host records for one argument of a call.
struct HostArgument {
    ComplexScalar scalar{};
    ComplexArray array{};
    std::vector<std::vector<double>> re, im;
    std::vector<double*> reColumns, imColumns;

    explicit HostArgument(const Value& v) {
        scalar = {v.data[0], 0.0};
        re.assign(v.cols, std::vector<double>(v.rows));
        im.assign(v.cols, std::vector<double>(v.rows, 0.0));
        for (std::size_t r = 0; r < v.rows; ++r)
            for (std::size_t c = 0; c < v.cols; ++c)
                re[c][r] = v.data[r * v.cols + c];
        for (std::size_t c = 0; c < v.cols; ++c) {
            reColumns.push_back(re[c].data());
            imColumns.push_back(im[c].data());
        }
        array = {static_cast<std::uint32_t>(v.rows), static_cast<std::uint32_t>(v.cols),
                 reColumns.data(), imColumns.data()};
    }
};

// The unit two operands share, or "" when they differ.
std::string commonUnit(const Value& a, const Value& b) {
    return a.unit == b.unit ? a.unit : std::string();
}

} // namespace

// Recursive-descent evaluation of one expression; every recursive rule counts its depth.
class Parser {
  public:
    Parser(const std::string& text, Worksheet& sheet, int depth = 0)
        : text_(text), sheet_(sheet), depth_(depth) {}

    Value parseAll() {
        Value v = expression();
        skipBlanks();
        if (pos_ < text_.size())
            failUnexpected();
        return v;
    }

  private:
    const std::string& text_;
    Worksheet& sheet_;
    std::size_t pos_ = 0;
    int depth_ = 0;

    [[noreturn]] void fail(const std::string& message, std::size_t at) const {
        throw ParseError{
            {at + 1, message, 0}
        };
    }
    [[noreturn]] void fail(const std::string& message) const { fail(message, pos_); }
    [[noreturn]] void failUnexpected() const {
        std::string message = "unexpected " + quoteCharacter(text_, pos_);
        if (text_[pos_] == '=')
            message += " (an assignment is written 'name := expression')";
        else if (text_[pos_] == ':')
            message += " (a range is defined as 'name := first : last : step')";
        fail(message);
    }

    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\r' || text_[pos_] == '\n'))
            ++pos_;
    }
    bool accept(char c) {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (accept(c))
            return;
        if (pos_ >= text_.size())
            fail(std::string("expected '") + c + "' at end of line");
        fail(std::string("expected '") + c + "', not " + quoteCharacter(text_, pos_));
    }

    // Depth of the rule being entered; every recursive rule holds one while it runs.
    struct Level {
        explicit Level(Parser& p) : parser(p) {
            if (++parser.depth_ > kMaxDepth)
                parser.fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        ~Level() { --parser.depth_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        Parser& parser;
    };

    double scalarOf(const Value& v, std::size_t at) const {
        if (v.isArray)
            fail("arithmetic on an array", at);
        return v.data[0];
    }

    // The result of arithmetic on scalars: the note of an operand carries over; a NaN that
    // the operation itself produced gets a note naming it.
    static Value arithmetic(double x, const Value& a, const Value& b, const char* op,
                            std::string unit) {
        Value v = Value::scalar(x, std::move(unit));
        v.note = !a.note.empty() ? a.note : b.note;
        if (std::isnan(x) && v.note.empty())
            v.note = "no value defined here: " + formatNumber(a.data[0], 10) + " " + op + " " +
                     formatNumber(b.data[0], 10);
        return v;
    }

    Value expression() {
        Value left = term();
        for (;;) {
            const std::size_t at = pos_;
            if (accept('+')) {
                const Value right = term();
                left = arithmetic(scalarOf(left, at) + scalarOf(right, at), left, right, "+",
                                  commonUnit(left, right));
            } else if (accept('-')) {
                const Value right = term();
                left = arithmetic(scalarOf(left, at) - scalarOf(right, at), left, right, "-",
                                  commonUnit(left, right));
            } else {
                return left;
            }
        }
    }

    Value term() {
        Value left = unary();
        for (;;) {
            const std::size_t at = pos_;
            if (accept('*')) {
                const Value right = unary();
                left = arithmetic(scalarOf(left, at) * scalarOf(right, at), left, right, "*", {});
            } else if (accept('/')) {
                const Value right = unary();
                left = arithmetic(scalarOf(left, at) / scalarOf(right, at), left, right, "/", {});
            } else {
                return left;
            }
        }
    }

    Value unary() {
        const std::size_t at = pos_;
        if (accept('-')) {
            Level level(*this);
            Value v = unary();
            v.data[0] = -scalarOf(v, at);
            return v;
        }
        if (accept('+')) {
            Level level(*this);
            Value v = unary();
            scalarOf(v, at);
            return v;
        }
        return power();
    }

    Value power() {
        Value base = postfix();
        const std::size_t at = pos_;
        if (accept('^')) {
            Level level(*this);
            const Value exponent = unary();
            return arithmetic(std::pow(scalarOf(base, at), scalarOf(exponent, at)), base, exponent,
                              "^", {});
        }
        return base;
    }

    // A primary followed by indices [i] or [row, column], counted from 0.
    Value postfix() {
        Value v = primary();
        for (;;) {
            const std::size_t at = pos_;
            if (!accept('['))
                return v;
            Level level(*this);
            std::vector<std::size_t> indices;
            do {
                skipBlanks();
                const std::size_t start = pos_;
                const double x = scalarOf(expression(), start);
                if (!(x >= 0.0) || x != std::floor(x) || x > 1e15)
                    fail("an index is a whole number from 0, not " + formatNumber(x, 10), start);
                indices.push_back(static_cast<std::size_t>(x));
            } while (accept(','));
            expect(']');
            v = element(v, indices, at);
        }
    }

    Value element(const Value& v, const std::vector<std::size_t>& indices, std::size_t at) const {
        if (!v.isArray)
            fail("indexing a scalar", at);
        std::size_t row = 0;
        std::size_t col = 0;
        if (indices.size() == 1 && (v.rows == 1 || v.cols == 1)) {
            (v.rows == 1 ? col : row) = indices[0];
        } else if (indices.size() == 2) {
            row = indices[0];
            col = indices[1];
        } else {
            fail(indices.size() == 1 ? "a matrix takes two indices [row, column]"
                                     : "too many indices",
                 at);
        }
        if (row >= v.rows || col >= v.cols)
            fail("index outside the array (" + std::to_string(v.rows) + " x " +
                     std::to_string(v.cols) + ", counted from 0)",
                 at);
        Value e = Value::scalar(v.data[row * v.cols + col], v.unit);
        if (std::isnan(e.data[0]))
            e.note = v.note;
        return e;
    }

    Value primary() {
        skipBlanks();
        if (pos_ >= text_.size())
            fail("expression expected at end of line");
        const char c = text_[pos_];
        if (isDigit(c) || c == '.')
            return number();
        if (isNameStart(c))
            return nameOrCall();
        if (accept('(')) {
            Level level(*this);
            Value v = expression();
            expect(')');
            return v;
        }
        if (accept('['))
            return array();
        failUnexpected();
    }

    // A decimal number: digits, an optional fraction and an optional exponent.
    Value number() {
        const std::size_t start = pos_;
        std::size_t end = pos_;
        while (end < text_.size() && isDigit(text_[end]))
            ++end;
        if (end < text_.size() && text_[end] == '.')
            for (++end; end < text_.size() && isDigit(text_[end]);)
                ++end;
        if (end == start + 1 && text_[start] == '.')
            fail("malformed number");
        if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
            std::size_t exponent = end + 1;
            if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-'))
                ++exponent;
            if (exponent < text_.size() && isDigit(text_[exponent])) {
                while (exponent < text_.size() && isDigit(text_[exponent]))
                    ++exponent;
                end = exponent;
            }
        }
        const std::string digits = text_.substr(start, end - start);
        pos_ = end;
        return Value::scalar(std::strtod(digits.c_str(), nullptr));
    }

    std::string name() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isNamePart(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    Value nameOrCall() {
        const std::size_t at = pos_;
        const std::string id = name();
        if (!accept('('))
            return lookup(id, at);
        Level level(*this);
        std::vector<Value> args;
        std::vector<std::size_t> columns;
        std::vector<std::string> texts;
        if (!accept(')')) {
            do {
                skipBlanks();
                columns.push_back(pos_);
                args.push_back(expression());
                texts.push_back(trimmed(text_.substr(columns.back(), pos_ - columns.back())));
            } while (accept(','));
            expect(')');
        }
        if (Value v; builtin(id, at, args, columns, v))
            return v;
        return call(id, at, args, columns, texts);
    }

    Value lookup(const std::string& id, std::size_t at) {
        if (const auto point = sheet_.points_.find(id); point != sheet_.points_.end())
            return Value::scalar(point->second, sheet_.bindings_.at(id).range.unit);
        const auto found = sheet_.bindings_.find(id);
        if (found != sheet_.bindings_.end()) {
            const Worksheet::Binding& b = found->second;
            if (b.kind == Worksheet::Binding::plain)
                return b.value;
            if (b.kind == Worksheet::Binding::rangeOfPoints)
                fail("the range '" + id + "' cannot be used here", at);
            // Within a row a name over ranges has one value: evaluated once, then kept.
            if (const auto kept = sheet_.formulaValues_.find(id);
                kept != sheet_.formulaValues_.end())
                return kept->second;
            Level level(*this);
            auto& evaluating = sheet_.evaluating_;
            if (std::find(evaluating.begin(), evaluating.end(), id) != evaluating.end())
                fail("'" + id + "' is defined through itself", at);
            evaluating.push_back(id);
            try {
                Value v = Parser(b.formula, sheet_, depth_).parseAll();
                evaluating.pop_back();
                sheet_.formulaValues_[id] = v;
                return v;
            } catch (const ParseError& e) {
                evaluating.pop_back();
                if (e.failure.code != 0 ||
                    e.failure.message.compare(0, id.size() + 2, "'" + id + "'") == 0)
                    throw ParseError{
                        {at + 1, e.failure.message, e.failure.code}
                    };
                fail(id + ": " + e.failure.message, at);
            }
        }
        if (id == "pi")
            return Value::scalar(3.14159265358979323846);
        std::string message = "unknown name '" + id + "'";
        std::size_t next = pos_;
        while (next < text_.size() && (text_[next] == ' ' || text_[next] == '\t'))
            ++next;
        if (next < text_.size() && text_[next] == '=')
            message += " (to assign, write '" + id + " := ...')";
        fail(message, at);
    }

    // sqrt, exp, ln, log10, abs of a scalar; min and max of scalars and array elements.
    bool builtin(const std::string& id, std::size_t at, const std::vector<Value>& args,
                 const std::vector<std::size_t>& columns, Value& out) const {
        struct Unary {
            const char* name;
            double (*apply)(double);
            bool keepsUnit;
        };
        static const Unary unaries[] = {
            { "sqrt",  [](double x) { return std::sqrt(x); }, false},
            {  "exp",   [](double x) { return std::exp(x); }, false},
            {   "ln",   [](double x) { return std::log(x); }, false},
            {"log10", [](double x) { return std::log10(x); }, false},
            {  "abs",  [](double x) { return std::fabs(x); },  true},
        };
        for (const Unary& f : unaries) {
            if (id != f.name)
                continue;
            if (args.size() != 1)
                fail(id + " takes 1 argument, not " + std::to_string(args.size()), at);
            const double x = scalarOf(args[0], columns[0]);
            out = Value::scalar(f.apply(x), f.keepsUnit ? args[0].unit : std::string());
            out.note = args[0].note;
            if (std::isnan(out.data[0]) && out.note.empty())
                out.note = "no value defined here: " + id + "(" + formatNumber(x, 10) + ")";
            return true;
        }
        if (id != "min" && id != "max")
            return false;
        if (args.empty())
            fail(id + " takes at least 1 argument", at);
        const bool isMin = id == "min";
        out = Value::scalar(isMin ? INFINITY : -INFINITY, args[0].unit);
        for (const Value& a : args) {
            if (a.unit != out.unit)
                out.unit.clear();
            if (out.note.empty())
                out.note = a.note;
            for (double x : a.data) {
                if (std::isnan(x)) {
                    out.data[0] = x;
                    return true;
                }
                out.data[0] = isMin ? std::min(out.data[0], x) : std::max(out.data[0], x);
            }
        }
        return true;
    }

    Value array() {
        Level level(*this);
        const std::size_t at = pos_ - 1;
        std::vector<std::vector<double>> rows(1);
        std::string unit;
        bool first = true;
        if (!accept(']')) {
            for (;;) {
                skipBlanks();
                const std::size_t element = pos_;
                const Value e = expression();
                rows.back().push_back(scalarOf(e, element));
                unit = first || e.unit == unit ? e.unit : std::string();
                first = false;
                if (accept(','))
                    continue;
                if (accept(';')) {
                    rows.emplace_back();
                    continue;
                }
                expect(']');
                break;
            }
        }
        Value v;
        v.isArray = true;
        v.unit = unit;
        v.rows = rows.size();
        v.cols = rows[0].size();
        if (v.cols == 0)
            fail("empty array", at);
        v.data.clear();
        for (const auto& r : rows) {
            if (r.size() != v.cols)
                fail("rows of an array differ in length", at);
            v.data.insert(v.data.end(), r.begin(), r.end());
        }
        return v;
    }

    Value call(const std::string& id, std::size_t at, const std::vector<Value>& args,
               const std::vector<std::size_t>& columns, const std::vector<std::string>& texts) {
        const FunctionRecord* record = subhostFind(id.c_str());
        if (record == nullptr)
            fail("unknown function '" + id + "'", at);
        if (args.size() != record->argCount)
            fail(id + " takes " + std::to_string(record->argCount) + " argument" +
                     (record->argCount == 1 ? "" : "s") + " (" + record->parameters + "), not " +
                     std::to_string(args.size()),
                 at);
        std::vector<HostArgument> records;
        records.reserve(args.size());
        std::vector<double> scalars;
        const void* pointers[kMaxArguments] = {};
        for (std::size_t i = 0; i < args.size(); ++i) {
            const bool wantsArray = record->argTypes[i] == kArrayType;
            if (wantsArray != args[i].isArray)
                fail("argument " + std::to_string(i + 1) + " of " + id + " must be " +
                         (wantsArray ? "an array" : "a scalar"),
                     columns[i]);
            records.emplace_back(args[i]);
            pointers[i] = wantsArray ? static_cast<const void*>(&records.back().array)
                                     : static_cast<const void*>(&records.back().scalar);
            scalars.push_back(wantsArray ? NAN : args[i].data[0]);
            noteRangeUnit(texts[i], *record, i);
        }
        Value v = record->returnType == kArrayType ? callForArray(record, at, pointers, scalars)
                                                   : callForScalar(record, at, pointers, scalars);
        v.unit = resultUnit(*record);
        for (double x : v.data)
            if (const std::string note = undefinedNote(*record, x); !note.empty()) {
                v.note = note;
                break;
            }
        return v;
    }

    // A range passed as an argument takes the unit of that argument for the table's heading.
    void noteRangeUnit(const std::string& argument, const FunctionRecord& record,
                       std::size_t index) {
        const auto found = sheet_.bindings_.find(argument);
        if (found != sheet_.bindings_.end() &&
            found->second.kind == Worksheet::Binding::rangeOfPoints &&
            found->second.range.unit.empty())
            found->second.range.unit = argumentUnit(record, index);
    }

    [[noreturn]] void failWithCode(const FunctionRecord* record, std::size_t at, std::int32_t code,
                                   const std::vector<double>& args) {
        throw ParseError{
            {at + 1, errorMessage(*record, args, code), code}
        };
    }

    Value callForScalar(const FunctionRecord* record, std::size_t at, const void* const* pointers,
                        const std::vector<double>& args) {
        ComplexScalar result{};
        const std::int32_t status = subhostCall(record, &result, pointers);
        if (status != 0)
            failWithCode(record, at, status, args);
        return Value::scalar(result.re);
    }

    Value callForArray(const FunctionRecord* record, std::size_t at, const void* const* pointers,
                       const std::vector<double>& args) {
        ComplexArray result{};
        const std::int32_t status = subhostCall(record, &result, pointers);
        if (status != 0) {
            MathcadArrayFree(&result);
            failWithCode(record, at, status, args);
        }
        Value v;
        v.isArray = true;
        v.rows = result.rows;
        v.cols = result.cols;
        v.data.assign(v.rows * v.cols, 0.0);
        for (std::size_t r = 0; r < v.rows; ++r)
            for (std::size_t c = 0; c < v.cols; ++c)
                v.data[r * v.cols + c] = result.reColumns[c][r];
        MathcadArrayFree(&result);
        return v;
    }
};

// The ranges an expression uses, directly or through names defined over ranges, in the order
// they were defined. Names followed by '(' are calls; numbers are skipped whole.
std::vector<std::string> Worksheet::rangesUsedBy(const std::string& text) const {
    std::vector<std::pair<std::size_t, std::string>> found;
    const auto add = [&](const std::string& name) {
        if (const auto b = bindings_.find(name);
            b != bindings_.end() && b->second.kind == Binding::rangeOfPoints)
            found.emplace_back(b->second.order, name);
    };
    for (std::size_t i = 0; i < text.size();) {
        if (isDigit(text[i]) || text[i] == '.') { // a number, exponent included
            while (i < text.size() && (isNamePart(text[i]) || text[i] == '.' ||
                                       ((text[i] == '+' || text[i] == '-') &&
                                        (text[i - 1] == 'e' || text[i - 1] == 'E'))))
                ++i;
            continue;
        }
        if (!isNameStart(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && isNamePart(text[i]))
            ++i;
        std::size_t next = i;
        while (next < text.size() && (text[next] == ' ' || text[next] == '\t'))
            ++next;
        if (next < text.size() && text[next] == '(')
            continue;
        const std::string name = text.substr(start, i - start);
        const auto b = bindings_.find(name);
        if (b == bindings_.end())
            continue;
        if (b->second.kind == Binding::rangeOfPoints)
            add(name);
        else if (b->second.kind == Binding::formulaOverRanges) // as found when it was defined
            for (const std::string& r : b->second.ranges)
                add(r);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<std::string> names;
    for (auto& f : found)
        names.push_back(std::move(f.second));
    return names;
}

void Worksheet::clearPoints() {
    points_.clear();
    formulaValues_.clear();
}

void Worksheet::bind(const std::string& name, Binding binding) {
    binding.order = ++defined_;
    bindings_[name] = std::move(binding);
}

const Range* Worksheet::rangeOf(const std::string& name) const {
    const auto b = bindings_.find(name);
    return b != bindings_.end() && b->second.kind == Binding::rangeOfPoints ? &b->second.range
                                                                            : nullptr;
}

namespace {

// Number of rows of a table over `ranges`, or 0 when it would exceed kMaxRangePoints.
std::size_t rowCount(const Worksheet& sheet, const std::vector<std::string>& ranges) {
    std::size_t rows = 1;
    for (const std::string& name : ranges) {
        const std::size_t n = sheet.rangeOf(name)->count;
        if (rows > kMaxRangePoints / n)
            return 0;
        rows *= n;
    }
    return rows;
}

} // namespace

bool Worksheet::tabulate(const TablePlan& plan, const RowSink& row) {
    std::vector<std::size_t> index(plan.ranges.size(), 0);
    std::vector<double> point(plan.ranges.size());
    std::vector<Cell> cells(plan.columns.size());
    const std::size_t rows = rowCount(*this, plan.ranges);
    bool complete = true;
    for (std::size_t n = 0; n < rows; ++n) {
        for (std::size_t k = 0; k < plan.ranges.size(); ++k) {
            point[k] = rangeOf(plan.ranges[k])->at(index[k]);
            points_[plan.ranges[k]] = point[k];
        }
        formulaValues_.clear();
        for (std::size_t c = 0; c < plan.columns.size(); ++c) {
            try {
                cells[c] = {false, Parser(plan.columns[c], *this).parseAll(), {}};
            } catch (const ParseError& e) {
                cells[c] = {true, {}, e.failure};
            }
        }
        if (!row(point, cells)) {
            complete = false;
            break;
        }
        for (std::size_t k = plan.ranges.size(); k-- > 0;) { // the last range runs fastest
            if (++index[k] < rangeOf(plan.ranges[k])->count)
                break;
            index[k] = 0;
        }
    }
    clearPoints();
    return complete;
}

namespace {

LineResult failure(std::size_t column, std::string message, std::int32_t code = 0) {
    LineResult out;
    out.kind = LineResult::failure;
    out.error = {column, std::move(message), code};
    return out;
}

} // namespace

LineResult Worksheet::evaluate(const std::string& line) {
    const std::size_t hash = line.find('#');
    const std::string code = line.substr(0, hash);
    const std::string comment = hash == std::string::npos ? "" : trimmed(line.substr(hash + 1));
    LineResult out;
    out.comment = comment;
    if (trimmed(code).empty())
        return out;
    const std::size_t assign = code.find(":=");
    std::size_t offset = 0;
    if (assign != std::string::npos) {
        out.name = trimmed(code.substr(0, assign));
        if (!isName(out.name)) {
            out = failure(1, "the left of ':=' must be a name");
            out.comment = comment;
            return out;
        }
        offset = assign + 2;
    }
    const std::string expressionText = code.substr(offset);
    out.text = trimmed(expressionText);
    const auto failed = [&](Failure f) {
        LineResult r = failure(f.column + offset, f.message, f.code);
        r.comment = comment;
        return r;
    };

    // A range: three scalar expressions separated by ':'.
    if (const std::size_t colon = topLevelColon(expressionText);
        assign != std::string::npos && colon != std::string::npos) {
        std::vector<std::size_t> starts{0, colon + 1};
        if (const std::size_t second = topLevelColon(expressionText.substr(colon + 1));
            second != std::string::npos)
            starts.push_back(colon + 1 + second + 1);
        if (starts.size() != 3 ||
            topLevelColon(expressionText.substr(starts[2])) != std::string::npos)
            return failed({1, "a range is written 'name := first : last : step'", 0});
        double bounds[3];
        for (int k = 0; k < 3; ++k) {
            const std::size_t end = k < 2 ? starts[k + 1] - 1 : expressionText.size();
            std::string part(expressionText.size(), ' '); // keep the columns of the line
            part.replace(starts[k], end - starts[k], expressionText, starts[k], end - starts[k]);
            if (!rangesUsedBy(part).empty())
                return failed({starts[k] + 1, "a range bound cannot use a range", 0});
            try {
                const Value v = Parser(part, *this).parseAll();
                if (v.isArray)
                    return failed({starts[k] + 1, "a range bound must be a scalar", 0});
                bounds[k] = v.data[0];
            } catch (const ParseError& e) {
                return failed(e.failure);
            }
        }
        Binding b;
        b.kind = Binding::rangeOfPoints;
        if (std::string why; !makeRange(bounds[0], bounds[1], bounds[2], b.range, why))
            return failed({expressionText.find_first_not_of(" \t") + 1, why, 0});
        out.result = Value::scalar(bounds[0]);
        out.kind = LineResult::range;
        bind(out.name, std::move(b));
        return out;
    }

    // A table: the line uses ranges.
    if (std::vector<std::string> ranges = rangesUsedBy(expressionText); !ranges.empty()) {
        if (rowCount(*this, ranges) == 0)
            return failed({0, "a table of more than 10000000 rows", 0});
        // Several expressions separated by commas are the columns of one table.
        out.plan.ranges = ranges;
        if (assign != std::string::npos) {
            out.plan.columns = {expressionText};
            out.plan.headers = {out.name};
        } else {
            out.plan.columns = topLevelPieces(expressionText);
            for (const std::string& c : out.plan.columns)
                out.plan.headers.push_back(trimmed(c));
        }
        // A name defined over ranges stands for its expression; the new definition holds
        // once the expression evaluates at the first point (a malformed expression fails once
        // for the line, not in every row).
        if (std::find(ranges.begin(), ranges.end(), out.name) != ranges.end())
            return failed(
                {1, "'" + out.name + "' is a range: it cannot be defined over itself", 0});
        std::optional<Binding> previous;
        if (assign != std::string::npos) {
            if (const auto b = bindings_.find(out.name); b != bindings_.end())
                previous = b->second;
            Binding b;
            b.kind = Binding::formulaOverRanges;
            b.formula = expressionText;
            b.ranges = ranges;
            bind(out.name, std::move(b));
        }
        for (const std::string& r : ranges)
            points_[r] = rangeOf(r)->first;
        try {
            for (const std::string& column : out.plan.columns)
                try {
                    Parser(column, *this).parseAll();
                } catch (const ParseError& e) {
                    if (e.failure.code == 0)
                        throw;
                }
        } catch (const ParseError& e) {
            {
                clearPoints();
                if (previous)
                    bindings_[out.name] = *previous;
                else if (assign != std::string::npos)
                    bindings_.erase(out.name);
                return failed(e.failure);
            }
        }
        clearPoints();
        out.kind = LineResult::table;
        return out;
    }

    try {
        out.result = Parser(expressionText, *this).parseAll();
    } catch (const ParseError& e) {
        return failed(e.failure);
    }
    if (assign != std::string::npos) {
        Binding b;
        b.value = out.result;
        bind(out.name, std::move(b));
        out.kind = LineResult::assignment;
    } else {
        out.kind = LineResult::value;
    }
    return out;
}

LineResult Worksheet::planTable(const std::vector<std::string>& ranges,
                                const std::vector<std::string>& expressions) {
    for (const std::string& r : ranges) {
        const std::size_t equals = r.find('=');
        const std::string name = trimmed(r.substr(0, equals));
        if (equals == std::string::npos || !isName(name))
            return failure(0, "a range is given as 'name=first:last:step', not '" + r + "'");
        LineResult defined = evaluate(name + " := " + r.substr(equals + 1));
        if (defined.kind == LineResult::failure) {
            defined.error.message = "range '" + r + "': " + defined.error.message;
            defined.error.column = 0;
            return defined;
        }
    }
    LineResult out;
    out.kind = LineResult::table;
    for (const std::string& e : expressions) {
        const std::size_t hash = e.find('#');
        if (hash != std::string::npos || trimmed(e).empty())
            return failure(0, "a column of a table is one expression, not '" + e + "'");
        for (const std::string& r : rangesUsedBy(e))
            if (std::find(out.plan.ranges.begin(), out.plan.ranges.end(), r) ==
                out.plan.ranges.end())
                out.plan.ranges.push_back(r);
        out.plan.columns.push_back(e);
        out.plan.headers.push_back(trimmed(e));
    }
    // Every range given runs, used or not, in the order given.
    out.plan.ranges.clear();
    for (const std::string& r : ranges)
        out.plan.ranges.push_back(trimmed(r.substr(0, r.find('='))));
    if (rowCount(*this, out.plan.ranges) == 0)
        return failure(0, "a table of more than 10000000 rows");
    for (const std::string& r : out.plan.ranges)
        points_[r] = rangeOf(r)->first;
    for (std::size_t c = 0; c < expressions.size(); ++c) {
        try {
            Parser(expressions[c], *this).parseAll();
        } catch (const ParseError& e) {
            if (e.failure.code == 0) {
                clearPoints();
                LineResult f = failure(e.failure.column, e.failure.message);
                f.text = out.plan.headers[c];
                return f;
            }
        }
    }
    clearPoints();
    return out;
}

std::string formatNumber(double x, int digits) {
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Inf" : "Inf";
    if (x == 0.0)
        return "0";
    // The decimal exponent after rounding to `digits` significant digits.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, x);
    const char* e = std::strchr(buffer, 'e');
    const int exponent = std::atoi(e + 1);
    std::string s;
    if (exponent >= -4 && exponent < 15) {
        std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, digits - 1 - exponent), x);
        s = buffer;
        if (s.find('.') != std::string::npos) {
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.')
                s.pop_back();
        }
    } else { // mantissa without trailing zeros, exponent with a sign and at least two digits
        std::string mantissa(buffer, static_cast<std::size_t>(e - buffer));
        if (mantissa.find('.') != std::string::npos) {
            mantissa.erase(mantissa.find_last_not_of('0') + 1);
            if (mantissa.back() == '.')
                mantissa.pop_back();
        }
        std::snprintf(buffer, sizeof buffer, "e%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        s = mantissa + buffer;
    }
    return s == "-0" ? "0" : s;
}

std::size_t displayWidth(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0u) != 0x80u; // every byte but a continuation byte starts a character
    return n;
}

std::string format(const Value& value, int digits) {
    if (!value.isArray)
        return formatNumber(value.data[0], digits);
    std::string s = "[";
    for (std::size_t r = 0; r < value.rows; ++r)
        for (std::size_t c = 0; c < value.cols; ++c)
            s += (r || c ? (c ? ", " : "; ") : "") +
                 formatNumber(value.data[r * value.cols + c], digits);
    return s + "]";
}

} // namespace boilerfn::calc
