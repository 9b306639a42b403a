#include "calc/worksheet.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/host_types.hpp"
#include "subhost/subhost.h"

namespace boilerfn::calc {
namespace {

// Deepest nesting of parentheses, brackets and calls that a line may use.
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

class Parser {
  public:
    Parser(const std::string& text, const std::map<std::string, Value>& variables)
        : text_(text), variables_(variables) {}

    Value parseAll() {
        Value v = expression();
        skipBlanks();
        if (pos_ < text_.size())
            fail("unexpected '" + std::string(1, text_[pos_]) + "'");
        return v;
    }

  private:
    const std::string& text_;
    const std::map<std::string, Value>& variables_;
    std::size_t pos_ = 0;
    int depth_ = 0;

    [[noreturn]] void fail(const std::string& message, std::size_t at) const {
        throw ParseError{
            {at + 1, message, 0}
        };
    }
    [[noreturn]] void fail(const std::string& message) const { fail(message, pos_); }

    void skipBlanks() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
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
        std::string message = "expected '";
        message += c;
        message += pos_ < text_.size() ? "'" : "' at end of line";
        fail(message);
    }
    void enter() {
        if (++depth_ > kMaxDepth)
            fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    }

    double scalarOf(const Value& v, std::size_t at) const {
        if (v.isArray)
            fail("arithmetic on an array", at);
        return v.data[0];
    }

    Value expression() {
        Value left = term();
        for (;;) {
            const std::size_t at = pos_;
            if (accept('+'))
                left = Value::scalar(scalarOf(left, at) + scalarOf(term(), at));
            else if (accept('-'))
                left = Value::scalar(scalarOf(left, at) - scalarOf(term(), at));
            else
                return left;
        }
    }

    Value term() {
        Value left = unary();
        for (;;) {
            const std::size_t at = pos_;
            if (accept('*'))
                left = Value::scalar(scalarOf(left, at) * scalarOf(unary(), at));
            else if (accept('/'))
                left = Value::scalar(scalarOf(left, at) / scalarOf(unary(), at));
            else
                return left;
        }
    }

    Value unary() {
        const std::size_t at = pos_;
        if (accept('-')) {
            enter();
            Value v = Value::scalar(-scalarOf(unary(), at));
            --depth_;
            return v;
        }
        if (accept('+'))
            return unary();
        return power();
    }

    Value power() {
        Value base = primary();
        const std::size_t at = pos_;
        if (accept('^')) {
            enter();
            Value v = Value::scalar(std::pow(scalarOf(base, at), scalarOf(unary(), at)));
            --depth_;
            return v;
        }
        return base;
    }

    Value primary() {
        skipBlanks();
        if (pos_ >= text_.size())
            fail("expression expected at end of line");
        const char c = text_[pos_];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.')
            return number();
        if (isNameStart(c))
            return nameOrCall();
        if (accept('(')) {
            enter();
            Value v = expression();
            expect(')');
            --depth_;
            return v;
        }
        if (accept('['))
            return array();
        fail("unexpected '" + std::string(1, c) + "'");
    }

    Value number() {
        const char* start = text_.c_str() + pos_;
        char* end = nullptr;
        const double x = std::strtod(start, &end);
        if (end == start)
            fail("malformed number");
        pos_ += static_cast<std::size_t>(end - start);
        return Value::scalar(x);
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
        if (!accept('(')) {
            const auto found = variables_.find(id);
            if (found == variables_.end())
                fail("unknown name '" + id + "'", at);
            return found->second;
        }
        enter();
        std::vector<Value> args;
        std::vector<std::size_t> columns;
        if (!accept(')')) {
            do {
                skipBlanks();
                columns.push_back(pos_);
                args.push_back(expression());
            } while (accept(','));
            expect(')');
        }
        --depth_;
        return call(id, at, args, columns);
    }

    Value array() {
        enter();
        const std::size_t at = pos_ - 1;
        std::vector<std::vector<double>> rows(1);
        if (!accept(']')) {
            for (;;) {
                const std::size_t element = pos_;
                rows.back().push_back(scalarOf(expression(), element));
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
        --depth_;
        Value v;
        v.isArray = true;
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
               const std::vector<std::size_t>& columns) {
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
        }
        return record->returnType == kArrayType ? callForArray(record, id, at, pointers)
                                                : callForScalar(record, id, at, pointers);
    }

    [[noreturn]] void failWithCode(const std::string& id, std::size_t at, std::int32_t code) {
        const char* text = subhostErrorText(code);
        throw ParseError{
            {at + 1, id + ":" + (text ? std::string(text) : " error " + std::to_string(code)),
             code}
        };
    }

    Value callForScalar(const FunctionRecord* record, const std::string& id, std::size_t at,
                        const void* const* pointers) {
        ComplexScalar result{};
        const std::int32_t status = subhostCall(record, &result, pointers);
        if (status != 0)
            failWithCode(id, at, status);
        return Value::scalar(result.re);
    }

    Value callForArray(const FunctionRecord* record, const std::string& id, std::size_t at,
                       const void* const* pointers) {
        ComplexArray result{};
        const std::int32_t status = subhostCall(record, &result, pointers);
        if (status != 0) {
            MathcadArrayFree(&result);
            failWithCode(id, at, status);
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

std::string trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool isName(const std::string& s) {
    if (s.empty() || !isNameStart(s[0]))
        return false;
    for (char c : s)
        if (!isNamePart(c))
            return false;
    return true;
}

} // namespace

LineResult Worksheet::evaluate(const std::string& line) {
    LineResult out;
    const std::string code = line.substr(0, line.find('#'));
    if (trimmed(code).empty())
        return out;
    const std::size_t assign = code.find(":=");
    std::size_t offset = 0;
    if (assign != std::string::npos) {
        out.name = trimmed(code.substr(0, assign));
        if (!isName(out.name)) {
            out.kind = LineResult::failure;
            out.error = {1, "the left of ':=' must be a name", 0};
            return out;
        }
        offset = assign + 2;
    }
    const std::string expressionText = code.substr(offset);
    out.text = trimmed(expressionText);
    try {
        out.result = Parser(expressionText, variables_).parseAll();
    } catch (const ParseError& e) {
        out.kind = LineResult::failure;
        out.error = e.failure;
        out.error.column += offset;
        return out;
    }
    if (assign != std::string::npos) {
        variables_[out.name] = out.result;
        out.kind = LineResult::assignment;
    } else {
        out.kind = LineResult::value;
    }
    return out;
}

std::string format(const Value& value, int digits) {
    auto number = [digits](double x) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, x);
        return std::string(buffer);
    };
    if (!value.isArray)
        return number(value.data[0]);
    std::string s = "[";
    for (std::size_t r = 0; r < value.rows; ++r)
        for (std::size_t c = 0; c < value.cols; ++c)
            s += (r || c ? (c ? ", " : "; ") : "") + number(value.data[r * value.cols + c]);
    return s + "]";
}

} // namespace boilerfn::calc
