// Region selection of the water and steam core and the reduced volume of a state: which
// region equation serves a state (theta, beta), the saturated volumes at a temperature and
// the volume iteration on the chi-based equations.
#pragma once

#include <cstdint>

#include "numeric/numeric.hpp"
#include "steam/region_equations.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {

// Region bounds in reduced variables (theta = T / 647.3 K, beta = p / 22.12 MPa).
inline constexpr double kThetaT = 0.42199907307276385; // 273.16 K (0.01 °C), lowest
inline constexpr double kThetaA = 0.9472423914722694;  // 613.15 K (340 °C), end of liquidEq
inline constexpr double kThetaS6 = 0.9956743395643443; // 644.5 K (371.35 °C), end of zone 6
inline constexpr double kThetaS5 = 0.9999483208713117; // 647.2665481 K, highest saturation
inline constexpr double kThetaB = 1.2716669241464547;  // 823.15 K (550 °C), end of steamEq
inline constexpr double kThetaMax = 1.657886605901437; // 1073.15 K (800 °C), highest
inline constexpr double kBetaT = 2.763067809e-05;      // saturation pressure at kThetaT
inline constexpr double kBetaMax = 4.520795660036167;  // 100 MPa, highest
inline constexpr double kBeta31 = 0.9671049999;        // bound between regions 31 and 32
inline constexpr double kBeta23 = 0.9997542667269439;  // lower bound of region 23
inline constexpr double kChiIso = 0.7336218912772358;  // reference isochore, 0.43 g/cm³

// Lowest admitted reduced temperature: 0.01 °C as callers compute it,
// (0.01 + 273.15) / 647.3, rounds two steps below kThetaT and is admitted too.
inline constexpr double kThetaLowest =
    reducedTemperature(0.01) < kThetaT ? reducedTemperature(0.01) : kThetaT;

// Saturation zones of a temperature (satZone).
enum SatZone : std::int32_t {
    kZoneNone = 0, // no saturation state
    kZone5 = 5,    // 371.35 °C < t <= 374.1165481 °C: saturated liquid by steamEq
    kZone6 = 6,    // 340 °C < t <= 371.35 °C: saturated liquid by denseEq
    kZone7 = 7,    // 0.01 °C <= t <= 340 °C: saturated liquid by liquidEq
};

// Region codes of a state (theta, beta) (regionTP); callers dispatch on the values.
enum RegionCode : std::int32_t {
    kRegionNone = 0, // outside the formulation
    kRegion1 = 1,    // compressed liquid up to 340 °C: liquidEq
    kRegion21 = 21,  // liquid-like states 371.35-374.1165 °C below the isochore: steamEq
    kRegion22 = 22,  // steam: steamEq
    kRegion23 = 23,  // 371.35-550 °C below the isochore, beta > kBeta23: steamEq
    kRegion31 = 31,  // 340-371.35 °C above saturation, beta <= kBeta31: denseEq
    kRegion32 = 32,  // denser states 340-550 °C: denseEq
    kRegion4 = 4,    // above 550 °C: hotSteamEq
};

// The isotherms of the three chi-based equations at one temperature, each prepared on its
// first use, so that the classification of a state, its volume iteration and the property at
// its volume share them.
class Isotherms {
  public:
    explicit Isotherms(double theta) : theta_(theta) {}
    double theta() const { return theta_; }
    const SteamIsotherm& steam();
    const DenseIsotherm& dense();
    const HotIsotherm& hot();
    // steamPressure(steam(), kChiIso), the pressure of the reference isochore, which the
    // classification and the volume iteration both take.
    double isochorePressure();

    // A saturated volume found at this temperature, kept for its further uses.
    struct KeptVolume {
        bool known = false;
        double betaS = 0.0; // the saturation pressure it was found for
        double chi = 0.0;
    };
    KeptVolume satLiquid; // chiSatLiquid
    KeptVolume satVapour; // saturatedVapourChi

  private:
    double theta_;
    bool hasSteam_ = false;
    bool hasDense_ = false;
    bool hasHot_ = false;
    bool hasIsochorePressure_ = false;
    double isochorePressure_ = 0.0;
    SteamIsotherm steam_;
    DenseIsotherm dense_;
    HotIsotherm hot_;
};

