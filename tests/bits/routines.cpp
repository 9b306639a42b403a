// The table of every routine declared in include/boilerfn/, for the edition whose core this
// module links. Parameter names are those of the user functions, except hJ and sJ (J where
// the user functions take kJ), Fuel (a counted fuel vector) and the composition rows
// CoalRow, GasRow and BiomassRow.
#include "tests/bits/routines.hpp"

#include <iterator>
#include <type_traits>
#include <utility>

#include "boilerfn/boilerfn.hpp"

namespace boilerfn::bits {
namespace {

// Turns one slot of the uniform argument table into the parameter type P that invoke deduced from
// a routine's signature. A pointer parameter gets the slot's address unchanged, so the routine
// reads the whole fuel array in place; any other type is loaded from the single double there, with
// an implicit conversion if it is not double itself. The branch has to be if constexpr: the two
// returns have different types, and a plain if would have to compile both for every T.
template <class T> T take(const double* arg) {
    if constexpr (std::is_pointer_v<T>)
        return arg;
    else
        return *arg;
}

template <class... P, std::size_t... I>
void invoke(double (*routine)(P...), const double* const* args, double* results,
            std::index_sequence<I...>) {
    // Writes results[0] and nothing more, which is why a row for such a routine keeps the default
    // resultCount of 1.
    results[0] = routine(take<P>(args[I])...);
}

// Overload for routines that return nothing and write through a leading double*. The return type
// selects it. The output pointer stands outside P, so args[0] belongs to the routine's second
// declared parameter.
template <class... P, std::size_t... I>
void invoke(void (*routine)(double*, P...), const double* const* args, double* results,
            std::index_sequence<I...>) {
    // The routine writes straight into the caller's buffer and no bound is passed on. The recorder
    // sizes that buffer from the row's resultCount, so the count given there must cover every
    // element the routine writes.
    routine(results, take<P>(args[I])...);
}

// Reads the number of parameters off the function's type; the pointer passed in is never called.
template <class... P> constexpr int argCount(double (*)(P...)) {
    return sizeof...(P);
}
// Leaves the output pointer out of the count, so that the result equals the number of slots in
// args: a routine taking (double*, const double*, double) counts 2.
template <class... P> constexpr int argCount(void (*)(double*, P...)) {
    return sizeof...(P);
}

// Builds one table row. The routine is a template argument, not a function argument, so the lambda
// below can name it without capturing anything; only a captureless lambda converts to the plain
// function pointer that Routine::call holds. Each routine thus gets its own small adapter with a
// common signature.
template <auto routine>
constexpr Routine entry(const char* name, const char* parameters, int resultCount = 1) {
    // Must be a compile-time constant: it is the argument of make_index_sequence, and as a
    // constant the lambda can use it without a capture.
    constexpr int count = argCount(routine);
    // The count comes from the signature, but the parameter names are written by hand. The names
    // decide what the recorder draws and the signature decides how take reads it, so they must
    // agree in number, order and kind; a scalar named where the routine expects an array would be
    // read beyond its one value.
    return {name, parameters, count, resultCount, [](const double* const* args, double* results) {
                // For count 2 the sequence is 0, 1, which fills both parameters from args[0] and
                // args[1]. The type of the routine picks the invoke overload.
                invoke(routine, args, results, std::make_index_sequence<count>{});
            }};
}

// The recorder depends on more than the calls in these rows. Its cumulative weights follow their
// order, so moving or adding a row changes which function a given seed picks. It looks up ten
// steam routines by name and throws if one is missing. The parameter names also steer it: the
// exact name "Fuel" keeps a row in the legacy edition, and a row made only of t, p, hJ, sJ or v,
// such as "t,p", weighs 4 where "t,r" weighs 1.
constexpr Routine kRoutines[] = {
    // Water and steam.
    entry<satPressure>("satPressure", "t"),
    entry<satTemperature>("satTemperature", "p"),
    entry<satLiquidVolume>("satLiquidVolume", "t"),
    entry<satVapourVolume>("satVapourVolume", "t"),
    entry<satLiquidEnthalpy>("satLiquidEnthalpy", "t"),
    entry<satVapourEnthalpy>("satVapourEnthalpy", "t"),
    entry<satLiquidEntropy>("satLiquidEntropy", "t"),
    entry<satVapourEntropy>("satVapourEntropy", "t"),
    entry<satLiquidCp>("satLiquidCp", "t"),
    entry<satVapourCp>("satVapourCp", "t"),
    entry<volumeTP>("volumeTP", "t,p"),
    entry<enthalpyTP>("enthalpyTP", "t,p"),
    entry<entropyTP>("entropyTP", "t,p"),
    entry<cpTP>("cpTP", "t,p"),
    entry<temperaturePS>("temperaturePS", "p,sJ"),
    entry<enthalpyPS>("enthalpyPS", "p,sJ"),
    entry<volumePS>("volumePS", "p,sJ"),
    entry<temperaturePH>("temperaturePH", "p,hJ"),
    entry<entropyPH>("entropyPH", "p,hJ"),
    entry<volumePH>("volumePH", "p,hJ"),
    entry<drynessPS>("drynessPS", "p,sJ"),
    entry<drynessPH>("drynessPH", "p,hJ"),
    entry<pressureTV>("pressureTV", "t,v"),
    entry<entropyTV>("entropyTV", "t,v"),
    entry<enthalpyTV>("enthalpyTV", "t,v"),
    entry<satLiquidViscosity>("satLiquidViscosity", "t"),
    entry<satVapourViscosity>("satVapourViscosity", "t"),
    entry<satLiquidConductivity>("satLiquidConductivity", "t"),
    entry<satVapourConductivity>("satVapourConductivity", "t"),
    entry<viscosityTP>("viscosityTP", "t,p"),
    entry<conductivityTP>("conductivityTP", "t,p"),
    entry<viscosityPH>("viscosityPH", "p,hJ"),
    // Air and flue gas.
    entry<airKinematicViscosity>("airKinematicViscosity", "t"),
    entry<gasKinematicViscosity>("gasKinematicViscosity", "t"),
    entry<airConductivity>("airConductivity", "t"),
    entry<gasConductivity>("gasConductivity", "t"),
    entry<airPrandtl>("airPrandtl", "t"),
    entry<gasPrandtl>("gasPrandtl", "t"),
    entry<gasPrandtlCorrection>("gasPrandtlCorrection", "r"),
    entry<gasConductivityCorrection>("gasConductivityCorrection", "t,r"),
    entry<gasViscosityCorrection>("gasViscosityCorrection", "t,r"),
    entry<meanCpCO2>("meanCpCO2", "t"),
    entry<meanCpN2>("meanCpN2", "t"),
    entry<meanCpO2>("meanCpO2", "t"),
    entry<meanCpH2O>("meanCpH2O", "t"),
    entry<meanCpAir>("meanCpAir", "t"),
    entry<airEnthalpy>("airEnthalpy", "tg"),
    entry<meanCpAsh>("meanCpAsh", "t"),
    // Combustion: the fuel-vector routines are the edition's model.
    entry<theoreticalAir>("theoreticalAir", "Fuel"),
    entry<fluegasO2Volume>("fluegasO2Volume", "f,Fuel"),
    entry<fluegasN2Volume>("fluegasN2Volume", "f,Fuel"),
    entry<fluegasCO2Volume>("fluegasCO2Volume", "f,Fuel"),
    entry<fluegasH2OVolume>("fluegasH2OVolume", "f,Fuel"),
    entry<fluegasSO2Volume>("fluegasSO2Volume", "f,Fuel"),
    entry<fluegasVolume>("fluegasVolume", "f,Fuel"),
    entry<fluegasCO2Fraction>("fluegasCO2Fraction", "f,Fuel"),
    entry<fluegasH2OFraction>("fluegasH2OFraction", "f,Fuel"),
    entry<fluegasO2Fraction>("fluegasO2Fraction", "f,Fuel"),
    entry<fluegasN2Fraction>("fluegasN2Fraction", "f,Fuel"),
    entry<fluegasSO2Fraction>("fluegasSO2Fraction", "f,Fuel"),
    entry<fluegasAshConcentration>("fluegasAshConcentration", "f,Fuel"),
    entry<fluegasHeatCapacity>("fluegasHeatCapacity", "tg,f,Fuel"),
    entry<fluegasEnthalpy>("fluegasEnthalpy", "tg,f,Fuel"),
    entry<coalAirDemand>("coalAirDemand", "CoalRow"),
    entry<coalFluegas>("coalFluegas", "CoalRow,f", kFluegasColumns),
    entry<coalFluegasVolume>("coalFluegasVolume", "CoalRow,f"),
    entry<coalFluegasHeatCapacity>("coalFluegasHeatCapacity", "CoalRow,tg,f"),
    entry<coalFluegasEnthalpy>("coalFluegasEnthalpy", "CoalRow,tg,f"),
    entry<fuelGasAirDemand>("fuelGasAirDemand", "GasRow"),
    entry<fuelGasFluegas>("fuelGasFluegas", "GasRow,f", kFluegasColumns),
    entry<fuelGasFluegasVolume>("fuelGasFluegasVolume", "GasRow,f"),
    entry<fuelGasFluegasHeatCapacity>("fuelGasFluegasHeatCapacity", "GasRow,tg,f"),
    entry<fuelGasFluegasEnthalpy>("fuelGasFluegasEnthalpy", "GasRow,tg,f"),
    entry<biomassSpecies>("biomassSpecies", "BiomassRow", kSpeciesCount),
    entry<biomassAirDemand>("biomassAirDemand", "BiomassRow"),
    entry<biomassProducts>("biomassProducts", "BiomassRow,r,f", kProductCount),
    entry<biomassProductVolume>("biomassProductVolume", "BiomassRow,r,f"),
    entry<biomassProductHeatCapacity>("biomassProductHeatCapacity", "BiomassRow,tg,r,f"),
    entry<biomassProductEnthalpy>("biomassProductEnthalpy", "BiomassRow,tg,r,f"),
    entry<biomassHeatingValue>("biomassHeatingValue", "BiomassRow,r,f"),
    // Heat exchange.
    entry<lmtdCounterflow>("lmtdCounterflow", "tsp1,tsp2,t1,t2"),
    entry<lmtdCoflow>("lmtdCoflow", "tsp1,tsp2,t1,t2"),
    entry<crossCorrectionFactor>("crossCorrectionFactor", "n,tsp1,tsp2,t1,t2"),
    entry<lmtdCross>("lmtdCross", "n,tsp1,tsp2,t1,t2"),
    entry<alphaConvInline>("alphaConvInline", "tg,vel,r,dz,s1,s2,z2"),
    entry<alphaConvStaggered>("alphaConvStaggered", "tg,vel,r,dz,s1,s2,z2"),
    entry<alphaConvStaggeredAir>("alphaConvStaggeredAir", "tair,vel,dz,s1,s2,z2"),
    entry<alphaConvGasInTube>("alphaConvGasInTube", "tg,vel,r,dw"),
    entry<alphaConvWater>("alphaConvWater", "t,p,vel,dw"),
    entry<alphaRadiation>("alphaRadiation", "tg,tsurf,emis"),
    entry<gasEmissivity>("gasEmissivity", "tg,f,s,Fuel"),
    entry<adiabaticTemperature>("adiabaticTemperature", "f,Q,Fuel"),
    entry<furnaceExitTemperature>("furnaceExitTemperature", "tg,f,Q,Bo,Fkp,s,Psi,M,Fuel"),
    entry<findFurnaceExitTemperature>("findFurnaceExitTemperature", "tg,f,Q,Bo,Fkp,s,Psi,M,Fuel"),
    entry<rotaryAirHeaterCoefficient>("rotaryAirHeaterCoefficient",
                                      "tair,tg,fair,f,B,Psi,deff,A,FL,Fuel"),
    // Hydraulics.
    entry<colebrookLambda>("colebrookLambda", "Re,d,eps"),
    entry<frictionPerLength>("frictionPerLength", "w,d,eps,rho,visc"),
    entry<frictionPerLengthG>("frictionPerLengthG", "G,d,eps,p"),
    entry<frictionPerLengthW>("frictionPerLengthW", "w,d,eps,p"),
    entry<volumetricFraction>("volumetricFraction", "x,p"),
    entry<voidFractionThom>("voidFractionThom", "x,p"),
    entry<multiplierThom>("multiplierThom", "x,p"),
    entry<voidFractionVDI>("voidFractionVDI", "G,d,eps,p,x"),
    entry<multiplierAwada>("multiplierAwada", "G,d,eps,x,p"),
    entry<multiplierFriedel>("multiplierFriedel", "G,d,eps,x,p"),
    entry<multiplierVDI>("multiplierVDI", "G,d,p,x"),
    entry<frictionGradientVDI>("frictionGradientVDI", "G,d,eps,p,x"),
    entry<twoPhaseDrop>("twoPhaseDrop", "Dw,P1,i1,n,d,l,H,ksi,Q"),
};

} // namespace
} // namespace boilerfn::bits

// C linkage keeps the name unmangled, so dlsym finds it under kBitsRoutinesSymbol, and default
// visibility exports it even from a module built with hidden symbols. The signature must stay
// equal to BitsRoutinesFn, because the recorder casts the looked-up address and nothing checks the
// cast. count is written unconditionally and must not be null.
extern "C" __attribute__((visibility("default"))) const boilerfn::bits::Routine*
bitsRoutines(int* count) {
    *count = static_cast<int>(std::size(boilerfn::bits::kRoutines));
    // The table has static storage in this module: the caller does not free it, and the pointer is
    // good only while the module stays loaded.
    return boilerfn::bits::kRoutines;
}
