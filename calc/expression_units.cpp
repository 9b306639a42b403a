/*
 * Infers units from syntax trees without evaluating them. A first walk gives each range the unit
 * of the function arguments it is passed to; the inference then folds units upwards through the
 * tree, reading a range's unit from that map and a formula's from its own tree. Formulas are
 * remembered by the address of their definition in both walks, so a shared one is handled once.
 */
#include "calc/expression_units.hpp"

#include <set>

#include "calc/builtins.hpp"
#include "calc/functions.hpp"

namespace boilerfn::calc {
namespace {

void collectRangeUnits(const syntax::Expr* tree, RangeUnits& units,
                       std::set<const Definition*>& formulas) {
    syntax::forEachCall(tree, [&](const syntax::Call& c) {
        if (c.function.record == nullptr)
            return;
        for (std::size_t i = 0; i < c.args.size(); ++i) {
            // Only an argument that is the bare name of a range counts: f(r) gives r a unit, f(2 *
            // r) does not.
            const auto* name =
                c.args[i].expr ? std::get_if<syntax::Name>(&c.args[i].expr->node) : nullptr;
            if (name == nullptr || name->definition == nullptr ||
                name->definition->kind != Definition::Kind::range)
                continue;
            const Unit unit = Unit::of(argumentUnit(c.function, i));
            // The first use sets the unit and a differing one makes it unknown: a range passed
            // once as a temperature and once as a pressure ends without a known unit.
            const auto [at, added] = units.emplace(name->definition.get(), unit);
            if (!added && at->second != unit)
                at->second = Unit::unknown();
        }
    });
    syntax::forEachName(tree, [&](const syntax::Name& n) {
        const Definition* d = n.definition.get();
        // The insertion succeeds only on the first visit, which keeps a formula used in many
        // places from being walked again.
        if (d != nullptr && d->kind == Definition::Kind::formula && formulas.insert(d).second)
            collectRangeUnits(d->formula.get(), units, formulas);
    });
}

// The index of a column a literal index names: v[2], m[0, 2]; -1 for any other.
int literalColumn(const syntax::Index& index) {
    if (index.items.empty() || index.items.size() > 2)
        return -1;
    const syntax::Expr* column = index.items.back().expr.get();
    const auto* n = column ? std::get_if<syntax::Number>(&column->node) : nullptr;
    // The range is tested before the cast, so the value always fits an int; NaN fails the
    // comparisons and gives -1.
    return n != nullptr && n->value >= 0 && n->value < 64 ? static_cast<int>(n->value) : -1;
}

} // namespace

RangeUnits rangeUnits(std::span<const syntax::Expr* const> trees) {
    RangeUnits units;
    // Shared by all the trees, so a formula that several of them use is walked for the first one
    // only.
    std::set<const Definition*> formulas;
    for (const syntax::Expr* tree : trees)
        collectRangeUnits(tree, units, formulas);
    return units;
}

ValueUnits UnitInference::of(const syntax::Expr* tree) {
    if (tree == nullptr)
        return {};
    return std::visit([&](const auto& node) { return of(node); }, tree->node);
}

ValueUnits UnitInference::of(const syntax::Number&) {
    return {};
}

ValueUnits UnitInference::of(const syntax::Name& n) {
    const Definition* d = n.definition.get();
    if (d == nullptr)
        return {}; // pi
    switch (d->kind) {
    case Definition::Kind::plain:
        return d->units;
    case Definition::Kind::range: {
        const auto found = ranges_.find(d);
        // A range that no call takes directly as an argument is not in the map and gets the
        // default unit.
        return {found != ranges_.end() ? found->second : Unit{}, {}};
    }
    case Definition::Kind::formula:
        break;
    }
    // Without this lookup, names that each use the previous one twice would double the work at
    // every step.
    if (const auto found = formulas_.find(d); found != formulas_.end())
        return found->second;
    const ValueUnits units = of(d->formula.get());
    formulas_.emplace(d, units);
    return units;
}

ValueUnits UnitInference::of(const syntax::Sign& s) {
    return {of(s.operand.get()).unit, {}};
}

ValueUnits UnitInference::of(const syntax::Chain& c) {
    Unit unit = of(c.first.get()).unit;
    for (const syntax::Operation& op : c.rest) {
        const Unit right = of(op.operand.get()).unit;
        // Works from the left like the evaluation: a / b * c combines a with b first, then that
        // quotient with c.
        unit = op.op == '+' || op.op == '-' ? sumUnit(unit, right)
                                            : productUnit(unit, right, op.op == '/');
    }
    return {unit, {}};
}

ValueUnits UnitInference::of(const syntax::Power& p) {
    return {powerUnit(of(p.base.get()).unit, of(p.exponent.get()).unit), {}};
}

ValueUnits UnitInference::of(const syntax::Indexed& x) {
    ValueUnits units = of(x.target.get());
    for (const syntax::Index& index : x.indices) {
        const int column = literalColumn(index);
        // The column units are cleared, so a further index finds none. An index that is not a
        // literal falls back on the unit of the whole value.
        units = {column >= 0 ? units.column(static_cast<std::size_t>(column)) : units.unit, {}};
    }
    return units;
}

ValueUnits UnitInference::of(const syntax::Group& g) {
    return of(g.inner.get());
}

ValueUnits UnitInference::of(const syntax::Call& c) {
    if (c.builtin != nullptr) {
        std::vector<Unit> args;
        for (const syntax::Item& item : c.args)
            args.push_back(of(item.expr.get()).unit);
        return {builtinUnit(*c.builtin, args), {}};
    }
    if (c.function.record == nullptr)
        return {Unit::unknown(), {}};
    // The units of a host function come from its record alone; its arguments are not examined.
    return {Unit::of(resultUnit(c.function)), columnUnits(c.function)};
}

ValueUnits UnitInference::of(const syntax::Array& a) {
    bool first = true;
    Unit unit;
    for (const auto& row : a.rows)
        for (const syntax::Item& item : row) {
            const Unit e = of(item.expr.get()).unit;
            // The first element sets the unit instead of being combined with the default one; an
            // array without elements keeps the default.
            unit = first ? e : elementsUnit(unit, e);
            first = false;
        }
    return {unit, {}};
}

} // namespace boilerfn::calc
