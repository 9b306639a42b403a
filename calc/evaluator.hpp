// The evaluation of a syntax tree: its value, or the Failure of the first fault met, in the
// order the line is read (thrown).
#pragma once

#include <utility>
#include <vector>

#include "calc/definitions.hpp"
#include "calc/syntax_tree.hpp"
#include "calc/value.hpp"

namespace boilerfn::calc {

// What a row of a table has fixed: the point of each of its ranges, and the names over ranges
// already evaluated in it (each is evaluated once per row, however often it is used).
struct Row {
    std::vector<std::pair<const Definition*, double>> points;
    std::vector<std::pair<const Definition*, Value>> known;
};

class Evaluator {
  public:
    // `fault` is the syntax fault where the line's reading stopped, thrown when the evaluation
    // reaches what was not read; nullptr for a tree read whole.
    explicit Evaluator(Row& row, const Failure* fault = nullptr) : row_(row), fault_(fault) {}

    // The value of a bound tree, or of the part read of it; throws the Failure of a fault.
    Value evaluate(const syntax::Expr* tree) { return value(tree, 0); }

  private:
    Row& row_;
    const Failure* fault_;
    std::vector<Value> arguments_; // the arguments of the calls being made, innermost last

    // `base`: the levels open around the tree, for a name's formula those where it is used.
    Value value(const syntax::Expr* tree, int base);
    Value value(const syntax::Number& n, int base);
    Value value(const syntax::Name& n, int base);
    Value value(const syntax::Sign& s, int base);
    Value value(const syntax::Chain& c, int base);
    Value value(const syntax::Power& p, int base);
    Value value(const syntax::Indexed& x, int base);
    Value value(const syntax::Group& g, int base);
    Value value(const syntax::Call& c, int base);
    Value value(const syntax::Array& a, int base);

    Value formulaValue(const syntax::Name& n, const Definition& d, int base);
    [[noreturn]] void unread() const;
};

} // namespace boilerfn::calc
