// The combustion routines on compositions given as spans (boilerfn/compositions.hpp): the
// length checked, then the pointer forms.
#include "combustion/compositions.hpp"

#include "boilerfn/compositions.hpp"
#include "combustion/fuel_row.hpp"

namespace boilerfn {
namespace {

// The value of a row routine, NaN for a row of another length than `columns`.
template <class Routine>
double onRow(std::span<const double> row, std::size_t columns, Routine routine) {
    // The length is tested before the pointer goes on, because the row routines index fixed
    // columns and cannot see how long the array is; a longer row is refused just like a shorter
    // one.
    return row.size() == columns ? routine(row.data()) : kUndefined;
}

// The result row of a filling routine, all NaN for a row of another length than `columns`.
template <int n, class Routine>
std::array<double, n> rowOnRow(std::span<const double> row, std::size_t columns, Routine routine) {
    // Left uninitialised, so one of the two branches below has to write all n elements; n must
    // therefore equal the number of values the routine fills.
    std::array<double, n> out;
    if (row.size() == columns)
        routine(out.data(), row.data());
    else
        fillUndefined(out.data(), n);
    return out;
}

constexpr std::size_t kCoal = kCoalColumns;
constexpr std::size_t kGas = kFuelGasColumns;
constexpr std::size_t kBiomass = kBiomassColumns;

} // namespace

// These overloads take the bare components without a leading count: a span of 8 becomes a buffer
// with 8 in element 0, the components in 1 to 8 and NaN behind them. The buffer lives only for the
// duration of the call.
double theoreticalAir(std::span<const double> fuel) {
    // The lambda's parameter is a plain pointer, so the inner call resolves to the pointer form
    // and not back to this overload.
    return onFuel(fuel, [](const double* v) { return theoreticalAir(v); });
}
// The volume scales with f - 1: zero at f = 1 and negative below it, since f is passed on
// unchecked.
double fluegasO2Volume(double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasO2Volume(f, v); });
}
double fluegasN2Volume(double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasN2Volume(f, v); });
}
double fluegasCO2Volume(double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasCO2Volume(f, v); });
}
double fluegasH2OVolume(double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasH2OVolume(f, v); });
}
double fluegasSO2Volume(double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasSO2Volume(f, v); });
}
// For solid fuel in the current edition, the total uses 8.89 · 0.375 = 3.33375 for sulphur where
// the theoretical air has 3.334, so it can differ slightly from the sum of the separate volumes.
double fluegasVolume(double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasVolume(f, v); });
}
double fluegasCO2Fraction(double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasCO2Fraction(f, v); });
}
double fluegasH2OFraction(double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasH2OFraction(f, v); });
}
double fluegasO2Fraction(double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasO2Fraction(f, v); });
}
double fluegasN2Fraction(double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasN2Fraction(f, v); });
}
double fluegasSO2Fraction(double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasSO2Fraction(f, v); });
}
// Ash mass over the mass of air and burnt fuel: with 0.2 ash, 0.8 of it carried off, theoretical
// air 6 and f = 1.2, this is 0.16 / (6 · 1.306 · 1.2 + 0.8), about 0.0157.
double fluegasAshConcentration(double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasAshConcentration(f, v); });
}
double fluegasHeatCapacity(double tg, double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasHeatCapacity(tg, f, v); });
}
// Heat capacity times tg, hence counted from 0 °C.
double fluegasEnthalpy(double tg, double f, std::span<const double> fuel) {
    return onFuel(fuel, [&](const double* v) { return fluegasEnthalpy(tg, f, v); });
}

// From here on a row has no count element, and its length must match the fuel's column count
// exactly. Note that the row comes first in the arguments, before tg and f.
double coalAirDemand(std::span<const double> coal) {
    return onRow(coal, kCoal, [](const double* row) { return coalAirDemand(row); });
}
std::array<double, kFluegasColumns> coalFluegas(std::span<const double> coal, double f) {
    return rowOnRow<kFluegasColumns>(
        coal, kCoal, [&](double* out, const double* row) { coalFluegas(out, row, f); });
}
double coalFluegasVolume(std::span<const double> coal, double f) {
    return onRow(coal, kCoal, [&](const double* row) { return coalFluegasVolume(row, f); });
}
double coalFluegasHeatCapacity(std::span<const double> coal, double tg, double f) {
    return onRow(coal, kCoal,
                 [&](const double* row) { return coalFluegasHeatCapacity(row, tg, f); });
}
double coalFluegasEnthalpy(std::span<const double> coal, double tg, double f) {
    return onRow(coal, kCoal, [&](const double* row) { return coalFluegasEnthalpy(row, tg, f); });
}

double fuelGasAirDemand(std::span<const double> gas) {
    return onRow(gas, kGas, [](const double* row) { return fuelGasAirDemand(row); });
}
std::array<double, kFluegasColumns> fuelGasFluegas(std::span<const double> gas, double f) {
    return rowOnRow<kFluegasColumns>(
        gas, kGas, [&](double* out, const double* row) { fuelGasFluegas(out, row, f); });
}
double fuelGasFluegasVolume(std::span<const double> gas, double f) {
    return onRow(gas, kGas, [&](const double* row) { return fuelGasFluegasVolume(row, f); });
}
double fuelGasFluegasHeatCapacity(std::span<const double> gas, double tg, double f) {
    return onRow(gas, kGas,
                 [&](const double* row) { return fuelGasFluegasHeatCapacity(row, tg, f); });
}
double fuelGasFluegasEnthalpy(std::span<const double> gas, double tg, double f) {
    return onRow(gas, kGas, [&](const double* row) { return fuelGasFluegasEnthalpy(row, tg, f); });
}

std::array<double, kSpeciesCount> biomassSpecies(std::span<const double> biomass) {
    return rowOnRow<kSpeciesCount>(
        biomass, kBiomass, [](double* out, const double* row) { biomassSpecies(out, row); });
}
double biomassAirDemand(std::span<const double> biomass) {
    return onRow(biomass, kBiomass, [](const double* row) { return biomassAirDemand(row); });
}
std::array<double, kProductCount> biomassProducts(std::span<const double> biomass, double r,
                                                  double f) {
    return rowOnRow<kProductCount>(biomass, kBiomass, [&](double* out, const double* row) {
        biomassProducts(out, row, r, f);
    });
}
// Sums the six gases only; leftover char is a mass in kg and stays out.
double biomassProductVolume(std::span<const double> biomass, double r, double f) {
    return onRow(biomass, kBiomass,
                 [&](const double* row) { return biomassProductVolume(row, r, f); });
}
// The moisture of unconverted fuel switches from liquid to vapour at tg = 180, where (180 + 20) /
// 2 reaches 100.
double biomassProductHeatCapacity(std::span<const double> biomass, double tg, double r, double f) {
    return onRow(biomass, kBiomass,
                 [&](const double* row) { return biomassProductHeatCapacity(row, tg, r, f); });
}
double biomassProductEnthalpy(std::span<const double> biomass, double tg, double r, double f) {
    return onRow(biomass, kBiomass,
                 [&](const double* row) { return biomassProductEnthalpy(row, tg, r, f); });
}
// The heat still unreleased: r = 0 gives the value of the whole fuel, while r = 1 leaves only the
// CO, H2 and char that the oxygen did not reach.
double biomassHeatingValue(std::span<const double> biomass, double r, double f) {
    return onRow(biomass, kBiomass,
                 [&](const double* row) { return biomassHeatingValue(row, r, f); });
}

} // namespace boilerfn
