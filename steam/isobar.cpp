#include "steam/isobar.hpp"

#include "numeric/numeric.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/region_bounds.hpp"
#include "steam/saturated_volumes.hpp"
#include "steam/saturation.hpp"

namespace boilerfn {

// Above 22.1096 MPa the saturation temperature of beta lies beyond zone 5; the saturated
// liquid is then taken at the highest saturation temperature handled. Below that (region 31
// lies below 21.39 MPa) the minimum is thetaSat(beta) itself.
double Isobar::satLiquidChi() {
    if (!hasSatLiquid_)
        keepSatLiquid(boilerfn::satLiquidChi(minValue(thetaSat(beta_), kThetaS5), beta_));
    return satLiquidChi_;
}

double Isobar::liquidBoundChi() {
    if (!hasLiquidBound_) {
        liquidBoundChi_ = liquidEq(kThetaA, beta_, kModeVolume);
        hasLiquidBound_ = true;
    }
    return liquidBoundChi_;
}

void Isobar::keepSatLiquid(double chi) {
    satLiquidChi_ = chi;
    hasSatLiquid_ = true;
}

bool Isobar::recall(double theta, TpRegion& region, double& chi, bool& hasChi) const {
    for (int i = 0; i < keptCount_; ++i)
        if (kept_[i].theta == theta) {
            region = kept_[i].region;
            chi = kept_[i].chi;
            hasChi = kept_[i].hasChi;
            return true;
        }
    return false;
}

void Isobar::remember(double theta, TpRegion region, double chi, bool hasChi) {
    for (int i = 0; i < keptCount_; ++i)
        if (kept_[i].theta == theta) {
            kept_[i] = {theta, region, chi, hasChi};
            return;
        }
    kept_[nextKept_] = {theta, region, chi, hasChi};
    nextKept_ = (nextKept_ + 1) % kKept;
    keptCount_ = keptCount_ < kKept ? keptCount_ + 1 : kKept;
}

} // namespace boilerfn
