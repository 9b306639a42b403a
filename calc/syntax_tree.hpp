// The syntax tree of an expression of the worksheet language, as the parser builds it once per
// line. Every node keeps the columns its faults are reported at, and the nesting depth the
// parser had reached where it opens a level (for a name's formula, read at the depth of the
// name that uses it). A tree whose line stops at a syntax fault holds what was read up to it:
// a missing operand is a null pointer, an unclosed list or bracket is marked open. Its names
// are bound to what they stand for on the line that reads them, once, so that a formula keeps
// the values its names had where it was defined.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "calc/functions.hpp"

namespace boilerfn::calc {

struct Builtin;
struct Definition;

namespace syntax {

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

// Where an operation is reported (0-based byte offsets into the expression's text).
using Position = std::size_t;

struct Number {
    double value;
};

struct Name {
    std::string name;
    Position at;                                  // its first character
    Position after;                               // the next token after it
    int depth;                                    // the levels open around it
    bool beforeEquals;                            // '=' follows it: 'y = 3' for 'y := 3'
    std::shared_ptr<const Definition> definition; // what it stands for, once bound
    std::string suggestion; // a defined name it may have meant, when it stands for none
};

// -x or +x.
struct Sign {
    char sign;
    Position at;
    int depth;
    ExprPtr operand;
};

// a + b - c, or a * b / c: the operands after the first, each with its operator.
struct Operation {
    char op;
    Position at;
    ExprPtr operand;
};
struct Chain {
    ExprPtr first;
    std::vector<Operation> rest;
};

struct Power {
    ExprPtr base;
    Position at;
    int depth;
    ExprPtr exponent;
};

// An expression where a list holds it: an index, an argument, an array element.
struct Item {
    Position at;
    ExprPtr expr;
};

// target[i] or target[row, column], possibly several in a row: v[1][0].
struct Index {
    Position at;
    int depth;
    std::vector<Item> items;
    bool closed = true;
};
struct Indexed {
    ExprPtr target;
    std::vector<Index> indices;
};

struct Group {
    int depth;
    ExprPtr inner;
    bool closed = true;
};

struct Call {
    std::string name;
    Position at;
    int depth;
    std::vector<Item> args;
    bool closed = true;
    const Builtin* builtin; // sqrt, exp, ...; or nullptr
    UserFunction function;  // the user function of that name, when it is none of those
    std::string suggestion; // a function it may have meant, when there is none of that name
};

// [a, b; c, d]: rows of elements.
struct Array {
    Position at;
    int depth;
    std::vector<std::vector<Item>> rows;
    bool closed = true;
};

struct Expr {
    std::variant<Number, Name, Sign, Chain, Power, Indexed, Group, Call, Array> node;
};

} // namespace syntax
} // namespace boilerfn::calc

namespace boilerfn::calc::syntax {

// Calls visit(name) for every name the tree uses as a value (not those of calls), left to right.
void forEachName(const Expr* tree, const std::function<void(const Name&)>& visit);
void forEachName(Expr* tree, const std::function<void(Name&)>& visit);

// Calls visit(call) for every call of a user function or a built-in, outermost first.
void forEachCall(const Expr* tree, const std::function<void(const Call&)>& visit);

} // namespace boilerfn::calc::syntax
