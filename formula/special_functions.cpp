/*
 * Computes ln Γ with a six-term Lanczos sum and builds the regularised incomplete gamma and beta
 * functions on it; erfc comes from a polynomial in t = 1/(1 + p|x|) times exp(-x²).
 * IncompleteGammaQ uses the series for x < a+1 and returns 1 minus its P, and otherwise uses the
 * continued fraction, which gives Q directly. IncompleteBeta computes the prefactor once and runs
 * the continued fraction either on x or, by symmetry, on 1-x with a and b swapped. Each failure
 * path writes -1 into the caller's errFlag and nothing here clears it, so one flag can collect
 * faults from several calls.
 */
#include "formula/special_functions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLanczos[6] = {76.18009173, -86.50532033, 24.01409822,
                                -1.231739516, 0.00120858003, -5.36382e-6};
constexpr double kSqrtTwoPi = 2.50662827465;
constexpr double kLanczosShift = 5.5;

// The gamma loops start from kItMax terms and BetaContFrac stops at it; a sum counts as converged
// once a step changes it by less than kEps relative to its value.
constexpr int kItMax = 100;
constexpr double kEps = 3e-7;
constexpr double kFpMin = 1e-30;

constexpr double kErfcP = 0.3275911;
constexpr double kErfcA[5] = {0.254829592, -0.284496736, 1.421413741, -1.453152027, 1.061405429};

const std::string kGammaFailText = "Errori nel Calcolo della Funzione";
const std::string kGammaFailTitle = "D_X2";

// Near x = a both the series and the continued fraction of the incomplete
// gamma function need a number of terms that grows like sqrt(a); the fit's
// confidence level asks for a of several thousands (half the degrees of
// freedom). A fixed 100 terms would refuse such a fit, so the limit grows
// with a; the cap only keeps the count an int for absurd a.
int GammaIterLimit(double a)
{
    constexpr double kMaxExtra = 1e7;
    // For example, a = 5000 gives 6·sqrt(5000) ≈ 424 extra terms, so the limit is 524; a ≤ 0 or
    // NaN keeps the plain 100.
    const double extra = a > 0 ? std::min(6.0 * std::sqrt(a), kMaxExtra) : 0.0;
    return kItMax + static_cast<int>(extra);
}

void GammaNotConverged(int& errFlag, const PlainNotice& notice)
{
    // A notice that tests false is skipped, but the flag is set either way.
    if (notice) notice(kGammaFailText, kGammaFailTitle);
    errFlag = -1;
}

// A value whose magnitude is below FPMIN becomes FPMIN.
double Floored(double v) { return std::fabs(v) < kFpMin ? kFpMin : v; }

}  // namespace

double LnGamma(double x, int& errFlag)
{
    // y starts one below x and grows before each use, so the coefficients are divided by x, x+1,
    // …, x+5 in turn.
    double y = x - 1;
    double t = y + kLanczosShift;
    t = (y + 0.5) * std::log(t) - t;
    double s = 1;
    for (double c : kLanczos) {
        y += 1;
        s += c / y;
    }
    const double result = t + std::log(kSqrtTwoPi * s);
    // Only inf or NaN raise the flag; the value is returned either way.
    if (!std::isfinite(result)) errFlag = -1;
    return result;
}

double IncompleteGammaQ(double a, double x, int& errFlag, const PlainNotice& notice)
{
    // Writing !(a > 0) instead of a <= 0 also rejects a NaN a.
    if (x < 0 || !(a > 0)) {
        errFlag = -1;
        return 0;
    }
    // lnG only receives LnGamma(a) from the helpers and is not used here.
    double lnG = 0;
    // For example, with a = 3, x = 2 takes the series because 2 < 4, while x = 5 takes the
    // continued fraction.
    if (x < a + 1) return 1 - GammaSeries(a, x, lnG, errFlag, notice);
    return GammaContFrac(a, x, lnG, errFlag, notice);
}

double GammaSeries(double a, double x, double& lnG, int& errFlag, const PlainNotice& notice)
{
    lnG = LnGamma(a, errFlag);
    // x = 0 gives P = 0 before log(x) could be taken; lnG is already set by then.
    if (x <= 0) return 0;
    double ap = a;
    // Each term is the previous one times x/(a+n), which gives x^n/(a(a+1)…(a+n)); the factor e^-x
    // x^a / Γ(a) is applied once, at the end.
    double sum = 1 / a;
    double del = sum;
    const int limit = GammaIterLimit(a);
    for (int n = 1; n <= limit; ++n) {
        ap += 1;
        del *= x / ap;
        sum += del;
        if (std::fabs(del) < std::fabs(sum) * kEps) return sum * std::exp(-x + a * std::log(x) - lnG);
    }
    GammaNotConverged(errFlag, notice);
    return 0;
}

