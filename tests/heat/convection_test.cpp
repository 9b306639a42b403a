#include <gtest/gtest.h>

#include <cmath>

#include "heat/convection.hpp"
#include "heat/radiation.hpp"
#include "tests/expect.hpp"
#include "tests/reference/heat.hpp"

namespace boilerfn {
namespace {

TEST(Convection, ReferenceValues) {
    const reference::TubeBank& g = reference::kGasBank;
    EXPECT_TEN_DIGITS(alphaConvInline(g.tg, g.vel, g.r, g.dz, g.s1, g.s2, g.z2), g.inlineAlpha);
    EXPECT_TEN_DIGITS(alphaConvStaggered(g.tg, g.vel, g.r, g.dz, g.s1, g.s2, g.z2),
                      g.staggeredAlpha);
    const reference::AirBank& a = reference::kAirBank;
    EXPECT_TEN_DIGITS(alphaConvStaggeredAir(a.tair, a.vel, a.dz, a.s1, a.s2, a.z2), a.alpha);
    const reference::GasInTube& gt = reference::kGasInTube;
    EXPECT_TEN_DIGITS(alphaConvGasInTube(gt.tg, gt.vel, gt.r, gt.dw), gt.alpha);
    const reference::WaterInTube& w = reference::kWaterInTube;
    EXPECT_TEN_DIGITS(alphaConvWater(w.t, w.p, w.vel, w.dw), w.alpha);
    const reference::Radiation& r = reference::kRadiation;
    EXPECT_TEN_DIGITS(alphaRadiation(r.tg, r.tsurf, r.emis), r.alpha);
}

// The pitches enter a bank's coefficient only through its two factors, so the ratio to a bank
// where both are 1 is c_z * c_s. A tube diameter of 1/32 m keeps s / dz exact.
constexpr double kDz = 0.03125;

struct BankCase {
    const char* what;
    double sigma1, sigma2, z2;
    double factors; // expected c_z * c_s
};

TEST(Convection, InlineBankFactorsAtTheirBranchPoints) {
    auto alpha = [](double sigma1, double sigma2, double z2) {
        return alphaConvInline(600, 10, 0.1, kDz, sigma1 * kDz, sigma2 * kDz, z2);
    };
    const double plain = alpha(2.4, 2.5, 12); // sigma2 >= 2 and z2 >= 10
    const double limited = std::pow(1.0 + 3.0 * std::pow(1.0 - 0.5 * 1.2, 3), -2);
    for (const BankCase c : {
             BankCase{              "sigma1 = 1.5", 1.5, 1.2,  12,                 1.0},
             {              "sigma2 = 2.0", 2.4, 2.0,  12,                 1.0},
             {                "sigma1 = 3", 3.0, 1.2,  12,             limited},
             {"sigma1 = 4 is limited to 3", 4.0, 1.2,  12,             limited},
             {                  "z2 = 9.5", 2.4, 2.5, 9.5, 0.91 + 0.0125 * 7.5},
             {                   "z2 = 10", 2.4, 2.5,  10,                 1.0},
             {                    "z2 = 2", 2.4, 2.5,   2,                0.91},
    })
        EXPECT_NEAR(alpha(c.sigma1, c.sigma2, c.z2) / plain, c.factors, 1e-13) << c.what;
    EXPECT_EQ(alpha(4.0, 1.2, 12), alpha(3.0, 1.2, 12));
}

// phi = (sigma1 - 1) / (sqrt(0.25 sigma1² + sigma2²) - 1) of a staggered bank.
double phi(double sigma1, double sigma2) {
    return (sigma1 - 1.0) / (std::sqrt(0.25 * sigma1 * sigma1 + sigma2 * sigma2) - 1.0);
}

TEST(Convection, StaggeredBankFactorsAtTheirBranchPoints) {
    auto alpha = [](double sigma1, double sigma2, double z2) {
        return alphaConvStaggered(600, 10, 0.1, kDz, sigma1 * kDz, sigma2 * kDz, z2);
    };
    const double plain = alpha(2.0, 0.5, 12); // phi = 8.47 > 4.5 and z2 >= 10
    // With sigma1 = 1.1 this sigma2 makes phi the double 0.1; one step less pushes it above.
    const double sigma2AtTenth = 1.9228884523029419;
    const double sigma2AboveTenth = std::nextafter(sigma2AtTenth, 0.0);
    ASSERT_GT(phi(1.1, sigma2AboveTenth), 0.1);
    const double phiWide = phi(3.0, 1.0); // 2.49, in (1.7, 4.5]
    const double justBelow3 = std::nextafter(3.0, 0.0);
    for (const BankCase c : {
             BankCase{            "phi = 0.1",        1.1,    sigma2AtTenth, 12,1.0                                                                                },
             {   "phi just above 0.1",        1.1, sigma2AboveTenth, 12,     0.34 * std::pow(0.1,0.1)},
             {            "phi = 0.8",        1.8,              1.5, 12, 0.34 * std::pow(phi(1.8,                       1.5), 0.1)},
             {"phi > 1.7, sigma1 = 3",        3.0,              1.0, 12, 0.34 * std::pow(phiWide,           0.1)},
             {"phi > 1.7, sigma1 < 3", justBelow3,              1.0, 12,
                      0.275 * std::pow(phi(justBelow3,            1.0), 0.5)},
             {   "z2 = 8, sigma1 = 3",        3.0,              1.0,  8,
                      (4.0 * std::pow(8.0,                            0.02) - 3.2) * 0.34 * std::pow(phiWide, 0.1)},
             {   "z2 = 8, sigma1 < 3",        2.0,              0.5,  8,     3.12 * std::pow(8.0,                                                               0.05) - 2.5},
             {              "z2 = 10",        2.0,              0.5, 10,                     1.0                     },
    })
        EXPECT_NEAR(alpha(c.sigma1, c.sigma2, c.z2) / plain, c.factors, 1e-12) << c.what;
}

TEST(Convection, AirBankTakesTheSameFactorsWithoutCorrections) {
    auto alpha = [](double sigma1, double sigma2, double z2) {
        return alphaConvStaggeredAir(100, 8, kDz, sigma1 * kDz, sigma2 * kDz, z2);
    };
    EXPECT_NEAR(alpha(3.0, 1.0, 8) / alpha(2.0, 0.5, 12),
                (4.0 * std::pow(8.0, 0.02) - 3.2) * 0.34 * std::pow(phi(3.0, 1.0), 0.1), 1e-12);
}

TEST(Radiation, SurfaceAtTheGasTemperatureIsUndefined) {
    EXPECT_FALSE(std::isfinite(alphaRadiation(1000, 1000, 0.3))); // tsurf = tg: 0/0
}

} // namespace
} // namespace boilerfn
