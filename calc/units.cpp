#include "calc/units.hpp"

namespace boilerfn::calc {
namespace {

using Kind = Unit::Kind;

bool numberLike(const Unit& u) {
    return u.kind == Kind::plain || u.kind == Kind::dimensionless;
}

} // namespace

Unit sumUnit(Unit a, Unit b) {
    if (a == b)
        return a;
    if (a.kind == Kind::plain)
        std::swap(a, b);
    // A plain number added to a unit is of that unit; a tentative unit added to the known
    // unit of the same text is confirmed.
    if (b.kind == Kind::plain && a.kind != Kind::none)
        return a;
    if (a.text == b.text && !a.text.empty() && (a.kind == Kind::known || b.kind == Kind::known))
        return {Kind::known, a.text};
    if (a.kind == Kind::dimensionless && b.kind == Kind::dimensionless)
        return a;
    return Unit::unknown();
}

Unit productUnit(Unit a, Unit b, bool quotient) {
    // A number over a unit is the inverse unit, which the calculator does not name.
    if (quotient && numberLike(a) && !numberLike(b))
        return Unit::unknown();
    if (numberLike(a) && numberLike(b))
        return a.kind == Kind::plain || b.kind == Kind::plain ? Unit{} : a;
    if (quotient && a.text == b.text && a.kind == Kind::known && b.kind == Kind::known)
        return Unit::of({}); // a unit over itself
    if (numberLike(a))
        std::swap(a, b);
    if (!numberLike(b) || a.kind == Kind::none)
        return Unit::unknown();
    // A unit times or over a number: kept where the number is dimensionless, held
    // tentatively where it is a number the worksheet typed.
    if (b.kind == Kind::dimensionless)
        return a;
    return {Kind::tentative, a.text};
}

Unit powerUnit(Unit base, Unit exponent) {
    if (numberLike(base) && numberLike(exponent))
        return base.kind == Kind::plain || exponent.kind == Kind::plain ? Unit{} : base;
    return Unit::unknown();
}

Unit functionUnit(Unit a, bool root) {
    if (numberLike(a))
        return a;
    return root ? Unit::unknown() : Unit::of({});
}

Unit elementsUnit(Unit a, Unit b) {
    return a == b ? a : Unit::unknown();
}

} // namespace boilerfn::calc