double GammaContFrac(double a, double x, double& lnG, int& errFlag, const PlainNotice& notice)
{
    lnG = LnGamma(a, errFlag);
    // The pairs a0,a1 and b0,b1 hold the last two numerators and denominators of the convergents,
    // and g = b1/a1 is the current value; fac = 1/a1 rescales the next step so the terms stay near
    // unit size.
    double gold = 0, a0 = 1, a1 = x, b0 = 0, b1 = 1, fac = 1, g = 0;
    bool converged = false;
    const int limit = GammaIterLimit(a);
    for (int n = 1; n <= limit && !converged; ++n) {
        const double ana = n - a;
        a0 = (a1 + a0 * ana) * fac;
        b0 = (b1 + b0 * ana) * fac;
        const double anf = fac * n;
        a1 = x * a0 + anf * a1;
        b1 = x * b0 + anf * b1;
        // A zero a1 would divide by zero, so that step leaves fac and g alone and the next n is
        // tried.
        if (a1 != 0) {
            fac = 1 / a1;
            g = b1 * fac;
            if (std::fabs((g - gold) / g) < kEps)
                converged = true;
            else
                gold = g;
        }
    }
    if (!converged) GammaNotConverged(errFlag, notice);
    // Without convergence this still returns a value, with the flag set; if a1 never became
    // non-zero, g is still 0 and so is the result.
    return std::exp(-x + a * std::log(x) - lnG) * g;
}

double IncompleteBeta(double a, double b, double x, int& errFlag)
{
    if (x < 0 || x > 1) {
        errFlag = -1;
        return 0;
    }
    double bt = 0;
    // At x = 0 or 1 the prefactor stays 0 and log(0) is avoided, so for a, b > 0 the branches
    // below give 0 and 1.
    if (x != 0 && x != 1) {
        // The three LnGamma calls share errFlag, so a failure in any one of them marks the result.
        bt = std::exp(LnGamma(a + b, errFlag) - LnGamma(a, errFlag) - LnGamma(b, errFlag) +
                      a * std::log(x) + b * std::log(1 - x));
    }
    // The fraction converges fastest below (a+1)/(a+b+2); above that point I_x(a,b) = 1 −
    // I_{1-x}(b,a) is used. For example, with a = b = 2 the split is 0.5, so x = 0.7 evaluates the
    // fraction at 0.3.
    if (x < (a + 1) / (a + b + 2)) return bt * BetaContFrac(a, b, x, errFlag) / a;
    return 1 - bt * BetaContFrac(b, a, 1 - x, errFlag) / b;
}

double BetaContFrac(double a, double b, double x, int& errFlag)
{
    const double qab = a + b;
    const double qap = a + 1;
    const double qam = a - 1;
    double c = 1;
    // This is the modified Lentz method: h is the running product and c, d the ratios, and each
    // denominator is floored away from zero before it is inverted.
    double d = 1 / Floored(1 - qab * x / qap);
    double h = d;
    for (int m = 1; m <= kItMax; ++m) {
        const int m2 = 2 * m;
        // Each m applies two coefficients: the even one, m(b−m)x/((a+2m−1)(a+2m)), here, and the
        // odd one below.
        double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1 / Floored(1 + aa * d);
        c = Floored(1 + aa / c);
        h *= d * c;
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1 / Floored(1 + aa * d);
        c = Floored(1 + aa / c);
        const double del = d * c;
        h *= del;
        if (std::fabs(del - 1) < kEps) return h;
    }
    // After kItMax steps the partial h is returned with the flag set.
    errFlag = -1;
    return h;
}

double Erfc(double x)
{
    const double z = std::fabs(x);
    const double t = 1 / (1 + kErfcP * z);
    double poly = 0;
    // By Horner's rule this gives poly = t·A[0] + t²·A[1] + … + t⁵·A[4].
    for (int i = 4; i >= 0; --i) poly = (poly + kErfcA[i]) * t;
    const double y = poly * std::exp(-z * z);
    // The formula uses |x|, and erfc(−x) = 2 − erfc(x) extends it to negative x; at x = 0, t is 1
    // and y ≈ 1.
    return x >= 0 ? y : 2 - y;
}
