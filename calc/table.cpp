#include "calc/table.hpp"

#include <algorithm>
#include <utility>

#include "calc/evaluator.hpp"

namespace boilerfn::calc {
namespace {

std::vector<const syntax::Expr*> treesOf(const TablePlan& plan) {
    std::vector<const syntax::Expr*> trees;
    for (const Column& column : plan.columns)
        trees.push_back(column.tree.get());
    return trees;
}

} // namespace

TableUnits tableUnits(const TablePlan& plan) {
    const RangeUnits ranges = rangeUnits(treesOf(plan));
    TableUnits units;
    for (const DefinitionPtr& range : plan.ranges) {
        const auto found = ranges.find(range.get());
        units.ranges.push_back(found != ranges.end() ? found->second : Unit{});
    }
    UnitInference inference(ranges);
    for (const Column& column : plan.columns)
        units.columns.push_back(inference.of(column.tree.get()));
    return units;
}

std::vector<DefinitionPtr> rangesUsedBy(std::span<const syntax::Expr* const> trees) {
    std::vector<DefinitionPtr> ranges;
    for (const syntax::Expr* tree : trees)
        syntax::forEachName(tree, [&](const syntax::Name& n) {
            const Definition* d = n.definition.get();
            if (d != nullptr && d->kind == Definition::Kind::range)
                ranges.push_back(n.definition);
            else if (d != nullptr && d->kind == Definition::Kind::formula)
                ranges.insert(ranges.end(), d->ranges.begin(), d->ranges.end());
        });
    std::sort(ranges.begin(), ranges.end(),
              [](const DefinitionPtr& a, const DefinitionPtr& b) { return a->order < b->order; });
    ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());
    return ranges;
}

std::size_t rowCount(std::span<const DefinitionPtr> ranges) {
    std::size_t rows = 1;
    for (const DefinitionPtr& range : ranges) {
        const std::size_t n = range->range.count;
        if (rows > kMaxRangePoints / n)
            return 0;
        rows *= n;
    }
    return rows;
}

bool tabulate(const TablePlan& plan, const RowSink& row) {
    Row state;
    for (const DefinitionPtr& range : plan.ranges)
        state.points.emplace_back(range.get(), 0.0);
    std::vector<std::size_t> index(plan.ranges.size(), 0);
    std::vector<double> point(plan.ranges.size());
    std::vector<Cell> cells(plan.columns.size());
    const std::size_t rows = rowCount(plan.ranges);
    Evaluator evaluator(state);
    for (std::size_t n = 0; n < rows; ++n) {
        for (std::size_t k = 0; k < plan.ranges.size(); ++k)
            state.points[k].second = point[k] = plan.ranges[k]->range.at(index[k]);
        state.known.clear();
        for (std::size_t c = 0; c < plan.columns.size(); ++c) {
            Cell& cell = cells[c];
            try {
                cell.value = evaluator.evaluate(plan.columns[c].tree.get());
                cell.failed = false;
            } catch (const Failure& f) {
                cell.value = Value();
                cell.failed = true;
                cell.error = f;
            }
        }
        if (!row(point, cells))
            return false;
        for (std::size_t k = plan.ranges.size(); k-- > 0;) { // the last range runs fastest
            if (++index[k] < plan.ranges[k]->range.count)
                break;
            index[k] = 0;
        }
    }
    return true;
}

} // namespace boilerfn::calc
