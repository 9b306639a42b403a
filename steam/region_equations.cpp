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

// liquidEq: A0 to A24, then a1 to a12.
constexpr double kA[25] = {
    6824.687741,    // A0
    -542.2063673,   -20966.66205,   39412.86787,    -67332.77739,   99023.81028,     // A1..A5
    -109391.1774,   85908.41667,    -45111.68742,   14181.38926,    -2017.271113,    // A6..A10
    7.982692717,    -0.02616571843, 0.00152241179,  0.02284279054,  242.1647003,     // A11..A15
    1.269716088e-10, 2.074838328e-07, 2.17402035e-08, 1.105710498e-09, 12.93441934,  // A16..A20
    1.308119072e-05, 6.047626338e-14, 0.00275137215, 3.45815825e-05,                 // A21..A24
};
constexpr double a1 = 0.8438375405;
constexpr double a2 = 0.0005362162162;
constexpr double a3 = 1.72;
constexpr double a4 = 0.07342278489;
constexpr double a5 = 0.0497585887;
constexpr double a6 = 0.65371543;
constexpr double a7 = 1.15e-06;
constexpr double a8 = 1.5108e-05;
constexpr double a9 = 0.14188;
constexpr double a10 = 7.002753165;
constexpr double a11 = 0.0002995284926;
constexpr double a12 = 0.204;

// Ideal part psi0(theta) = c1 ln theta + c2 theta ln theta + c3 + c4 theta + c5 theta^2 of the
// three chi-based equations.
constexpr double kIdeal[5] = {0.658496, -9.42826, 30.71788, -35.66832, -2.264825};

// Shared by steamEq and denseEq: B1..B4 of the virial terms, then the constants of the
// temperature functions f4 (theta^7 factor, r1, r0, r-1..r-5), f5 and f6.
constexpr double kVirial[18] = {
    0.343922679, 0.041560867, 0.0047403416, 0.00098267234,        // B1..B4
    -0.065231876,                                                 // f4
    1.9419, -1.87, 454.98995, -2370.615, 4544.9462, -3795.8482, 1166.534, // r1, r0, r-1..r-5
    1.7, -3.0153273, 0.3, 1.0102442,                              // f5
    0.00213843, -3.98559e-05,                                     // f6
};

// steamEq: density polynomials P1..P7, c(j,0) first; then the constant of f7,
// -0.315457413 (minus the density factor) and 0.43.
constexpr double kSteam[78] = {
    -2.001373, 5.12720975, -0.781512938, 0.109002991, -27.2167229, 485.714855,
        -2709.98168, 1651.40998, 38289.9929, -150485.553, 225304.747, -123194.248,     // 1
    -6.06014666, 11.5852903, 6.30307794, -3.12801635, 37.9042814, -653.891955,
        3469.19458, -843.519602, -54072.448, 195687.685, -274108.988, 139140.275,      // 2
    -0.123276953, -1.8646787, -0.685599838, 9.70503113, 11.179275, 228.402154,
        -1933.83549, 7494.93063, -17623.3383, 32904.1941, -50498.8558, 36230.2407,     // 3
    -0.010805751, 0.0, 0.0, 0.0, 1.4467652, -44.0796694,
        553.955573, -3577.05388, 13998.4392, -33182.6969, 43101.936, -23335.4536,      // 4
    0.0007376, -0.00536639835, -0.00535101053, -0.490200663, 7.49288364, -37.7423117,
        70.5626796, 50.4850024, -425.722577, 674.611412, -449.740873, 136.28507,       // 5
    -0.00613230955, 0.014261185,                                                       // 6
    -0.000144, -0.00440328348, -0.0467109427, -0.224091862, 22.5432968, -472.941148,
        5790.05393, -42167.0974, 187559.461, -516953.394, 864604.791, -805926.247,
        321860.137,                                                                    // 7
    0.02382955, -0.315457413, 0.43,
};
constexpr int kSteamStart[7] = {0, 12, 24, 36, 48, 60, 62};
constexpr int kSteamPower[7] = {11, 11, 11, 11, 11, 1, 12};

