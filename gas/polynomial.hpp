// Polynomials of the gas-property fits, stored highest coefficient first as the fits list
// them and evaluated in that order.
#pragma once

namespace boilerfn {

// Horner form of c[0]·x^(n-1) + ... + c[n-1]: start with c[0], then repeatedly multiply by x
// and add the next lower coefficient.
template <int n> constexpr double hornerPolynomial(const double (&c)[n], double x) {
    double value = c[0];
    for (int i = 1; i < n; ++i)
        value = value * x + c[i];
    return value;
}

} // namespace boilerfn
