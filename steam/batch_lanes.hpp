// The batch forms of the water and steam routines in the lanes of one lane set: the forms of
// boilerfn/steam_batch.hpp are these in widestLaneSet(). LaneSet::scalar, and a lane set that
// the build or the CPU lacks, go state by state; the tests take each set in turn.
#pragma once

#include "boilerfn/steam_batch.hpp"
#include "numeric/lane_set.hpp"

namespace boilerfn::batch_lanes {

using batch::Results;
using batch::Values;

void satPressure(LaneSet set, Values t, Results p);
void satTemperature(LaneSet set, Values p, Results t);
void satLiquidVolume(LaneSet set, Values t, Results v);
void satVapourVolume(LaneSet set, Values t, Results v);
void satLiquidEnthalpy(LaneSet set, Values t, Results h);
void satVapourEnthalpy(LaneSet set, Values t, Results h);
void satLiquidEntropy(LaneSet set, Values t, Results s);
void satVapourEntropy(LaneSet set, Values t, Results s);
void satLiquidCp(LaneSet set, Values t, Results cp);
void satVapourCp(LaneSet set, Values t, Results cp);
void volumeTP(LaneSet set, Values t, Values p, Results v);
void enthalpyTP(LaneSet set, Values t, Values p, Results h);
void entropyTP(LaneSet set, Values t, Values p, Results s);
void cpTP(LaneSet set, Values t, Values p, Results cp);
void temperaturePS(LaneSet set, Values p, Values s, Results t);
void enthalpyPS(LaneSet set, Values p, Values s, Results h);
void volumePS(LaneSet set, Values p, Values s, Results v);
void drynessPS(LaneSet set, Values p, Values s, Results x);
void temperaturePH(LaneSet set, Values p, Values h, Results t);
void entropyPH(LaneSet set, Values p, Values h, Results s);
void volumePH(LaneSet set, Values p, Values h, Results v);
void drynessPH(LaneSet set, Values p, Values h, Results x);
void pressureTV(LaneSet set, Values t, Values v, Results p);
void entropyTV(LaneSet set, Values t, Values v, Results s);
void enthalpyTV(LaneSet set, Values t, Values v, Results h);
void satLiquidViscosity(LaneSet set, Values t, Results mu);
void satVapourViscosity(LaneSet set, Values t, Results mu);
void satLiquidConductivity(LaneSet set, Values t, Results lambda);
void satVapourConductivity(LaneSet set, Values t, Results lambda);
void viscosityTP(LaneSet set, Values t, Values p, Results mu);
void conductivityTP(LaneSet set, Values t, Values p, Results lambda);
void viscosityPH(LaneSet set, Values p, Values h, Results mu);

} // namespace boilerfn::batch_lanes
