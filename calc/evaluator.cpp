/*
 * Walks a syntax tree recursively, with one overload per node type, and turns it into a Value.
 * Faults leave as exceptions, so the order in which an overload evaluates and checks decides which
 * fault of a line is reported. Where reading stopped early, the walk goes as far as the tree does
 * and then throws the stored syntax fault. Names over ranges lead into the trees of their
 * definitions, with the nesting depth carried along in base, and their values are kept in the
 * caller's row. Nested calls share one stack of arguments.
 */
#include "calc/evaluator.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/builtins.hpp"
#include "calc/host_call.hpp"
#include "calc/number_format.hpp"
#include "calc/parser.hpp"

namespace boilerfn::calc {
namespace {

// Code 0 marks a fault of the expression itself; formulaValue tells it from a function's error
// code by that.
[[noreturn]] void fail(std::string message, std::size_t at) {
    throw Failure{at + 1, std::move(message), 0};
}

double scalarOf(const Value& v, std::size_t at) {
    if (v.isArray)
        fail("arithmetic on an array", at);
    return v.number;
}

// The levels a name's formula opens, on top of the `base` levels open where the name is used.
// The parser has bounded those of the line itself (base 0).
void checkDepth(int base, int depth, std::size_t at) {
    if (base > 0 && base + depth > kMaxDepth)
        fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels", at);
}

// The result of arithmetic on scalars: it keeps the note of an operand whose value it still
// is (a NaN, a marker times 1); a NaN that the operation itself produced gets a note naming it.
Value arithmetic(double x, const Value& a, const Value& b, char op) {
    Value v = Value::scalar(x);
    v.note = keptNote(x, a.number, a.note);
    if (v.note.empty())
        v.note = keptNote(x, b.number, b.note);
    if (std::isnan(x) && v.note.empty())
        v.note = "no value defined here: " + formatNumber(a.number, 10) + " " + op + " " +
                 formatNumber(b.number, 10);
    return v;
}

double apply(char op, double a, double b) {
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    // Every other operator divides; with IEEE doubles 1 / 0 gives infinity and 0 / 0 gives NaN.
    default:
        return a / b;
    }
}

// Element [row, column] of an array, or [i] of a row or column.
Value element(const Value& v, const std::vector<std::size_t>& indices, std::size_t at) {
    if (!v.isArray)
        fail("indexing a scalar", at);
    std::size_t row = 0;
    std::size_t col = 0;
    // In a 1 x 4 row v[2] means column 2, in a 4 x 1 column it means row 2; the other index stays
    // 0.
    if (indices.size() == 1 && (v.rows == 1 || v.cols == 1)) {
        (v.rows == 1 ? col : row) = indices[0];
    } else if (indices.size() == 2) {
        row = indices[0];
        col = indices[1];
    } else {
        fail(indices.size() == 1 ? "a matrix takes two indices [row, column]" : "too many indices",
             at);
    }
    if (row >= v.rows || col >= v.cols)
        fail("index outside the array (" + std::to_string(v.rows) + " x " + std::to_string(v.cols) +
                 ", counted from 0)",
             at);
    // Elements lie row by row: [1, 2] of a 2 x 3 array is element 1 * 3 + 2 = 5.
    Value e = Value::scalar(v.elements[row * v.cols + col]);
    if (std::isnan(e.number))
        e.note = v.note;
    return e;
}

// The message of a name or function that stands for nothing, with the one it may have meant.
std::string unknown(const char* what, const std::string& name, const std::string& suggestion) {
    return std::string("unknown ") + what + " '" + name + "'" +
           (suggestion.empty() ? "" : " (did you mean " + suggestion + "?)");
}

} // namespace

void Evaluator::unread() const {
    throw fault_ != nullptr ? *fault_ : Failure{0, "expression expected", 0};
}

Value Evaluator::value(const syntax::Expr* tree, int base) {
    if (tree == nullptr)
        unread();
    return std::visit([&](const auto& node) { return value(node, base); }, tree->node);
}