// denseEq: E1..E5, density polynomials Q1..Q6, d1..d3, then 0.73, -0.315457413 and 0.43.
constexpr double kDense[59] = {
    0.000352566925, -0.000580755, 0.000313346, -5.00201e-05, 2.82961e-06,             // E1..E5
    -2.001373, 5.12720975, -0.781512938, 0.109002991, 1.30013163,
        -0.553633463, 0.86696121, -1.10293967, 0.641218531, -0.165746658,             // 1
    -6.06014666, 11.5852903, 6.30307794, -3.12801635, 0.811521009, 51.4202185,
        509.763768, 1950.43788, 955.457518, -11998.4527, -26821.9044, -9133.31914,
        14074.2816,                                                                   // 2
    -0.123276953, -1.8646787, -0.685599838, 10.3381802, 18.4937016, -3.42323664,
        -25.3346092, -74.9698732, -346.352237, 560.013868, 6489.5633, 13563.4764,
        9077.68095,                                                                   // 3
    -0.010805751,                                                                     // 4
    0.0007376, -0.00536639835, -0.00535101053, 0.143688208, 0.860200773,
        2.31298326, 3.39832202, 2.69708101, 0.936486383,                              // 5
    -0.00613230955, 0.014261185,                                                      // 6
    -24034.1897, 25326566.8, -84444612100.0,                                          // d1..d3
    0.73, -0.315457413, 0.43,
};
constexpr int kDenseStart[7] = {5, 15, 28, 41, 42, 51, 53}; // groups 1..6, then d1
constexpr int kDensePower[6] = {9, 12, 12, 0, 8, 1};

// hotSteamEq: D(k,0..6) for k = 2..6, then G1..G7, then H1..H7.
constexpr double kHot[49] = {
    -0.98613754, 7.11480757, -16.991457, 16.482607, -9.3798707, 2.84375142, -0.511505362,
    -3.50186965, 24.259049, -61.778352, 69.754276, -28.669649, 0.0, 0.0,
    5.39244859, -39.386948, 107.380414, -128.497035, 56.765034, 0.0, 0.0,
    1.3547137, -0.73946733, -17.405995, 38.84376, -23.435256, 0.0, 0.0,
    -1.3386967, 6.3189108, -9.5033438, 3.9194043, 0.93855805, 0.0, 0.0,
    0.00525332123, -0.025698874, -0.0703929203, 0.434243663, -0.67033791, 0.423388412,
        -0.0962131792,                                                                // G
    13.1894562, -131.075538, 432.155156, -720.563169, 670.289741, -329.365658, 65.977829, // H
};

// clang-format on

constexpr double kMinusFiveSeventeenths = -0.29411764705882354; // exponent of Z
constexpr double kFiveTwelfths = 0.4166666666666667;
constexpr double kSeventeenTwentyNinths = 17.0 / 29.0;
constexpr double kSeventeenTwelfths = 17.0 / 12.0;

constexpr const double* kR = kVirial + 5; // r1, r0, r-1 .. r-5 of f4
constexpr double kF7Shift = kSteam[75];
constexpr double kSteamDensity = kSteam[77];  // y = 0.43 - rho
constexpr double kDenseDensity2 = kDense[56]; // y2 = 0.73 - rho
constexpr double kDenseDensity = kDense[58];  // y = 0.43 - rho
// rho = 0.315457413 / chi, stored negative in both tables.
constexpr double kMinusDensityFactor = kSteam[76];
static_assert(kDense[57] == kMinusDensityFactor);

constexpr const double* kG = kHot + 35;
constexpr const double* kH = kHot + 42;
constexpr double kHotScale = 6.473; // u = 6.473 theta - 8.2315
constexpr double kHotShift = -8.2315;
constexpr double kHotH = 0.001732515; // factor of the H terms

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
    return kIdeal[0] * lnTheta + kIdeal[1] * theta * lnTheta + kIdeal[2] + kIdeal[3] * theta +
           kIdeal[4] * theta * theta;
}

// -psi0'(theta).
double idealEntropy(double theta, double lnTheta) {
    return -kIdeal[0] / theta - kIdeal[1] * (lnTheta + 1.0) - kIdeal[3] - 2.0 * kIdeal[4] * theta;
}

