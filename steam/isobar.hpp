// What the routines of one call keep of one isobar: the start values of the volume iteration
// that depend on the pressure alone, each computed on its first use, and the regions and
// volumes of the last few states on it, so that the states of one pressure (the trial
// temperatures of a solver, the points of a difference) share them.
#pragma once

#include "steam/region_tp.hpp"

namespace boilerfn {

class Isobar {
  public:
    explicit Isobar(double beta) : beta_(beta) {}
    double beta() const { return beta_; }
    // satLiquidChi(min(thetaSat(beta), theta_s5), beta), the saturated liquid at the
    // saturation temperature of the pressure: a start of regions 21 and 31.
    double satLiquidChi();
    // liquidEq(theta_a, beta, 1), the liquid at 340 °C: a start of regions 31 and 32.
    double liquidBoundChi();
    // Takes satLiquidChi() from a caller that has computed it.
    void keepSatLiquid(double chi);

    // The region (and, where hasChi, the volume) of the state at theta on this isobar, kept
    // from an earlier chiTP on it or from remember(); false if none is kept. The states of
    // the last kKept temperatures are kept.
    bool recall(double theta, TpRegion& region, double& chi, bool& hasChi) const;
    void remember(double theta, TpRegion region, double chi, bool hasChi);

  private:
    static constexpr int kKept = 4;
    struct KeptState {
        double theta;
        TpRegion region;
        double chi;
        bool hasChi;
    };

    double beta_;
    bool hasSatLiquid_ = false;
    bool hasLiquidBound_ = false;
    double satLiquidChi_ = 0.0;
    double liquidBoundChi_ = 0.0;
    int keptCount_ = 0;
    int nextKept_ = 0;
    KeptState kept_[kKept];
};

} // namespace boilerfn