Value Evaluator::value(const syntax::Number& n, int) {
    return Value::scalar(n.value);
}

Value Evaluator::value(const syntax::Sign& s, int base) {
    checkDepth(base, s.depth, s.at);
    Value v = value(s.operand.get(), base);
    const double x = scalarOf(v, s.at);
    if (s.sign == '-') {
        v.number = -x;
        v.note = keptNote(v.number, x, v.note);
    }
    return v;
}

Value Evaluator::value(const syntax::Chain& c, int base) {
    Value left = value(c.first.get(), base);
    for (const syntax::Operation& op : c.rest) {
        // Folds from the left, so 10 - 4 - 3 is 3. Both operands are evaluated before either is
        // checked to be a scalar, and a chain without operations passes an array through.
        const Value right = value(op.operand.get(), base);
        const double a = scalarOf(left, op.at);
        const double b = scalarOf(right, op.at);
        left = arithmetic(apply(op.op, a, b), left, right, op.op);
    }
    return left;
}

Value Evaluator::value(const syntax::Power& p, int base) {
    const Value b = value(p.base.get(), base);
    checkDepth(base, p.depth, p.at);
    const Value e = value(p.exponent.get(), base);
    return arithmetic(std::pow(scalarOf(b, p.at), scalarOf(e, p.at)), b, e, '^');
}

Value Evaluator::value(const syntax::Indexed& x, int base) {
    Value v = value(x.target.get(), base);
    for (const syntax::Index& index : x.indices) {
        checkDepth(base, index.depth, index.at);
        std::vector<std::size_t> indices;
        for (const syntax::Item& item : index.items) {
            const double i = scalarOf(value(item.expr.get(), base), item.at);
            // The form !(i >= 0.0) rejects NaN too. The upper bound stops infinity and huge
            // numbers before the cast, which is undefined for values out of range.
            if (!(i >= 0.0) || i != std::floor(i) || i > 1e15)
                fail("an index is a whole number from 0, not " + formatNumber(i, 10), item.at);
            indices.push_back(static_cast<std::size_t>(i));
        }
        // Checked after the items, so that a fault inside them comes first, and before an
        // unfinished index is applied.
        if (!index.closed)
            unread();
        v = element(v, indices, index.at);
    }
    return v;
}

Value Evaluator::value(const syntax::Group& g, int base) {
    // Column 0 is not what the user sees: the check can fail only with base > 0, inside a name's
    // formula, and formulaValue puts the name's column in its place.
    checkDepth(base, g.depth, 0);
    Value v = value(g.inner.get(), base);
    if (!g.closed)
        unread();
    return v;
}

Value Evaluator::value(const syntax::Array& a, int base) {
    checkDepth(base, a.depth, a.at);
    Value v;
    v.isArray = true;
    v.rows = a.rows.size();
    v.cols = a.rows[0].size();
    for (const auto& row : a.rows)
        for (const syntax::Item& item : row) {
            const Value e = value(item.expr.get(), base);
            if (e.isArray)
                fail("an element of an array is a number, not an array", item.at);
            // Only the number is stored; the note of an element is dropped.
            v.elements.push_back(e.number);
        }
    if (!a.closed)
        unread();
    if (v.cols == 0)
        fail("empty array", a.at);
    // The position row * cols + col computed in element() holds only for rows of equal length.
    for (const auto& row : a.rows)
        if (row.size() != v.cols)
            fail("rows of an array differ in length", a.at);
    return v;
}