// psi0 - theta psi0'.
double idealEnthalpy(double theta, double lnTheta) {
    return kIdeal[0] * (lnTheta - 1.0) - kIdeal[1] * theta + kIdeal[2] - kIdeal[4] * theta * theta;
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
    TemperatureFunctions t;
    double inverse[7]; // theta^-k
    inversePowersOf(theta, inverse, 6);
    const double theta6 = powInt(theta, 6);
    const double theta7 = theta6 * theta;
    const double theta22 = square[4] * square[2] * square[1];
    const double theta24 = square[4] * square[3];
    const double theta36 = square[5] * square[2];
    const double theta44 = square[5] * square[3] * square[2];
    const double num5 = kVirial[12] + kVirial[13] * theta22;
    const double den5 = kVirial[14] + kVirial[15] * theta44;

    t.f[0] = 1.0;
    t.f[1] = inverse[1];
    t.f[2] = inverse[5];
    t.f[3] =
        kVirial[4] * theta7 + (kR[0] * theta + kR[1] + kR[2] * inverse[1] + kR[3] * inverse[2] +
                               kR[4] * inverse[3] + kR[5] * inverse[4] + kR[6] * inverse[5]);
    t.f[4] = num5 / den5;
    t.f[5] = kVirial[16] * theta24 + kVirial[17] * theta36;

    t.df[0] = 0.0;
    t.df[1] = -inverse[2];
    t.df[2] = -5.0 * inverse[6];
    t.df[3] = 7.0 * kVirial[4] * theta6 +
              (kR[0] - kR[2] * inverse[2] - 2.0 * kR[3] * inverse[3] - 3.0 * kR[4] * inverse[4] -
               4.0 * kR[5] * inverse[5] - 5.0 * kR[6] * inverse[6]);
    t.df[4] = (22.0 * kVirial[13] * theta22 * den5 - num5 * 44.0 * kVirial[15] * theta44) /
              (theta * den5 * den5);
    t.df[5] = (24.0 * kVirial[16] * theta24 + 36.0 * kVirial[17] * theta36) / theta;
    if (count == 7) {
        const double theta207 = square[7] * square[6] * square[3] * square[2] * square[1] * theta;
        const double den7 = kF7Shift + theta207;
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

// The slope coefficients i c(j,i) of the density polynomials, at the places of c(j,i): the
// products as i * c(j,i) rounds them.
template <std::size_t size, std::size_t groups>
constexpr std::array<double, size> slopeCoefficients(const double (&c)[size], const int* start,
                                                     const int (&highest)[groups]) {
    std::array<double, size> d{};
    for (std::size_t j = 0; j < groups; ++j)
        for (int i = 1; i <= highest[j]; ++i)
            d[start[j] + i] = i * c[start[j] + i];
    return d;
}

constexpr std::array<double, 78> kSteamSlope = slopeCoefficients(kSteam, kSteamStart, kSteamPower);
constexpr std::array<double, 59> kDenseSlope = slopeCoefficients(kDense, kDenseStart, kDensePower);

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
template <const auto& start, const auto& highest, std::size_t... j>
double groupSlope(const double* slopes, const double* f, const double* power,
                  std::index_sequence<j...>) {
    double sum = 0.0;
    ((sum += f[j] * polynomialSlope<highest[j]>(slopes + start[j], power)), ...);
    return sum;
}

// Sum of fj' Pj(y) and sum of (fj - theta fj') Pj(y) over the groups.
struct GroupSums {
    double entropy = 0.0;
    double enthalpy = 0.0;
};

template <const auto& start, const auto& highest, std::size_t... j>
GroupSums groupSums(const double* table, const double* df, const double* fEnthalpy,
                    const double* power, std::index_sequence<j...>) {
    GroupSums s;
    auto add = [&](std::size_t group, double value) {
        s.entropy += df[group] * value;
        s.enthalpy += fEnthalpy[group] * value;
    };
    (add(j, polynomialValue<highest[j]>(table + start[j], power)), ...);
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

} // namespace

double liquidEq(double theta, double beta, int mode) {
    if (!validMode(mode))
        return kUndefined;
    countEquationEvaluation();
    double thetaPower[22]; // theta^n
    powersOf(theta, thetaPower, 21);
    const double theta2 = thetaPower[2];
    const double y = 1.0 - a1 * theta2 - a2 * (1.0 / thetaPower[6]);
    const double z = y + std::sqrt(a3 * y * y - 2.0 * a4 * theta + 2.0 * a5 * beta);
    const double zPower = std::pow(z, kMinusFiveSeventeenths);
    const double beta2 = beta * beta;
    const double beta3 = beta2 * beta;
    const double gap6 = a6 - theta;
    const double gap6Power9 = powInt(gap6, 9);
    const double sum7 = a7 + thetaPower[19];
    const double sum8 = a8 + thetaPower[11];
    const double sum10 = a10 + beta;

    if (mode == kModeVolume) {
        return kA[11] * a5 * zPower + kA[12] + kA[13] * theta + kA[14] * theta2 +
               kA[15] * (gap6Power9 * gap6) + kA[16] / sum7 -
               (kA[17] + 2.0 * kA[18] * beta + 3.0 * kA[19] * beta2) / sum8 -
               kA[20] * thetaPower[18] * (a9 + theta2) * (a11 - 3.0 * powInt(sum10, -4)) +
               3.0 * kA[21] * (a12 - theta) * beta2 +
               4.0 * kA[22] * (1.0 / thetaPower[20]) * beta3 -
               3.0 * kA[24] * beta2 * thetaPower[19];
    }

    const double dy = -2.0 * a1 * theta + 6.0 * a2 * (1.0 / thetaPower[7]);
    const double beta4 = beta3 * beta;
    const double betaSeries = kA[17] * beta + kA[18] * beta2 + kA[19] * beta3;
    const double sum10Series = powInt(sum10, -3) + a11 * beta;
    const double sum7Inverse2 = powInt(sum7, -2);
    const double sum8Inverse2 = powInt(sum8, -2);
    // The A1..A10 terms cancel to a small part of their size: each is subtracted from the
    // running result in turn, which the one-sided differences of cpTP depend on.
    if (mode == kModeEntropy) {
        double r = kA[0] * std::log(theta);
        for (int v = 2; v <= 10; ++v)
            r = r - (v - 1) * kA[v] * thetaPower[v - 2];
        return r + kA[11] * ((kFiveTwelfths * z - (a3 - 1.0) * y) * dy + a4) * zPower +
               (-kA[13] - 2.0 * kA[14] * theta + 10.0 * kA[15] * gap6Power9 +
                19.0 * kA[16] * thetaPower[18] * sum7Inverse2) *
                   beta -
               11.0 * thetaPower[10] * sum8Inverse2 * betaSeries +
               kA[20] * thetaPower[17] * (18.0 * a9 + 20.0 * theta2) * sum10Series +
               kA[21] * beta3 + 20.0 * kA[22] * (1.0 / thetaPower[21]) * beta4 +
               19.0 * thetaPower[18] * (kA[23] + kA[24] * beta3);
    }
    double r = kA[0] * theta;
    for (int v = 1; v <= 10; ++v)
        r = r - (v - 2) * kA[v] * thetaPower[v - 1];
    return r +
           kA[11] *
               ((kSeventeenTwentyNinths * z - kSeventeenTwelfths * y + kFiveTwelfths * theta * dy) *
                    z +
                a4 * theta - (a3 - 1.0) * theta * y * dy) *
               zPower +
           (kA[12] - kA[14] * theta2 + kA[15] * (9.0 * theta + a6) * gap6Power9 +
            kA[16] * (20.0 * thetaPower[19] + a7) * sum7Inverse2) *
               beta -
           (12.0 * thetaPower[11] + a8) * sum8Inverse2 * betaSeries +
           kA[20] * thetaPower[18] * (17.0 * a9 + 19.0 * theta2) * sum10Series +
           kA[21] * a12 * beta3 + 21.0 * kA[22] * (1.0 / thetaPower[20]) * beta4 +
           18.0 * thetaPower[19] * (kA[23] + kA[24] * beta3);
}

SteamIsotherm steamIsotherm(double theta) {
    SteamIsotherm iso;
    iso.theta = theta;
    prepareIsotherm(theta, 7, iso.gasTheta, iso.f, iso.df, iso.fEnthalpy);
    return iso;
}

namespace {

double steamPressureAt(const SteamIsotherm& iso, double chi, double rho, const double* power) {
    const double slope =
        groupSlope<kSteamStart, kSteamPower>(kSteamSlope.data(), iso.f, power, kSteamGroups);
    return iso.gasTheta / chi * virialSums(chi).weighted - rho / chi * slope;
}

} // namespace

double steamPressure(const SteamIsotherm& iso, double chi) {
    countEquationEvaluation();
    const double rho = -(kMinusDensityFactor / chi);
    double power[12]; // y^i
    powersOf(kSteamDensity - rho, power, 11);
    return steamPressureAt(iso, chi, rho, power);
}

double steamProperty(const SteamIsotherm& iso, double chi, int mode) {
    if (!validMode(mode))
        return kUndefined;
    if (mode == kModeVolume)
        return steamPressure(iso, chi);
    countEquationEvaluation();
    const double theta = iso.theta;
    const double rho = -(kMinusDensityFactor / chi);
    double power[13]; // y^i
    powersOf(kSteamDensity - rho, power, 12);
    const GroupSums g =
        groupSums<kSteamStart, kSteamPower>(kSteam, iso.df, iso.fEnthalpy, power, kSteamGroups);
    const VirialSums v = virialSums(chi);
    const double lnTheta = std::log(theta);
    if (mode == kModeEntropy)
        return idealEntropy(theta, lnTheta) + kGasFactor * (std::log(chi) - v.plain) - g.entropy;
    const double slope =
        groupSlope<kSteamStart, kSteamPower>(kSteamSlope.data(), iso.f, power, kSteamGroups);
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
    const double* d = kDense + kDenseStart[6];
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
    const double rho = -(kMinusDensityFactor / chi);
    double power[12]; // y^i
    powersOf(kDenseDensity - rho, power, 11);
    const double slope =
        groupSlope<kDenseStart, kDensePower>(kDenseSlope.data(), iso.f, power, kDenseGroups);
    const DenseTail tail = denseTail(kDenseDensity2 - rho, false);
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
    const double rho = -(kMinusDensityFactor / chi);
    double power[13]; // y^i
    powersOf(kDenseDensity - rho, power, 12);
    const GroupSums g =
        groupSums<kDenseStart, kDensePower>(kDense, iso.df, iso.fEnthalpy, power, kDenseGroups);
    const VirialSums v = virialSums(chi);
    // Last term theta^-200 (d1 y2^15 + d2 y2^21 + d3 y2^29).
    const DenseTail tail = denseTail(kDenseDensity2 - rho, true);
    // E terms Ek theta^(-25 k), theta^(25 k) formed by repeated multiplication.
    double eEntropy = 0.0;  // sum of 25 k Ek theta^(-25 k - 1)
    double eEnthalpy = 0.0; // sum of (25 k + 1) Ek theta^(-25 k)
    double thetaPower = 1.0;
    for (int k = 1; k <= 5; ++k) {
        for (int i = 0; i < 25; ++i)
            thetaPower *= theta;
        eEntropy += 25.0 * k * kDense[k - 1] * (1.0 / (thetaPower * theta));
        eEnthalpy += (25.0 * k + 1.0) * kDense[k - 1] * (1.0 / thetaPower);
    }
    const double lnTheta = std::log(theta);
    if (mode == kModeEntropy)
        return idealEntropy(theta, lnTheta) + eEntropy + kGasFactor * (std::log(chi) - v.plain) -
               g.entropy + 200.0 * (1.0 / (iso.theta200 * theta)) * tail.value;
    const double slope =
        groupSlope<kDenseStart, kDensePower>(kDenseSlope.data(), iso.f, power, kDenseGroups);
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
    iso.u = kHotScale * theta + kHotShift;
    iso.ex = std::exp(-(iso.u * iso.u));
    double thetaInverse[6]; // theta^-m
    inversePowersOf(theta, thetaInverse, 5);
    // Bk(theta) = sum over m of D(k,m) theta^(1-m), for k = 2..6.
    for (int k = 0; k < 5; ++k) {
        const double* row = kHot + 7 * k;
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
        gSlope += kG[j - 1] * chiInverse[j + 1];
        hSlope += j * kH[j - 1] * chiInverse[j + 1];
    }
    return iso.gasTheta / chi + kGasFactor * virial +
           iso.ex * (iso.gasTheta * gSlope - kHotH * iso.u * hSlope);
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
        gSum += kG[j - 1] * chiInverse[j] / j;
        hSum += kH[j - 1] * chiInverse[j];
    }
    // Sum over k of [chi^(1-k) / (k - 1)] times sum over m of (m - 1) D(k,m) theta^-m.
    double virialEntropy = 0.0;
    for (int k = 2; k <= 6; ++k) {
        const double* row = kHot + 7 * (k - 2);
        double dSum = 0.0;
        for (int m = 0; m <= 6; ++m)
            dSum += (m - 1) * row[m] * thetaInverse[m];
        virialEntropy += chiInverse[k - 1] / (k - 1) * dSum;
    }
    const double lnTheta = std::log(theta);
    const double lnChi = std::log(chi);
    const double sigma = idealEntropy(theta, lnTheta) + kGasFactor * lnChi +
                         kGasFactor * virialEntropy +
                         iso.ex * (kGasFactor * (2.0 * kHotScale * theta * u - 1.0) * gSum -
                                   kHotH * kHotScale * (2.0 * u * u - 1.0) * hSum);
    if (mode == kModeEntropy)
        return sigma;

    double virialPsi = 0.0; // sum over k of [chi^(1-k) / (k - 1)] Bk
    for (int k = 2; k <= 6; ++k)
        virialPsi += chiInverse[k - 1] / (k - 1) * iso.b[k - 2];
    const double psi = idealPsi(theta, lnTheta) - iso.gasTheta * lnChi + kGasFactor * virialPsi +
                       iso.ex * (iso.gasTheta * gSum - kHotH * u * hSum);
    return psi + theta * sigma + chi * beta;
}

double hotSteamEq(double theta, double chi, int mode) {
    if (!validMode(mode))
        return kUndefined;
    return hotProperty(hotIsotherm(theta), chi, mode);
}

} // namespace boilerfn