inline const SteamIsotherm& Isotherms::steam() {
    if (!hasSteam_) {
        steam_ = steamIsotherm(theta_);
        hasSteam_ = true;
    }
    return steam_;
}

inline double Isotherms::isochorePressure() {
    if (!hasIsochorePressure_) {
        isochorePressure_ = steamPressure(steam(), kChiIso);
        hasIsochorePressure_ = true;
    }
    return isochorePressure_;
}

inline const DenseIsotherm& Isotherms::dense() {
    if (!hasDense_) {
        dense_ = denseIsotherm(theta_);
        hasDense_ = true;
    }
    return dense_;
}

inline const HotIsotherm& Isotherms::hot() {
    if (!hasHot_) {
        hot_ = hotIsotherm(theta_);
        hasHot_ = true;
    }
    return hot_;
}

// Start values of the volume iteration that depend on the pressure alone, each computed on its
// first use and kept, so that the states of one pressure (the trial temperatures of a
// solver, the points of a difference) share them.
class Isobar {
  public:
    explicit Isobar(double beta) : beta_(beta) {}
    double beta() const { return beta_; }
    // chiSatLiquid(min(thetaSat(beta), theta_s5), beta), the saturated liquid at the
    // saturation temperature of the pressure: a start of codes 21 and 31.
    double saturatedLiquid();
    // liquidEq(theta_a, beta, 1), the liquid at 340 °C: a start of codes 31 and 32.
    double liquidBound();
    // Takes saturatedLiquid() from a caller that has computed it.
    void knowSaturatedLiquid(double chi);

    // The region code (and, where hasChi, the volume) of the state at theta on this isobar,
    // kept from an earlier chiTP on it or from remember(); false if none is kept. The states
    // of the last kKept temperatures are kept.
    bool recall(double theta, std::int32_t& code, double& chi, bool& hasChi) const;
    void remember(double theta, std::int32_t code, double chi, bool hasChi);

  private:
    static constexpr int kKept = 4;
    struct KeptState {
        double theta;
        std::int32_t code;
        double chi;
        bool hasChi;
    };

    double beta_;
    bool hasSaturatedLiquid_ = false;
    bool hasLiquidBound_ = false;
    double saturatedLiquid_ = 0.0;
    double liquidBound_ = 0.0;
    int keptCount_ = 0;
    int nextKept_ = 0;
    KeptState kept_[kKept];
};

// Saturation zone of the reduced temperature theta.
std::int32_t satZone(double theta);

// Region code of the state (theta, beta); kRegionNone outside the formulation or for NaN.
std::int32_t regionTP(double theta, double beta);
std::int32_t regionTP(Isotherms& isotherms, double beta);

// Start estimate of the reduced saturated-vapour volume chi'' (note the order beta, theta).
double chiVapourGuess(double beta, double theta);

// Reduced volume chi' of saturated liquid at theta and the reduced saturation pressure betaS
// (callers pass betaSat(theta)); NaN in zone 0.
double chiSatLiquid(double theta, double betaS);
double chiSatLiquid(Isotherms& isotherms, double betaS);

// Reduced volume chi'' of saturated vapour at theta and betaS; NaN in zone 0.
double chiSatVapour(double theta, double betaS);
double chiSatVapour(Isotherms& isotherms, double betaS);
// The end of the secant of chiSatVapour: its result x with the residual
// steamEq(theta, x, 1) - betaS there (all NaN in zone 0).
SecantEnd chiSatVapourEnd(Isotherms& isotherms, double betaS);

// Pressure of the region equation of `code` (21, 22, 23, 31, 32 or 4) at (theta, chi) minus
// beta.
double pressureResidual(double chi, double theta, double beta, std::int32_t code);

// Reduced volume chi of the state (theta, beta); NaN outside the formulation.
double chiTP(double theta, double beta);
// chiTP(isotherms.theta(), isobar.beta()) on the isotherms of theta and the start values of
// beta; kept in the isobar for a further call at the same theta.
double chiTP(Isotherms& isotherms, Isobar& isobar);

// chiTP for a caller that already holds code = regionTP(theta, beta), on the isotherms of
// theta and the start values of beta.
double chiInRegion(Isotherms& isotherms, Isobar& isobar, std::int32_t code);

} // namespace boilerfn
