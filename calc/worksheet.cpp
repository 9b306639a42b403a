#include "calc/worksheet.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include "calc/evaluator.hpp"
#include "calc/expression_units.hpp"
#include "calc/lexer.hpp"
#include "calc/parser.hpp"
#include "calc/suggest.hpp"

namespace boilerfn::calc {
namespace {

std::string trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return std::string(s.substr(first, s.find_last_not_of(" \t\r") - first + 1));
}

bool isName(const std::string& s) {
    const auto nameStart = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
    const auto namePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !s.empty() && nameStart(s[0]) && std::all_of(s.begin(), s.end(), namePart);
}

LineResult failure(std::size_t column, std::string message, std::int32_t code = 0) {
    LineResult out;
    out.kind = LineResult::failure;
    out.error = {column, std::move(message), code};
    return out;
}

LineResult usageFailure(std::string message) {
    LineResult out = failure(0, std::move(message));
    out.usage = true;
    return out;
}

// The reading of a line as one expression: a top-level ',' after the first is unexpected.
void asOneExpression(ParsedLine& parsed) {
    if (parsed.pieces.size() < 2)
        return;
    parsed.fault = Failure{parsed.pieces[0].end + 1, "unexpected ','", 0};
    parsed.pieces.resize(1);
}

const Failure* faultOf(const ParsedLine& parsed) {
    return parsed.fault ? &*parsed.fault : nullptr;
}

bool endsInFault(const ParsedLine& parsed, std::size_t k) {
    return parsed.fault && k + 1 == parsed.pieces.size();
}

// The value of piece k: throws the first fault met reading it, of its evaluation or of the
// syntax that ends it.
Value evaluatePiece(const ParsedLine& parsed, std::size_t k, Evaluator& evaluator) {
    Value v = evaluator.evaluate(parsed.pieces[k].tree.get());
    if (endsInFault(parsed, k))
        throw *parsed.fault;
    return v;
}

std::vector<const syntax::Expr*> treesOf(const ParsedLine& parsed) {
    std::vector<const syntax::Expr*> trees;
    for (const ParsedLine::Piece& piece : parsed.pieces)
        trees.push_back(piece.tree.get());
    return trees;
}

// The points of the first row of a table over `ranges`.
Row firstRow(std::span<const DefinitionPtr> ranges) {
    Row row;
    for (const DefinitionPtr& d : ranges)
        row.points.emplace_back(d.get(), d->range.at(0));
    return row;
}

// The fault that refuses a column of a table at its first row: a fault of its syntax, or of
// its evaluation without an error code (a function's error code there is a cell of the
// table).
std::optional<Failure> columnFault(const ParsedLine& parsed, std::size_t k, Evaluator& evaluator) {
    try {
        evaluatePiece(parsed, k, evaluator);
    } catch (const Failure& f) {
        if (f.code == 0)
            return f;
        if (endsInFault(parsed, k))
            return *parsed.fault;
    }
    return std::nullopt;
}

ValueUnits unitsOf(const syntax::Expr* tree) {
    const RangeUnits none;
    return UnitInference(none).of(tree);
}

} // namespace

TableArgument tableArgumentKind(std::string_view argument) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || !isName(trimmed(argument.substr(0, equals))))
        return TableArgument::expression;
    const std::string_view rest = argument.substr(equals + 1);
    return countTopLevel(rest, tokenize(rest), ':') > 0 ? TableArgument::range
                                                        : TableArgument::namedColumn;
}

void Worksheet::bind(syntax::Expr* tree) const {
    syntax::forEachName(tree, [this](syntax::Name& n) {
        if (const auto d = names_.find(n.name); d != names_.end()) {
            n.definition = d->second;
            return;
        }
        if (n.name == "pi")
            return;
        std::vector<std::string_view> defined{"pi"};
        for (const auto& [name, d] : names_)
            defined.push_back(name);
        n.suggestion = nearestName(n.name, defined);
    });
}

DefinitionPtr Worksheet::define(const std::string& name, Definition definition) {
    definition.name = name;
    definition.order = ++defined_;
    auto d = std::make_shared<const Definition>(std::move(definition));
    names_[name] = d;
    return d;
}

