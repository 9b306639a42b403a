// The context of one call of a routine of the core: the temperature and pressure it
// evaluates at, and what it computes there once and reads more than once. The routine the
// user called owns it and hands it down. Every slot is empty until the one function named
// beside it fills it; the others read it through that function.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "steam/dense_equation.hpp"
#include "steam/hot_steam_equation.hpp"
#include "steam/steam_equation.hpp"

namespace boilerfn {

enum class TpRegion : std::int32_t; // region_tp.hpp

// The (t, p) region and, once solved, the volume of the state at each of the last few
// temperatures of one isobar.
class KeptStates {
  public:
    struct State {
        double theta;
        TpRegion region;
        std::optional<double> chi;
    };
    // The state kept for theta, or nullptr.
    State* find(double theta);
    // Keeps a state of theta in place of the oldest.
    State& keep(double theta, TpRegion region);
    void clear() { count_ = 0; }

  private:
    static constexpr int kKept = 4;
    std::array<State, kKept> states_; // the first count_ are kept
    int count_ = 0;
    int next_ = 0;
};

class Context {
  public:
    // A call at (theta, beta); kUndefined for a variable it does not take (the (t, v) and
    // saturated-state routines have no pressure, the classification of (p, h) no temperature).
    Context(double theta, double beta) : theta_(theta), beta_(beta) {}

    double theta() const { return theta_; }
    double beta() const { return beta_; }

    // Another temperature on the isobar (the solver's trial temperatures, the points of a
    // difference, the saturation temperature of the pressure) or another pressure on the
    // isotherm: the slots of the temperature, or of the pressure, are emptied unless it is the
    // same. A reference taken from an accessor stays valid until the next move.
    void moveToTemperature(double theta);
    void moveToPressure(double beta);

    // ---- Of the temperature ----
    // The terms of the equations that depend on theta alone, for every evaluation on the
    // isotherm, and steamPressure(steam(), kChiIso), the pressure of the reference isochore
    // (the (t, p) classification and the volume iterations of regions 21 and 23 take it).
    const SteamIsotherm& steam();
    const DenseIsotherm& dense();
    const HotIsotherm& hot();
    double isochorePressure();
    // The saturated liquid and vapour volumes at the saturation pressure betaSat(theta):
    // satLiquidChi(ctx), satVapourChi(ctx) (saturated_volumes.hpp).
    std::optional<double> satLiquid;
    std::optional<double> satVapour;

    // ---- Of the pressure ----
    // The volume starts of regions 21 and 31 (the saturated liquid at the saturation
    // temperature of beta) and of 31 and 32 (the liquid at 340 °C):
    // satLiquidStartChi(ctx), liquidBoundChi(ctx) (volume_iteration.hpp).
    std::optional<double> satLiquidStart;
    std::optional<double> liquidBound;
    // The (t, p) states of the last temperatures on the isobar: keptRegion(ctx) and
    // keptChi(ctx) (volume_iteration.hpp).
    KeptStates kept;

  private:
    double theta_;
    double beta_;
    std::optional<SteamIsotherm> steam_;
    std::optional<DenseIsotherm> dense_;
    std::optional<HotIsotherm> hot_;
    std::optional<double> isochorePressure_;
};

inline void Context::moveToTemperature(double theta) {
    if (theta == theta_)
        return;
    theta_ = theta;
    steam_.reset();
    dense_.reset();
    hot_.reset();
    isochorePressure_.reset();
    satLiquid.reset();
    satVapour.reset();
}

inline void Context::moveToPressure(double beta) {
    if (beta == beta_)
        return;
    beta_ = beta;
    satLiquidStart.reset();
    liquidBound.reset();
    kept.clear();
}

} // namespace boilerfn
