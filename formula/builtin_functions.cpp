/*
 * Evaluates the formula language's built-in functions beyond the elementary ones, chosen by their
 * table index and applied to an argument array. EvalBuiltin sends elementary indices to
 * ElementaryValue and dispatches the rest, by the Builtin enum, to the helpers here. A helper
 * reports a domain failure by setting errFlag to -1 and returning 0; BuiltinStepValue wraps the
 * call with its own flag and turns such a failure into NaN. Most distribution helpers take
 * absolute values of their arguments, so a negative count, degree of freedom or probability is
 * read as its magnitude.
 */
#include "formula/builtin_functions.h"

#include <algorithm>
#include <cmath>

#include "formula/elementary_functions.h"
#include "formula/special_functions.h"

namespace {

// This is 1/√(2π), the normal density's constant.
constexpr double kNormalFactor = 0.3989423;
// Added to probabilities and arguments to keep their logarithms finite.
constexpr double kGuard = 1e-15;

// The built-ins beyond the elementary ones, by their index in the table.
enum Builtin : int {
    // Each value follows from kLnGam = 11, up to kA = 30, so the order must match the positions in
    // the function table.
    kLnGam = 11, kGam, kSum, kAvg, kStd, kDB, kCB, kDP, kCP, kDN, kCN, kDX2, kCX2, kDT, kCT, kDF, kCF, kP, kQ, kA
};

double Fail(int& errFlag)
{
    errFlag = -1;
    return 0;
}

double Gam(double x, int& errFlag)
{
    // At an integer x, the value is rounded to the nearest whole number, so Γ(5) gives exactly 24
    // despite the error of the exponential.
    const double v = std::exp(LnGamma(x, errFlag));
    return x == std::floor(x) ? std::floor(v + 0.5) : v;
}

double Sum(const double* args, int n)
{
    double s = 0;
    for (int i = 0; i < n; ++i) s += args[i];
    return s;
}

// The sample standard deviation, by two passes over the arguments shifted by
// the first one: the textbook sum-of-squares form loses every digit (and can
// go negative) when the values are close together, as in STD(0.1, 0.1, 0.1)
// or STD(1e8+1, 1e8+2, 1e8+3).
double Std(const double* args, int n, int& errFlag)
{
    // The divisor n - 1 requires at least two values. For STD(1e8+1, 1e8+2, 1e8+3), the shifted
    // values are 0, 1 and 2, the mean is 1, the squares sum to 2 and the result is √(2/2) = 1.
    if (n < 2) return Fail(errFlag);
    const double shift = args[0];
    double mean = 0;
    for (int i = 0; i < n; ++i) mean += args[i] - shift;
    mean /= n;
    double squares = 0;
    for (int i = 0; i < n; ++i) {
        const double d = args[i] - shift - mean;
        squares += d * d;
    }
    return std::sqrt(squares / (n - 1));
}

// Binomial probability of k successes in n trials of probability p.
double DB(double k, double n, double p, int& errFlag)
{
    k = std::fabs(k);
    n = std::fabs(n);
    p = std::fabs(p);
    // At p = 1 (or so close to it that the guard would push p past 1) the
    // logarithm of 1 - p does not exist; the probability is plainly 1 for
    // k = n and 0 otherwise.
    if (p <= 1 && p + kGuard >= 1) return k == n ? 1 : 0;
    // After the guard, a p still above 1 is an invalid probability. With p = 0.5, k = 1 and n = 2,
    // the log form gives exp(ln 2 + 2·ln 0.5) = 0.5.
    p += kGuard;
    if (p > 1) return Fail(errFlag);
    return std::exp(LnGamma(n + 1, errFlag) - LnGamma(n - k + 1, errFlag) - LnGamma(k + 1, errFlag) +
                    k * std::log(p) + (n - k) * std::log(1 - p));
}

double CB(double k, double n, double p, int& errFlag)
{
    k = std::fabs(k);
    n = std::fabs(n);
    // Clamping at 1 keeps 1 - p from going negative in the pow below.
    p = std::min(std::fabs(p) + kGuard, 1.0);
    // With no successes allowed, the cumulative probability is just (1 - p)^n.
    if (k == 0) return std::pow(1 - p, n);
    if (k == n) return 1;
    return 1 - IncompleteBeta(k + 1, n - k, p, errFlag);
}

double DP(double k, double mu, int& errFlag)
{
    k = std::fabs(k);
    mu = std::fabs(mu);
    if (mu == 0) return k == 0 ? 1 : 0;
    // Working in logarithms avoids the overflow of mu^k and k! at large k.
    return std::exp(k * std::log(mu) - LnGamma(k + 1, errFlag) - mu);
}

double CP(double k, double mu, int& errFlag, const PlainNotice& notice)
{
    k = std::fabs(k);
    mu = std::fabs(mu);
    if (mu == 0) return 1;
    return IncompleteGammaQ(k + 1, mu, errFlag, notice);
}

double DN(double x, double mu, double sigma, int& errFlag)
{
    if (sigma == 0) return Fail(errFlag);
    const double z = (x - mu) / sigma;
    return kNormalFactor / sigma * std::exp(-z * z / 2);
}

// The upper and lower normal tails beyond and below z standard deviations.
double UpperTail(double z) { return Erfc(z / std::sqrt(2.0)) / 2; }
double LowerTail(double z) { return 1 - UpperTail(z); }

double CN(double x, double mu, double sigma, int& errFlag)
{
    if (sigma == 0) return Fail(errFlag);
    return LowerTail((x - mu) / sigma);
}

double DX2(double x, double nu, int& errFlag)
{
    const double h = std::fabs(nu) / 2;
    double w = std::fabs(x) / 2;
    // At x = 0 the guard keeps log(w) finite.
    if (w == 0) w = kGuard;
    return 0.5 / w * std::exp(h * std::log(w) - LnGamma(h, errFlag) - w);
}

double CX2(double x, double nu, int& errFlag, const PlainNotice& notice)
{
    return 1 - IncompleteGammaQ(std::fabs(nu) / 2, std::fabs(x) / 2, errFlag, notice);
}

double DT(double t, double nu, int& errFlag)
{
    const double n = std::fabs(nu);
    if (n == 0) return Fail(errFlag);
    const double h = n / 2;
    return std::exp(LnGamma(h + 0.5, errFlag) - LnGamma(h, errFlag) - (h + 0.5) * std::log(1 + t * t / n)) /
           std::sqrt(n * kFormulaPi);
}

double CT(double t, double nu, int& errFlag)
{
    const double h = std::fabs(nu) / 2;
    if (h == 0) return Fail(errFlag);
    // Since 0.5/h is 1/ν, s is ν/(ν + t²). The guard keeps s below 1 at t = 0, where c comes out
    // near 0.5.
    const double s = 1 / (1 + (t * t + kGuard) * (0.5 / h));
    const double c = IncompleteBeta(h, 0.5, s, errFlag) / 2;
    // c is the tail beyond |t|: it is the lower probability for t ≤ 0, and its complement
    // otherwise.
    return t <= 0 ? c : 1 - c;
}

double DF(double x, double d1, double d2, int& errFlag)
{
    const double a = std::fabs(d1) / 2;
    const double b = std::fabs(d2) / 2;
    if (b == 0) return Fail(errFlag);
    x = std::fabs(x) + kGuard;
    return std::exp(LnGamma(a + b, errFlag) - LnGamma(a, errFlag) - LnGamma(b, errFlag) + a * std::log(a / b) +
                    (a - 1) * std::log(x) - (a + b) * std::log(1 + a * x / b));
}

double CF(double x, double d1, double d2, int& errFlag)
{
    const double a = std::fabs(d1) / 2;
    const double b = std::fabs(d2) / 2;
    if (b == 0) return Fail(errFlag);
    x = std::fabs(x) + kGuard;
    // The argument 1/(1 + a·x/b) equals d2/(d2 + d1·x).
    return 1 - IncompleteBeta(b, a, 1 / (1 + a * x / b), errFlag);
}

// The probability of lying within |x| standard deviations: folding q to at most 0.5 gives x and -x
// the same result. For x = 1, q ≈ 0.1587 and the result is ≈ 0.6826.
double CentralNormal(double x)
{
    double q = UpperTail(x);
    if (q > 0.5) q = 1 - q;
    return 1 - 2 * q;
}

}  // namespace