const Range* Worksheet::rangeOf(const std::string& name) const {
    const auto d = names_.find(name);
    return d != names_.end() && d->second->kind == Definition::Kind::range ? &d->second->range
                                                                           : nullptr;
}

LineResult Worksheet::evaluate(std::string_view line) {
    const std::size_t hash = line.find('#');
    const std::string_view code = line.substr(0, hash);
    const std::string comment = hash == std::string::npos ? "" : trimmed(line.substr(hash + 1));
    LineResult out;
    out.comment = comment;
    if (trimmed(code).empty())
        return out;
    const std::size_t assign = code.find(":=");
    const bool isAssignment = assign != std::string::npos;
    std::size_t offset = 0;
    if (isAssignment) {
        out.name = trimmed(code.substr(0, assign));
        if (!isName(out.name)) {
            out = failure(1, "the left of ':=' must be a name");
            out.comment = comment;
            return out;
        }
        offset = assign + 2;
    }
    const std::string_view text = code.substr(offset);
    out.text = trimmed(text);
    const auto failed = [&](const Failure& f) {
        LineResult r = failure(f.column + offset, f.message, f.code);
        r.comment = comment;
        return r;
    };
    const std::vector<Token> tokens = tokenize(text);
    ParsedLine parsed = parseLine(text, tokens, isAssignment ? ':' : ',');
    for (ParsedLine::Piece& piece : parsed.pieces)
        bind(piece.tree.get());

    // A range: three scalar expressions separated by ':'.
    if (const std::size_t colons = isAssignment ? countTopLevel(text, tokens, ':') : 0;
        colons > 0) {
        const Failure shape{1, "a range is written 'name := first : last : step'", 0};
        if (colons != 2)
            return failed(shape);
        double bounds[3];
        Row none;
        Evaluator evaluator(none, faultOf(parsed));
        for (std::size_t k = 0; k < 3; ++k) {
            if (k >= parsed.pieces.size())
                return failed(shape);
            const ParsedLine::Piece& part = parsed.pieces[k];
            const syntax::Expr* tree = part.tree.get();
            if (!rangesUsedBy({&tree, 1}).empty())
                return failed({part.start + 1, "a range bound cannot use a range", 0});
            try {
                const Value v = evaluatePiece(parsed, k, evaluator);
                if (v.isArray)
                    return failed({part.start + 1, "a range bound must be a scalar", 0});
                bounds[k] = v.number;
            } catch (const Failure& f) {
                return failed(f);
            }
        }
        Definition d;
        d.kind = Definition::Kind::range;
        if (std::string why; !makeRange(bounds[0], bounds[1], bounds[2], d.range, why))
            return failed({text.find_first_not_of(" \t") + 1, why, 0});
        out.result = Value::scalar(bounds[0]);
        out.points = d.range;
        out.kind = LineResult::range;
        define(out.name, std::move(d));
        return out;
    }

    // A table: the line uses ranges. Several expressions separated by commas are its columns.
    if (std::vector<DefinitionPtr> ranges = rangesUsedBy(treesOf(parsed)); !ranges.empty()) {
        if (rowCount(ranges) == 0)
            return failed({0, "a table of more than 10000000 rows", 0});
        if (const auto current = names_.find(out.name);
            isAssignment && current != names_.end() &&
            std::find(ranges.begin(), ranges.end(), current->second) != ranges.end())
            return failed(
                {1, "'" + out.name + "' is a range: it cannot be defined over itself", 0});
        // The definition holds once its expression evaluates at the first point (a malformed
        // expression fails once for the line, not in every row).
        Row row = firstRow(ranges);
        Evaluator evaluator(row, faultOf(parsed));
        for (std::size_t k = 0; k < parsed.pieces.size(); ++k)
            if (const std::optional<Failure> f = columnFault(parsed, k, evaluator))
                return failed(*f);
        for (const ParsedLine::Piece& piece : parsed.pieces)
            out.plan.columns.push_back(
                {piece.tree, isAssignment
                                 ? out.name
                                 : trimmed(text.substr(piece.start, piece.end - piece.start))});
        out.plan.ranges = ranges;
        if (isAssignment) {
            Definition d;
            d.kind = Definition::Kind::formula;
            d.formula = parsed.pieces[0].tree;
            d.ranges = std::move(ranges);
            define(out.name, std::move(d));
        }
        out.kind = LineResult::table;
        return out;
    }

    Row none;
    asOneExpression(parsed);
    Evaluator evaluator(none, faultOf(parsed));
    try {
        out.result = evaluatePiece(parsed, 0, evaluator);
    } catch (const Failure& f) {
        return failed(f);
    }
    out.units = unitsOf(parsed.pieces[0].tree.get());
    if (isAssignment) {
        Definition d;
        d.value = out.result;
        d.units = out.units;
        define(out.name, std::move(d));
        out.kind = LineResult::assignment;
    } else {
        out.kind = LineResult::value;
    }
    return out;
}

