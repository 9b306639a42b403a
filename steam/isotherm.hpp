// What the routines of one call keep of one isotherm: the temperature terms of the three
// chi-based equations at its temperature, each prepared on its first use, the pressure of
// the reference isochore, and the saturated volumes found at its temperature. The
// classification of a state, its volume iteration and the property at its volume share them.
#pragma once

#include "steam/dense_equation.hpp"
#include "steam/hot_steam_equation.hpp"
#include "steam/region_bounds.hpp"
#include "steam/steam_equation.hpp"

namespace boilerfn {

class Isotherm {
  public:
    explicit Isotherm(double theta) : theta_(theta) {}
    double theta() const { return theta_; }
    const SteamIsotherm& steam();
    const DenseIsotherm& dense();
    const HotIsotherm& hot();
    // steamPressure(steam(), kChiIso), the pressure of the reference isochore, which the
    // classification and the volume iteration both take.
    double isochorePressure();

    // The saturated-liquid volume found at this temperature for the saturation pressure
    // betaS, if it is kept; keepSatLiquid keeps one.
    bool keptSatLiquid(double betaS, double& chi) const;
    void keepSatLiquid(double betaS, double chi);
    // The saturated-vapour volume at betaSat(theta), if it is kept.
    bool keptSatVapour(double& chi) const;
    void keepSatVapour(double chi);

  private:
    double theta_;
    bool hasSteam_ = false;
    bool hasDense_ = false;
    bool hasHot_ = false;
    bool hasIsochorePressure_ = false;
    bool hasSatLiquid_ = false;
    bool hasSatVapour_ = false;
    double isochorePressure_ = 0.0;
    double satLiquidBetaS_ = 0.0; // the saturation pressure satLiquidChi_ was found for
    double satLiquidChi_ = 0.0;
    double satVapourChi_ = 0.0;
    SteamIsotherm steam_;
    DenseIsotherm dense_;
    HotIsotherm hot_;
};

inline const SteamIsotherm& Isotherm::steam() {
    if (!hasSteam_) {
        steam_ = steamIsotherm(theta_);
        hasSteam_ = true;
    }
    return steam_;
}

inline double Isotherm::isochorePressure() {
    if (!hasIsochorePressure_) {
        isochorePressure_ = steamPressure(steam(), kChiIso);
        hasIsochorePressure_ = true;
    }
    return isochorePressure_;
}

inline const DenseIsotherm& Isotherm::dense() {
    if (!hasDense_) {
        dense_ = denseIsotherm(theta_);
        hasDense_ = true;
    }
    return dense_;
}

inline const HotIsotherm& Isotherm::hot() {
    if (!hasHot_) {
        hot_ = hotIsotherm(theta_);
        hasHot_ = true;
    }
    return hot_;
}

inline bool Isotherm::keptSatLiquid(double betaS, double& chi) const {
    if (!hasSatLiquid_ || satLiquidBetaS_ != betaS)
        return false;
    chi = satLiquidChi_;
    return true;
}

inline void Isotherm::keepSatLiquid(double betaS, double chi) {
    hasSatLiquid_ = true;
    satLiquidBetaS_ = betaS;
    satLiquidChi_ = chi;
}

inline bool Isotherm::keptSatVapour(double& chi) const {
    if (!hasSatVapour_)
        return false;
    chi = satVapourChi_;
    return true;
}

inline void Isotherm::keepSatVapour(double chi) {
    hasSatVapour_ = true;
    satVapourChi_ = chi;
}

} // namespace boilerfn