double EvalBuiltin(int f, const double* args, int n, int& errFlag, const PlainNotice& notice)
{
    // args[0] is read for every function, and the two- and three-argument ones read args[1] and
    // args[2] without checking n. Only SUM, AVG and STD use n.
    const double x = args[0];
    if (IsElementary(f)) return ElementaryValue(f, x);
    switch (f) {
    case kLnGam: return LnGamma(x, errFlag);
    case kGam: return Gam(x, errFlag);
    case kSum: return Sum(args, n);
    case kAvg: return Sum(args, n) / n;
    case kStd: return Std(args, n, errFlag);
    case kDB: return DB(x, args[1], args[2], errFlag);
    case kCB: return CB(x, args[1], args[2], errFlag);
    case kDP: return DP(x, args[1], errFlag);
    case kCP: return CP(x, args[1], errFlag, notice);
    case kDN: return DN(x, args[1], args[2], errFlag);
    case kCN: return CN(x, args[1], args[2], errFlag);
    case kDX2: return DX2(x, args[1], errFlag);
    case kCX2: return CX2(x, args[1], errFlag, notice);
    case kDT: return DT(x, args[1], errFlag);
    case kCT: return CT(x, args[1], errFlag);
    case kDF: return DF(x, args[1], args[2], errFlag);
    case kCF: return CF(x, args[1], args[2], errFlag);
    case kP: return LowerTail(x);
    case kQ: return UpperTail(x);
    case kA: return CentralNormal(x);
    default: return Fail(errFlag);
    }
}

double BuiltinStepValue(int f, const double* args, int n, const PlainNotice& notice)
{
    // A local flag keeps a failure from reaching any caller's flag; the failure shows only as the
    // NaN returned.
    int stepFlag = 0;
    const double result = EvalBuiltin(f, args, n, stepFlag, notice);
    return stepFlag != 0 ? std::nan("") : result;
}