LineResult Worksheet::planTable(const std::vector<std::string>& arguments) {
    // The names the ranges and named columns give, each once; the ranges first, in their order.
    std::vector<std::string> names;
    for (const std::string& argument : arguments)
        if (tableArgumentKind(argument) != TableArgument::expression) {
            std::string name = trimmed(argument.substr(0, argument.find('=')));
            if (std::find(names.begin(), names.end(), name) != names.end())
                return usageFailure("--table names '" + name + "' twice");
            names.push_back(std::move(name));
        }
    std::vector<DefinitionPtr> given;
    for (const std::string& argument : arguments) {
        if (tableArgumentKind(argument) != TableArgument::range)
            continue;
        const std::size_t equals = argument.find('=');
        const std::string name = trimmed(argument.substr(0, equals));
        const LineResult defined = evaluate(name + " := " + argument.substr(equals + 1));
        if (defined.kind != LineResult::range)
            return usageFailure("range '" + argument + "': " + defined.error.message);
        given.push_back(names_.find(name)->second);
    }
    if (given.empty())
        return usageFailure("--table needs a range 'name=first:last:step'");

    // The columns, each checked at the first point of the ranges it uses; a named column
    // defines its name for the columns after it.
    LineResult out;
    out.kind = LineResult::table;
    for (const std::string& argument : arguments) {
        const TableArgument kind = tableArgumentKind(argument);
        if (kind == TableArgument::range)
            continue;
        const std::size_t start = kind == TableArgument::namedColumn ? argument.find('=') + 1 : 0;
        const std::string_view text = std::string_view(argument).substr(start);
        if (text.find('#') != std::string::npos || trimmed(text).empty())
            return failure(0, "a column of a table is one expression, not '" + argument + "'");
        ParsedLine parsed = parseLine(text, tokenize(text), ',');
        asOneExpression(parsed);
        bind(parsed.pieces[0].tree.get());
        const std::shared_ptr<syntax::Expr>& tree = parsed.pieces[0].tree;
        const syntax::Expr* trees[] = {tree.get()};
        std::vector<DefinitionPtr> ranges = rangesUsedBy(trees);
        Row row = firstRow(ranges);
        Evaluator evaluator(row, faultOf(parsed));
        if (const std::optional<Failure> f = columnFault(parsed, 0, evaluator)) {
            LineResult refused = failure(f->column + start, f->message);
            refused.text = trimmed(argument);
            return refused;
        }
        const std::string name = trimmed(argument.substr(0, start == 0 ? 0 : start - 1));
        out.plan.columns.push_back(
            {tree, kind == TableArgument::namedColumn ? name : trimmed(argument)});
        if (kind == TableArgument::namedColumn) {
            Definition d;
            d.kind = Definition::Kind::formula;
            d.formula = tree;
            d.ranges = std::move(ranges);
            define(name, std::move(d));
        }
    }
    if (out.plan.columns.empty())
        return usageFailure("--table needs an expression to tabulate");
    // Every range given runs, used or not, in the order given; then those of the worksheet
    // the columns use.
    out.plan.ranges = given;
    std::vector<const syntax::Expr*> trees;
    for (const Column& column : out.plan.columns)
        trees.push_back(column.tree.get());
    for (const DefinitionPtr& r : rangesUsedBy(trees))
        if (std::find(given.begin(), given.end(), r) == given.end())
            out.plan.ranges.push_back(r);
    if (rowCount(out.plan.ranges) == 0)
        return usageFailure("a table of more than 10000000 rows");
    return out;
}

} // namespace boilerfn::calc
