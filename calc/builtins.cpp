/*
 * Looks a function up in one constant table and works out the value and the unit of a call from
 * the entry found. An entry with a callback takes exactly one scalar; an entry without one goes to
 * the extremum over all the arguments. The pointer handed out by the lookup points into that
 * table, so it stays valid while the program runs.
 */
#include "calc/builtins.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/number_format.hpp"

namespace boilerfn::calc {

// Defined outside the unnamed namespace because the header declares the type for its callers.
struct Builtin {
    // How the unit of the value follows from those of the arguments.
    enum class UnitRule { root, function, same };

    const char* name;
    double (*apply)(double); // nullptr for min and max
    // Read only where apply is nullptr.
    bool isMin;
    UnitRule unit; // sqrt; exp and the logarithms; abs, min and max
};

namespace {

using Rule = Builtin::UnitRule;

const Builtin builtins[] = {
    { "sqrt",  [](double x) { return std::sqrt(x); }, false,     Rule::root},
    {  "exp",   [](double x) { return std::exp(x); }, false, Rule::function},
    {   "ln",   [](double x) { return std::log(x); }, false, Rule::function},
    {"log10", [](double x) { return std::log10(x); }, false, Rule::function},
    {  "abs",  [](double x) { return std::fabs(x); }, false,     Rule::same},
    {  "min",                                nullptr,  true,     Rule::same},
    {  "max",                                nullptr, false,     Rule::same},
};

[[noreturn]] void fail(std::string message, std::size_t at) {
    throw Failure{at + 1, std::move(message), 0};
}

// The smallest or largest of the numbers of every argument; NaN as soon as one is NaN, with the
// note of that argument. A scalar argument whose value is the result gives it its note.
Value extremum(const Builtin& f, std::span<const Value> arguments, std::size_t at) {
    if (arguments.empty())
        fail(std::string(f.name) + " takes at least 1 argument", at);
    Value out = Value::scalar(f.isMin ? INFINITY : -INFINITY);
    for (const Value& a : arguments)
        for (double x : a.numbers()) {
            // Tested explicitly because std::min and std::max compare with <, so a NaN would be
            // kept or lost depending on its place.
            if (std::isnan(x)) {
                out.number = x;
                out.note = a.note;
                return out;
            }
            out.number = f.isMin ? std::min(out.number, x) : std::max(out.number, x);
        }
    // A second pass, since only now is the result final; the first scalar that yields a note wins,
    // and arrays give none.
    for (const Value& a : arguments)
        if (!a.isArray && out.note.empty())
            out.note = keptNote(out.number, a.number, a.note);
    return out;
}

} // namespace

std::vector<std::string_view> builtinNames() {
    std::vector<std::string_view> names;
    for (const Builtin& f : builtins)
        names.emplace_back(f.name);
    return names;
}

const Builtin* findBuiltin(std::string_view name) {
    for (const Builtin& f : builtins)
        if (name == f.name)
            return &f;
    return nullptr;
}

Value applyBuiltin(const Builtin& f, std::span<const Value> arguments, std::size_t at,
                   std::size_t firstAt) {
    if (f.apply == nullptr)
        return extremum(f, arguments, at);
    if (arguments.size() != 1)
        fail(std::string(f.name) + " takes 1 argument, not " + std::to_string(arguments.size()),
             at);
    const Value& a = arguments[0];
    if (a.isArray)
        fail("arithmetic on an array", firstAt);
    Value out = Value::scalar(f.apply(a.number));
    out.note = keptNote(out.number, a.number, a.note);
    // sqrt(-1) is NaN and gets a note that names the call; ln(0) is -infinity, not NaN, and gets
    // none here.
    if (std::isnan(out.number) && out.note.empty())
        out.note = "no value defined here: " + std::string(f.name) + "(" +
                   formatNumber(a.number, 10) + ")";
    return out;
}

Unit builtinUnit(const Builtin& f, std::span<const Unit> arguments) {
    // Needed because arguments[0] is read below and the number of arguments is not checked here.
    if (arguments.empty())
        return Unit::unknown();
    switch (f.unit) {
    case Rule::root:
        return functionUnit(arguments[0], true);
    case Rule::function:
        return functionUnit(arguments[0], false);
    case Rule::same:
        break;
    }
    Unit u = arguments[0];
    for (const Unit& a : arguments.subspan(1))
        u = elementsUnit(u, a);
    return u;
}

} // namespace boilerfn::calc
