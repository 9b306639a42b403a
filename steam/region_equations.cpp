// The four equations of state of the water and steam core: sub-region 1 of the 1967 IFC
// Formulation for Industrial Use (IFC-67), a Gibbs function zeta(theta, beta) with the added
// terms A23 and A24 (liquidEq), and the Helmholtz functions psi(theta, chi) of steam
// (steamEq), dense fluid (denseEq) and hot steam (hotSteamEq). The coefficient structs below
// hold the tables of each equation in the formulation's order.

#include "steam/region_equations.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "numeric/numeric.hpp"
#include "steam/evaluation_count.hpp"

namespace boilerfn {
namespace {

// clang-format off

// Sub-region 1 of the 1967 IFC formulation for industrial use (IFC-67), the reduced Gibbs
// function zeta(theta, beta) with its coefficients A0..A22 and a1..a12, and the two added
// terms A23 and A24.
struct LiquidCoefficients {
    double A[25]; // A0 .. A24
    double a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12;
};
constexpr LiquidCoefficients kLiquid{
    {
        6824.687741,                                                                      // A0
        -542.2063673,   -20966.66205,   39412.86787,    -67332.77739,   99023.81028,      // A1..A5
        -109391.1774,   85908.41667,    -45111.68742,   14181.38926,    -2017.271113,     // A6..A10
        7.982692717,    -0.02616571843, 0.00152241179,  0.02284279054,  242.1647003,      // A11..A15
        1.269716088e-10, 2.074838328e-07, 2.17402035e-08, 1.105710498e-09, 12.93441934,   // A16..A20
        1.308119072e-05, 6.047626338e-14, 0.00275137215, 3.45815825e-05,                  // A21..A24
    },
    0.8438375405, 0.0005362162162, 1.72,      0.07342278489, 0.0497585887, 0.65371543,   // a1..a6
    1.15e-06,     1.5108e-05,      0.14188,   7.002753165,   0.0002995284926, 0.204,     // a7..a12
};

// Ideal part psi0(theta) = c1 ln theta + c2 theta ln theta + c3 + c4 theta + c5 theta^2 of the
// three chi-based equations.
struct IdealPart {
    double c1, c2, c3, c4, c5;
};
constexpr IdealPart kIdeal{0.658496, -9.42826, 30.71788, -35.66832, -2.264825};

// The virial coefficients B1..B4 of steamEq and denseEq: K theta sum of Bi chi^-i in psi.
constexpr double kVirial[4] = {0.343922679, 0.041560867, 0.0047403416, 0.00098267234};

// The temperature functions of steamEq (f1..f7) and denseEq (f1..f6):
// f1 = 1, f2 = theta^-1, f3 = theta^-5,
// f4 = f4Theta7 theta^7 + r1 theta + r0 + r-1 theta^-1 + ... + r-5 theta^-5,
// f5 = (f5Numerator[0] + f5Numerator[1] theta^22) / (f5Denominator[0] + f5Denominator[1] theta^44),
// f6 = f6Coefficient[0] theta^24 + f6Coefficient[1] theta^36,
// f7 = 1 / (f7Shift + theta^207).
struct TemperatureFunctionCoefficients {
    double f4Theta7;
    double r[7]; // r1, r0, r-1 .. r-5
    double f5Numerator[2];
    double f5Denominator[2];
    double f6Coefficient[2];
    double f7Shift;
};
constexpr TemperatureFunctionCoefficients kTemperatureFunctions{
    -0.065231876,
    {1.9419, -1.87, 454.98995, -2370.615, 4544.9462, -3795.8482, 1166.534},
    {1.7, -3.0153273},
    {0.3, 1.0102442},
    {0.00213843, -3.98559e-05},
    0.02382955,
};

// The density variable of the chi-based equations: rho = densityFactor / chi (g/cm³), and the
// argument y = densityShift - rho of their density polynomials.
constexpr double kDensityFactor = 0.315457413;
constexpr double kDensityShift = 0.43;

// Highest power of a density polynomial, and the rows of a table of them: c(j,0) .. c(j,nj)
// in row j, lowest power first.
constexpr int kMaxPower = 12;
using PolynomialRows = double[kMaxPower + 1];

// steamEq: psi = psi0 - K theta ln chi + K theta sum of Bi chi^-i + sum over j of fj(theta) Pj(y)
// with the density polynomials Pj below.
struct SteamCoefficients {
    PolynomialRows P[7];
};
constexpr SteamCoefficients kSteam{{
    {-2.001373, 5.12720975, -0.781512938, 0.109002991, -27.2167229, 485.714855,
        -2709.98168, 1651.40998, 38289.9929, -150485.553, 225304.747, -123194.248},      // P1
    {-6.06014666, 11.5852903, 6.30307794, -3.12801635, 37.9042814, -653.891955,
        3469.19458, -843.519602, -54072.448, 195687.685, -274108.988, 139140.275},       // P2
    {-0.123276953, -1.8646787, -0.685599838, 9.70503113, 11.179275, 228.402154,
        -1933.83549, 7494.93063, -17623.3383, 32904.1941, -50498.8558, 36230.2407},      // P3
    {-0.010805751, 0.0, 0.0, 0.0, 1.4467652, -44.0796694,
        553.955573, -3577.05388, 13998.4392, -33182.6969, 43101.936, -23335.4536},       // P4
    {0.0007376, -0.00536639835, -0.00535101053, -0.490200663, 7.49288364, -37.7423117,
        70.5626796, 50.4850024, -425.722577, 674.611412, -449.740873, 136.28507},        // P5
    {-0.00613230955, 0.014261185},                                                       // P6
    {-0.000144, -0.00440328348, -0.0467109427, -0.224091862, 22.5432968, -472.941148,
        5790.05393, -42167.0974, 187559.461, -516953.394, 864604.791, -805926.247,
        321860.137},                                                                     // P7
}};
constexpr int kSteamPower[7] = {11, 11, 11, 11, 11, 1, 12};

// denseEq: psi = psi0 + sum of Ek theta^(-25 k) - K theta ln chi + K theta sum of Bi chi^-i
// + sum over j of fj(theta) Qj(y) + theta^-200 (d1 y2^15 + d2 y2^21 + d3 y2^29),
// y2 = densityShift2 - rho.
struct DenseCoefficients {
    double E[5]; // E1 .. E5
    PolynomialRows Q[6];
    double d[3]; // d1 .. d3
    double densityShift2;
};
constexpr DenseCoefficients kDense{
    {0.000352566925, -0.000580755, 0.000313346, -5.00201e-05, 2.82961e-06},              // E1..E5
    {
        {-2.001373, 5.12720975, -0.781512938, 0.109002991, 1.30013163,
            -0.553633463, 0.86696121, -1.10293967, 0.641218531, -0.165746658},           // Q1
        {-6.06014666, 11.5852903, 6.30307794, -3.12801635, 0.811521009, 51.4202185,
            509.763768, 1950.43788, 955.457518, -11998.4527, -26821.9044, -9133.31914,
            14074.2816},                                                                 // Q2
        {-0.123276953, -1.8646787, -0.685599838, 10.3381802, 18.4937016, -3.42323664,
            -25.3346092, -74.9698732, -346.352237, 560.013868, 6489.5633, 13563.4764,
            9077.68095},                                                                 // Q3
        {-0.010805751},                                                                  // Q4
        {0.0007376, -0.00536639835, -0.00535101053, 0.143688208, 0.860200773,
            2.31298326, 3.39832202, 2.69708101, 0.936486383},                            // Q5
        {-0.00613230955, 0.014261185},                                                   // Q6
    },
    {-24034.1897, 25326566.8, -84444612100.0},                                           // d1..d3
    0.73,
};
constexpr int kDensePower[6] = {9, 12, 12, 0, 8, 1};

// hotSteamEq: u = uScale theta + uShift, Ex = exp(-u^2),
// psi = psi0 - K theta ln chi + K sum over k = 2..6 of [chi^(1-k) / (k - 1)] Bk(theta)
// + Ex [K theta sum of Gj chi^-j / j - hFactor u sum of Hj chi^-j],
// Bk(theta) = sum over m = 0..6 of D(k,m) theta^(1-m).
struct HotSteamCoefficients {
    double D[5][7]; // rows k = 2 .. 6, columns m = 0 .. 6
    double G[7];    // G1 .. G7
    double H[7];    // H1 .. H7
    double uScale;
    double uShift;
    double hFactor;
};
constexpr HotSteamCoefficients kHot{
    {
        {-0.98613754, 7.11480757, -16.991457, 16.482607, -9.3798707, 2.84375142, -0.511505362},
        {-3.50186965, 24.259049, -61.778352, 69.754276, -28.669649, 0.0, 0.0},
        {5.39244859, -39.386948, 107.380414, -128.497035, 56.765034, 0.0, 0.0},
        {1.3547137, -0.73946733, -17.405995, 38.84376, -23.435256, 0.0, 0.0},
        {-1.3386967, 6.3189108, -9.5033438, 3.9194043, 0.93855805, 0.0, 0.0},
    },
    {0.00525332123, -0.025698874, -0.0703929203, 0.434243663, -0.67033791, 0.423388412,
        -0.0962131792},
    {13.1894562, -131.075538, 432.155156, -720.563169, 670.289741, -329.365658, 65.977829},
    6.473,
    -8.2315,
    0.001732515,
};

// clang-format on

constexpr double kMinusFiveSeventeenths = -5.0 / 17.0; // exponent of Z
constexpr double kFiveTwelfths = 5.0 / 12.0;
constexpr double kSeventeenTwentyNinths = 17.0 / 29.0;
constexpr double kSeventeenTwelfths = 17.0 / 12.0;

// x^0 .. x^n into power[], each as powInt forms it: 1.0 multiplied by x, k times.
void powersOf(double x, double* power, int n) {
    power[0] = 1.0;
    for (int k = 1; k <= n; ++k)
        power[k] = power[k - 1] * x;
}

// x^0 .. x^-n into inverse[], each as powInt forms it: the reciprocal of x^k.
void inversePowersOf(double x, double* inverse, int n) {
    double power = 1.0;
    inverse[0] = 1.0;
    for (int k = 1; k <= n; ++k) {
        power *= x;
        inverse[k] = 1.0 / power;
    }
}

// psi0(theta).
double idealPsi(double theta, double lnTheta) {
    const IdealPart& c = kIdeal;
    return c.c1 * lnTheta + c.c2 * theta * lnTheta + c.c3 + c.c4 * theta + c.c5 * theta * theta;
}

// -psi0'(theta).
double idealEntropy(double theta, double lnTheta) {
    const IdealPart& c = kIdeal;
    return -c.c1 / theta - c.c2 * (lnTheta + 1.0) - c.c4 - 2.0 * c.c5 * theta;
}

// psi0 - theta psi0'.
double idealEnthalpy(double theta, double lnTheta) {
    const IdealPart& c = kIdeal;
    return c.c1 * (lnTheta - 1.0) - c.c2 * theta + c.c3 - c.c5 * theta * theta;
}

// Temperature functions f1..f7 of steamEq (f1..f6 of denseEq) and their derivatives.
struct TemperatureFunctions {
    double f[7];
    double df[7];
};

// theta^(2^k), k = 0..7, by repeated squaring; the high powers of theta multiply them.
void squaringsOf(double theta, double* square) {
    square[0] = theta;
    for (int k = 1; k < 8; ++k)
        square[k] = square[k - 1] * square[k - 1];
}

TemperatureFunctions temperatureFunctions(double theta, const double* square, int count) {
    const TemperatureFunctionCoefficients& c = kTemperatureFunctions;
    const double* r = c.r;
    TemperatureFunctions t;
    double inverse[7]; // theta^-k
    inversePowersOf(theta, inverse, 6);
    const double theta6 = powInt(theta, 6);
    const double theta7 = theta6 * theta;
    const double theta22 = square[4] * square[2] * square[1];
    const double theta24 = square[4] * square[3];
    const double theta36 = square[5] * square[2];
    const double theta44 = square[5] * square[3] * square[2];
    const double num5 = c.f5Numerator[0] + c.f5Numerator[1] * theta22;
    const double den5 = c.f5Denominator[0] + c.f5Denominator[1] * theta44;

    t.f[0] = 1.0;
    t.f[1] = inverse[1];
    t.f[2] = inverse[5];
    t.f[3] = c.f4Theta7 * theta7 + (r[0] * theta + r[1] + r[2] * inverse[1] + r[3] * inverse[2] +
                                    r[4] * inverse[3] + r[5] * inverse[4] + r[6] * inverse[5]);
    t.f[4] = num5 / den5;
    t.f[5] = c.f6Coefficient[0] * theta24 + c.f6Coefficient[1] * theta36;

    t.df[0] = 0.0;
    t.df[1] = -inverse[2];
    t.df[2] = -5.0 * inverse[6];
    t.df[3] = 7.0 * c.f4Theta7 * theta6 +
              (r[0] - r[2] * inverse[2] - 2.0 * r[3] * inverse[3] - 3.0 * r[4] * inverse[4] -
               4.0 * r[5] * inverse[5] - 5.0 * r[6] * inverse[6]);
    t.df[4] =
        (22.0 * c.f5Numerator[1] * theta22 * den5 - num5 * 44.0 * c.f5Denominator[1] * theta44) /
        (theta * den5 * den5);
    t.df[5] = (24.0 * c.f6Coefficient[0] * theta24 + 36.0 * c.f6Coefficient[1] * theta36) / theta;
    if (count == 7) {
        const double theta207 = square[7] * square[6] * square[3] * square[2] * square[1] * theta;
        const double den7 = c.f7Shift + theta207;
        t.f[6] = 1.0 / den7;
        t.df[6] = -207.0 * theta207 / (theta * den7 * den7);
    }
    return t;
}

// K theta, fj, fj' and fj - theta fj' of an isotherm of steamEq (count 7) or denseEq
// (count 6); returns theta^200.
double prepareIsotherm(double theta, int count, double& gasTheta, double* f, double* df,
                       double* fEnthalpy) {
    double square[8];
    squaringsOf(theta, square);
    const TemperatureFunctions tf = temperatureFunctions(theta, square, count);
    gasTheta = kGasFactor * theta;
    for (int j = 0; j < count; ++j) {
        f[j] = tf.f[j];
        df[j] = tf.df[j];
        fEnthalpy[j] = tf.f[j] - theta * tf.df[j];
    }
    return square[7] * square[6] * square[3];
}

// The slope coefficients i c(j,i) of a table of density polynomials, at the places of c(j,i):
// the products as i * c(j,i) rounds them.
template <std::size_t groups>
constexpr std::array<std::array<double, kMaxPower + 1>, groups>
slopeCoefficients(const PolynomialRows (&c)[groups], const int (&highest)[groups]) {
    std::array<std::array<double, kMaxPower + 1>, groups> d{};
    for (std::size_t j = 0; j < groups; ++j)
        for (int i = 1; i <= highest[j]; ++i)
            d[j][i] = i * c[j][i];
    return d;
}

constexpr auto kSteamSlope = slopeCoefficients(kSteam.P, kSteamPower);
constexpr auto kDenseSlope = slopeCoefficients(kDense.Q, kDensePower);

// Each density polynomial Pj(y) is summed from c(j,0) upwards with y^i formed as powInt
// forms it, and its slope Pj'(y) from the term of y^0 upwards; a Horner evaluation rounds
// differently. The group sizes are template arguments, so that every group is evaluated by
// straight code and the groups overlap in the processor.

// d[1] y^0 + d[2] y^1 + ... + d[n] y^(n-1), summed in this order onto 0.
template <int n> double polynomialSlope(const double* d, const double* power) {
    double slope = 0.0;
#pragma GCC unroll 16
    for (int i = 1; i <= n; ++i)
        slope += d[i] * power[i - 1];
    return slope;
}

// c[0] + c[1] y + ... + c[n] y^n, summed in this order.
template <int n> double polynomialValue(const double* c, const double* power) {
    double value = c[0];
#pragma GCC unroll 16
    for (int i = 1; i <= n; ++i)
        value += c[i] * power[i];
    return value;
}

// Sum of fj Pj'(y) over the groups, from the first.
template <const auto& highest, class Slopes, std::size_t... j>
double groupSlope(const Slopes& slopes, const double* f, const double* power,
                  std::index_sequence<j...>) {
    double sum = 0.0;
    ((sum += f[j] * polynomialSlope<highest[j]>(slopes[j].data(), power)), ...);
    return sum;
}

// Sum of fj' Pj(y) and sum of (fj - theta fj') Pj(y) over the groups.
struct GroupSums {
    double entropy = 0.0;
    double enthalpy = 0.0;
};

template <const auto& highest, std::size_t... j>
GroupSums groupSums(const PolynomialRows* table, const double* df, const double* fEnthalpy,
                    const double* power, std::index_sequence<j...>) {
    GroupSums s;
    auto add = [&](std::size_t group, double value) {
        s.entropy += df[group] * value;
        s.enthalpy += fEnthalpy[group] * value;
    };
    (add(j, polynomialValue<highest[j]>(table[j], power)), ...);
    return s;
}

constexpr auto kSteamGroups = std::make_index_sequence<7>{};
constexpr auto kDenseGroups = std::make_index_sequence<6>{};

// Modes 1, 2 and 3; the equations have no result for another mode.
bool validMode(int mode) {
    return mode >= kModeVolume && mode <= kModeEnthalpy;
}

// 1 + sum of i Bi chi^-i (the ideal-gas and virial part of beta chi / (K theta)) and
// sum of Bi chi^-i.
struct VirialSums {
    double weighted;
    double plain;
};

VirialSums virialSums(double chi) {
    double inverse[5];
    inversePowersOf(chi, inverse, 4);
    VirialSums v{1.0, 0.0};
    for (int i = 1; i <= 4; ++i) {
        const double term = kVirial[i - 1] * inverse[i];
        v.weighted += i * term;
        v.plain += term;
    }
    return v;
}

// The reduced density rho = 0.315457413 / chi of the chi-based equations.
double densityOf(double chi) {
    return kDensityFactor / chi;
}

// The quantities of the liquid equation at (theta, beta) that its three derivatives share:
// Y = 1 - a1 theta^2 - a2 theta^-6, Z = Y + sqrt(a3 Y^2 - 2 a4 theta + 2 a5 beta) and the
// powers and sums of theta and beta that its terms take.
struct LiquidPoint {
    double theta;
    double beta;
    double thetaPower[22]; // theta^n
    double y;              // Y
    double z;              // Z
    double zPower;         // Z^(-5/17)
    double beta2;          // beta^2
    double beta3;          // beta^3
    double gap6;           // a6 - theta
    double gap6Power9;     // (a6 - theta)^9
    double sum7;           // a7 + theta^19
    double sum8;           // a8 + theta^11
    double sum10;          // a10 + beta
};

LiquidPoint liquidPoint(double theta, double beta) {
    const LiquidCoefficients& c = kLiquid;
    LiquidPoint q;
    q.theta = theta;
    q.beta = beta;
    powersOf(theta, q.thetaPower, 21);
    const double theta2 = q.thetaPower[2];
    q.y = 1.0 - c.a1 * theta2 - c.a2 * (1.0 / q.thetaPower[6]);
    q.z = q.y + std::sqrt(c.a3 * q.y * q.y - 2.0 * c.a4 * theta + 2.0 * c.a5 * beta);
    q.zPower = std::pow(q.z, kMinusFiveSeventeenths);
    q.beta2 = beta * beta;
    q.beta3 = q.beta2 * beta;
    q.gap6 = c.a6 - theta;
    q.gap6Power9 = powInt(q.gap6, 9);
    q.sum7 = c.a7 + q.thetaPower[19];
    q.sum8 = c.a8 + q.thetaPower[11];
    q.sum10 = c.a10 + beta;
    return q;
}

// chi = d zeta / d beta, term by term of zeta: the Z term, the term linear in beta (A12 to
// A16), the A17..A19 series over (a8 + theta^11), the A20 term and the A21, A22 and A24
// terms.
double liquidVolume(const LiquidPoint& q) {
    const LiquidCoefficients& c = kLiquid;
    const double* A = c.A;
    const double theta = q.theta;
    const double beta = q.beta;
    const double* thetaPower = q.thetaPower;
    return A[11] * c.a5 * q.zPower + A[12] + A[13] * theta + A[14] * thetaPower[2] +
           A[15] * (q.gap6Power9 * q.gap6) + A[16] / q.sum7 -
           (A[17] + 2.0 * A[18] * beta + 3.0 * A[19] * q.beta2) / q.sum8 -
           A[20] * thetaPower[18] * (c.a9 + thetaPower[2]) * (c.a11 - 3.0 * powInt(q.sum10, -4)) +
           3.0 * A[21] * (c.a12 - theta) * q.beta2 +
           4.0 * A[22] * (1.0 / thetaPower[20]) * q.beta3 - 3.0 * A[24] * q.beta2 * thetaPower[19];
}

// The parts of the entropy and the enthalpy of the liquid that both take: Y', beta^4, the
// A17..A19 series in beta, (a10 + beta)^-3 + a11 beta and the inverse squares of the sums
// a7 + theta^19 and a8 + theta^11.
struct LiquidSlopes {
    double dy;          // Y' = dY / dtheta
    double beta4;       // beta^4
    double betaSeries;  // A17 beta + A18 beta^2 + A19 beta^3
    double sum10Series; // (a10 + beta)^-3 + a11 beta
    double sum7Inverse2;
    double sum8Inverse2;
};

LiquidSlopes liquidSlopes(const LiquidPoint& q) {
    const LiquidCoefficients& c = kLiquid;
    const double* A = c.A;
    return {
        -2.0 * c.a1 * q.theta + 6.0 * c.a2 * (1.0 / q.thetaPower[7]),
        q.beta3 * q.beta,
        A[17] * q.beta + A[18] * q.beta2 + A[19] * q.beta3,
        powInt(q.sum10, -3) + c.a11 * q.beta,
        powInt(q.sum7, -2),
        powInt(q.sum8, -2),
    };
}

// The A1..A10 terms cancel to a small part of their size: each is subtracted from the
// running result in turn, which the one-sided differences of cpTP depend on.

// sigma = -d zeta / d theta, in the order of the terms of zeta.
double liquidEntropy(const LiquidPoint& q) {
    const LiquidCoefficients& c = kLiquid;
    const double* A = c.A;
    const LiquidSlopes s = liquidSlopes(q);
    const double theta = q.theta;
    const double* thetaPower = q.thetaPower;
    double r = A[0] * std::log(theta);
    for (int v = 2; v <= 10; ++v)
        r = r - (v - 1) * A[v] * thetaPower[v - 2];
    return r + A[11] * ((kFiveTwelfths * q.z - (c.a3 - 1.0) * q.y) * s.dy + c.a4) * q.zPower +
           (-A[13] - 2.0 * A[14] * theta + 10.0 * A[15] * q.gap6Power9 +
            19.0 * A[16] * thetaPower[18] * s.sum7Inverse2) *
               q.beta -
           11.0 * thetaPower[10] * s.sum8Inverse2 * s.betaSeries +
           A[20] * thetaPower[17] * (18.0 * c.a9 + 20.0 * thetaPower[2]) * s.sum10Series +
           A[21] * q.beta3 + 20.0 * A[22] * (1.0 / thetaPower[21]) * s.beta4 +
           19.0 * thetaPower[18] * (A[23] + A[24] * q.beta3);
}

// eta = zeta - theta d zeta / d theta, in the order of the terms of zeta.
double liquidEnthalpy(const LiquidPoint& q) {
    const LiquidCoefficients& c = kLiquid;
    const double* A = c.A;
    const LiquidSlopes s = liquidSlopes(q);
    const double theta = q.theta;
    const double* thetaPower = q.thetaPower;
    double r = A[0] * theta;
    for (int v = 1; v <= 10; ++v)
        r = r - (v - 2) * A[v] * thetaPower[v - 1];
    return r +
           A[11] *
               ((kSeventeenTwentyNinths * q.z - kSeventeenTwelfths * q.y +
                 kFiveTwelfths * theta * s.dy) *
                    q.z +
                c.a4 * theta - (c.a3 - 1.0) * theta * q.y * s.dy) *
               q.zPower +
           (A[12] - A[14] * thetaPower[2] + A[15] * (9.0 * theta + c.a6) * q.gap6Power9 +
            A[16] * (20.0 * thetaPower[19] + c.a7) * s.sum7Inverse2) *
               q.beta -
           (12.0 * thetaPower[11] + c.a8) * s.sum8Inverse2 * s.betaSeries +
           A[20] * thetaPower[18] * (17.0 * c.a9 + 19.0 * thetaPower[2]) * s.sum10Series +
           A[21] * c.a12 * q.beta3 + 21.0 * A[22] * (1.0 / thetaPower[20]) * s.beta4 +
           18.0 * thetaPower[19] * (A[23] + A[24] * q.beta3);
}

} // namespace

double liquidEq(double theta, double beta, int mode) {
    if (!validMode(mode))
        return kUndefined;
    countEquationEvaluation();
    const LiquidPoint q = liquidPoint(theta, beta);
    if (mode == kModeVolume)
        return liquidVolume(q);
    if (mode == kModeEntropy)
        return liquidEntropy(q);
    return liquidEnthalpy(q);
}

SteamIsotherm steamIsotherm(double theta) {
    SteamIsotherm iso;
    iso.theta = theta;
    prepareIsotherm(theta, 7, iso.gasTheta, iso.f, iso.df, iso.fEnthalpy);
    return iso;
}

namespace {

double steamPressureAt(const SteamIsotherm& iso, double chi, double rho, const double* power) {
    const double slope = groupSlope<kSteamPower>(kSteamSlope, iso.f, power, kSteamGroups);
    return iso.gasTheta / chi * virialSums(chi).weighted - rho / chi * slope;
}

} // namespace

double steamPressure(const SteamIsotherm& iso, double chi) {
    countEquationEvaluation();
    const double rho = densityOf(chi);
    double power[12]; // y^i
    powersOf(kDensityShift - rho, power, 11);
    return steamPressureAt(iso, chi, rho, power);
}

double steamProperty(const SteamIsotherm& iso, double chi, int mode) {
    if (!validMode(mode))
        return kUndefined;
    if (mode == kModeVolume)
        return steamPressure(iso, chi);
    countEquationEvaluation();
    const double theta = iso.theta;
    const double rho = densityOf(chi);
    double power[13]; // y^i
    powersOf(kDensityShift - rho, power, 12);
    const GroupSums g =
        groupSums<kSteamPower>(kSteam.P, iso.df, iso.fEnthalpy, power, kSteamGroups);
    const VirialSums v = virialSums(chi);
    const double lnTheta = std::log(theta);
    if (mode == kModeEntropy)
        return idealEntropy(theta, lnTheta) + kGasFactor * (std::log(chi) - v.plain) - g.entropy;
    const double slope = groupSlope<kSteamPower>(kSteamSlope, iso.f, power, kSteamGroups);
    return idealEnthalpy(theta, lnTheta) + iso.gasTheta * v.weighted + g.enthalpy - rho * slope;
}

double steamEq(double theta, double chi, int mode) {
    if (!validMode(mode))
        return kUndefined;
    return steamProperty(steamIsotherm(theta), chi, mode);
}

namespace {

// d1 y2^15 + d2 y2^21 + d3 y2^29 of the last denseEq term, and its derivative in y2.
struct DenseTail {
    double value;
    double slope;
};

DenseTail denseTail(double y2, bool withValue) {
    const double* d = kDense.d;
    double power[30]; // y2^i
    powersOf(y2, power, 29);
    DenseTail tail;
    tail.slope = 15.0 * d[0] * power[14] + 21.0 * d[1] * power[20] + 29.0 * d[2] * power[28];
    tail.value = withValue ? d[0] * power[15] + d[1] * power[21] + d[2] * power[29] : 0.0;
    return tail;
}

} // namespace

DenseIsotherm denseIsotherm(double theta) {
    DenseIsotherm iso;
    iso.theta = theta;
    iso.theta200 = prepareIsotherm(theta, 6, iso.gasTheta, iso.f, iso.df, iso.fEnthalpy);
    iso.tailFactor = 1.0 / iso.theta200;
    return iso;
}

double densePressure(const DenseIsotherm& iso, double chi) {
    countEquationEvaluation();
    const double rho = densityOf(chi);
    double power[12]; // y^i
    powersOf(kDensityShift - rho, power, 11);
    const double slope = groupSlope<kDensePower>(kDenseSlope, iso.f, power, kDenseGroups);
    const DenseTail tail = denseTail(kDense.densityShift2 - rho, false);
    return iso.gasTheta / chi * virialSums(chi).weighted - rho / chi * slope -
           rho / chi * iso.tailFactor * tail.slope;
}

double denseProperty(const DenseIsotherm& iso, double chi, int mode) {
    if (!validMode(mode))
        return kUndefined;
    if (mode == kModeVolume)
        return densePressure(iso, chi);
    countEquationEvaluation();
    const double theta = iso.theta;
    const double rho = densityOf(chi);
    double power[13]; // y^i
    powersOf(kDensityShift - rho, power, 12);
    const GroupSums g =
        groupSums<kDensePower>(kDense.Q, iso.df, iso.fEnthalpy, power, kDenseGroups);
    const VirialSums v = virialSums(chi);
    // Last term theta^-200 (d1 y2^15 + d2 y2^21 + d3 y2^29).
    const DenseTail tail = denseTail(kDense.densityShift2 - rho, true);
    // E terms Ek theta^(-25 k), theta^(25 k) formed by repeated multiplication.
    double eEntropy = 0.0;  // sum of 25 k Ek theta^(-25 k - 1)
    double eEnthalpy = 0.0; // sum of (25 k + 1) Ek theta^(-25 k)
    double thetaPower = 1.0;
    for (int k = 1; k <= 5; ++k) {
        for (int i = 0; i < 25; ++i)
            thetaPower *= theta;
        eEntropy += 25.0 * k * kDense.E[k - 1] * (1.0 / (thetaPower * theta));
        eEnthalpy += (25.0 * k + 1.0) * kDense.E[k - 1] * (1.0 / thetaPower);
    }
    const double lnTheta = std::log(theta);
    if (mode == kModeEntropy)
        return idealEntropy(theta, lnTheta) + eEntropy + kGasFactor * (std::log(chi) - v.plain) -
               g.entropy + 200.0 * (1.0 / (iso.theta200 * theta)) * tail.value;
    const double slope = groupSlope<kDensePower>(kDenseSlope, iso.f, power, kDenseGroups);
    return idealEnthalpy(theta, lnTheta) + eEnthalpy + iso.gasTheta * v.weighted + g.enthalpy -
           rho * slope + 201.0 * iso.tailFactor * tail.value - rho * iso.tailFactor * tail.slope;
}

double denseEq(double theta, double chi, int mode) {
    if (!validMode(mode))
        return kUndefined;
    return denseProperty(denseIsotherm(theta), chi, mode);
}

HotIsotherm hotIsotherm(double theta) {
    HotIsotherm iso;
    iso.theta = theta;
    iso.gasTheta = kGasFactor * theta;
    iso.u = kHot.uScale * theta + kHot.uShift;
    iso.ex = std::exp(-(iso.u * iso.u));
    double thetaInverse[6]; // theta^-m
    inversePowersOf(theta, thetaInverse, 5);
    // Bk(theta) = sum over m of D(k,m) theta^(1-m), for k = 2..6.
    for (int k = 0; k < 5; ++k) {
        const double* row = kHot.D[k];
        iso.b[k] = row[0] * theta;
        for (int m = 1; m <= 6; ++m)
            iso.b[k] += row[m] * thetaInverse[m - 1];
    }
    return iso;
}

namespace {

// hotPressure from chi and its inverse powers chi^-j, j = 0..8.
double hotPressureAt(const HotIsotherm& iso, double chi, const double* chiInverse) {
    double virial = 0.0; // sum of Bk chi^-k
    for (int k = 2; k <= 6; ++k)
        virial += iso.b[k - 2] * chiInverse[k];
    double gSlope = 0.0; // sum of Gj chi^-(j+1)
    double hSlope = 0.0; // sum of j Hj chi^-(j+1)
    for (int j = 1; j <= 7; ++j) {
        gSlope += kHot.G[j - 1] * chiInverse[j + 1];
        hSlope += j * kHot.H[j - 1] * chiInverse[j + 1];
    }
    return iso.gasTheta / chi + kGasFactor * virial +
           iso.ex * (iso.gasTheta * gSlope - kHot.hFactor * iso.u * hSlope);
}

} // namespace

double hotPressure(const HotIsotherm& iso, double chi) {
    countEquationEvaluation();
    double chiInverse[9]; // chi^-j
    inversePowersOf(chi, chiInverse, 8);
    return hotPressureAt(iso, chi, chiInverse);
}

double hotProperty(const HotIsotherm& iso, double chi, int mode) {
    if (!validMode(mode))
        return kUndefined;
    if (mode == kModeVolume)
        return hotPressure(iso, chi);
    countEquationEvaluation();
    const HotSteamCoefficients& c = kHot;
    const double theta = iso.theta;
    const double u = iso.u;
    double chiInverse[9]; // chi^-j
    inversePowersOf(chi, chiInverse, 8);
    const double beta = hotPressureAt(iso, chi, chiInverse);
    double thetaInverse[7]; // theta^-m
    inversePowersOf(theta, thetaInverse, 6);
    double gSum = 0.0; // sum of Gj chi^-j / j
    double hSum = 0.0; // sum of Hj chi^-j
    for (int j = 1; j <= 7; ++j) {
        gSum += c.G[j - 1] * chiInverse[j] / j;
        hSum += c.H[j - 1] * chiInverse[j];
    }
    // Sum over k of [chi^(1-k) / (k - 1)] times sum over m of (m - 1) D(k,m) theta^-m.
    double virialEntropy = 0.0;
    for (int k = 2; k <= 6; ++k) {
        const double* row = c.D[k - 2];
        double dSum = 0.0;
        for (int m = 0; m <= 6; ++m)
            dSum += (m - 1) * row[m] * thetaInverse[m];
        virialEntropy += chiInverse[k - 1] / (k - 1) * dSum;
    }
    const double lnTheta = std::log(theta);
    const double lnChi = std::log(chi);
    const double sigma = idealEntropy(theta, lnTheta) + kGasFactor * lnChi +
                         kGasFactor * virialEntropy +
                         iso.ex * (kGasFactor * (2.0 * c.uScale * theta * u - 1.0) * gSum -
                                   c.hFactor * c.uScale * (2.0 * u * u - 1.0) * hSum);
    if (mode == kModeEntropy)
        return sigma;

    double virialPsi = 0.0; // sum over k of [chi^(1-k) / (k - 1)] Bk
    for (int k = 2; k <= 6; ++k)
        virialPsi += chiInverse[k - 1] / (k - 1) * iso.b[k - 2];
    const double psi = idealPsi(theta, lnTheta) - iso.gasTheta * lnChi + kGasFactor * virialPsi +
                       iso.ex * (iso.gasTheta * gSum - c.hFactor * u * hSum);
    return psi + theta * sigma + chi * beta;
}

double hotSteamEq(double theta, double chi, int mode) {
    if (!validMode(mode))
        return kUndefined;
    return hotProperty(hotIsotherm(theta), chi, mode);
}

} // namespace boilerfn