Value Evaluator::value(const syntax::Call& c, int base) {
    checkDepth(base, c.depth, c.at);
    // The arguments on a stack the evaluator keeps: no allocation per call once it has grown.
    struct Frame {
        std::vector<Value>& stack;
        const std::size_t bottom = stack.size();
        // Also runs when an argument or the call throws. In max(1, sqrt(4)) at the top level the
        // outer frame starts at 0 and the inner at 1; the inner drops its 4 before the outer
        // pushes the 2.
        ~Frame() { stack.resize(bottom); }
    } frame{arguments_};
    for (const syntax::Item& item : c.args) {
        Value v = value(item.expr.get(), base);
        arguments_.push_back(std::move(v));
    }
    if (!c.closed)
        unread();
    // Taken after the last push, since growth may move the elements; nothing may push while the
    // span is in use.
    const std::span<const Value> args(arguments_.data() + frame.bottom, c.args.size());
    if (c.builtin != nullptr)
        return applyBuiltin(*c.builtin, args, c.at, c.args.empty() ? c.at : c.args[0].at);
    const FunctionRecord* record = c.function.record;
    if (record == nullptr)
        fail(unknown("function", c.name, c.suggestion), c.at);
    if (args.size() != record->argCount)
        fail(c.name + " takes " + std::to_string(record->argCount) + " argument" +
                 (record->argCount == 1 ? "" : "s") + " (" + record->parameters + "), not " +
                 std::to_string(args.size()),
             c.at);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool wantsArray = record->argTypes[i] == kArrayType;
        if (wantsArray != args[i].isArray)
            fail("argument " + std::to_string(i + 1) + " of " + c.name + " must be " +
                     (wantsArray ? "an array" : "a scalar"),
                 c.args[i].at);
    }
    Value v;
    if (const std::int32_t status = callThroughHost(*record, args, v); status != 0) {
        std::vector<double> scalars;
        // An array is entered as NaN, so that each scalar keeps the position of its argument.
        for (const Value& a : args)
            scalars.push_back(a.isArray ? NAN : a.number);
        throw Failure{c.at + 1, errorMessage(c.function, scalars, status), status};
    }
    for (double x : v.numbers())
        if (std::string note = undefinedNote(c.function, x); !note.empty()) {
            v.note = std::move(note);
            break;
        }
    return v;
}

Value Evaluator::value(const syntax::Name& n, int base) {
    const Definition* d = n.definition.get();
    if (d == nullptr) {
        // Reached only when no definition is bound, so a bound definition named pi takes
        // precedence.
        if (n.name == "pi")
            return Value::scalar(3.14159265358979323846);
        std::string message = unknown("name", n.name, n.beforeEquals ? "" : n.suggestion);
        if (n.beforeEquals)
            message += " (to assign, write '" + n.name + " := ...')";
        fail(message, n.at);
    }
    switch (d->kind) {
    case Definition::Kind::plain:
        return d->value;
    case Definition::Kind::range:
        // Ranges are matched by address, since a redefined range is another Definition with the
        // same name.
        for (const auto& [range, point] : row_.points)
            if (range == d)
                return Value::scalar(point);
        fail("the range '" + n.name + "' cannot be used here", n.at);
    case Definition::Kind::formula:
        break;
    }
    return formulaValue(n, *d, base);
}

// Within a row a name over ranges has one value: evaluated once, then kept. A fault of its
// formula is reported at the name, after it ("h: ..."); an error code as the function gave it.
Value Evaluator::formulaValue(const syntax::Name& n, const Definition& d, int base) {
    for (const auto& [formula, known] : row_.known)
        if (formula == &d)
            return known;
    // The extra level is for the formula itself: a name at depth 2 of the line (base 0) has its
    // formula evaluated with base 3, where a node of depth 4 counts as 7.
    const int depth = base + n.depth + 1;
    if (depth > kMaxDepth)
        fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels", n.after);
    Value v;
    try {
        v = value(d.formula.get(), depth);
    } catch (const Failure& f) {
        if (f.code != 0)
            throw Failure{n.at + 1, f.message, f.code};
        // Prefixes add up through nested names: a fault in g, used by h, reads "h: g: ...".
        fail(n.name + ": " + f.message, n.at);
    }
    // Reached only on success, so a formula that failed is not kept.
    row_.known.emplace_back(&d, v);
    return v;
}

} // namespace boilerfn::calc
