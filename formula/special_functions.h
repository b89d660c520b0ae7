#pragma once
// The special functions under the statistical built-ins and the fit's
// confidence level: ln of the gamma function, the regularised upper incomplete
// gamma function Q(a, x), the regularised incomplete beta function I_x(a, b)
// and the complementary error function.
//
// A failure sets errFlag to -1 (it is never cleared here) and the result then
// has no meaning. The incomplete gamma function also tells the user through
// notice when its series or continued fraction does not converge.
#include "formula/plain_notice.h"

// Lanczos approximation, meant for x > 0. A logarithm or division that fails
// inside it (x = 0, some x < 0, overflow) gives a non-finite value and sets
// errFlag.
double LnGamma(double x, int& errFlag);

// Q(a, x) = 1 - P(a, x); x < 0 or a not above 0 fail silently with 0.
double IncompleteGammaQ(double a, double x, int& errFlag, const PlainNotice& notice);

// P(a, x) by its series; lnG receives LnGamma(a).
double GammaSeries(double a, double x, double& lnG, int& errFlag, const PlainNotice& notice);

// Q(a, x) by its continued fraction; lnG receives LnGamma(a).
double GammaContFrac(double a, double x, double& lnG, int& errFlag, const PlainNotice& notice);

// I_x(a, b); x outside 0..1 fails silently with 0.
double IncompleteBeta(double a, double b, double x, int& errFlag);

// The continued fraction of I_x(a, b), by the modified Lentz method.
double BetaContFrac(double a, double b, double x, int& errFlag);

// erfc(x) by Abramowitz and Stegun 7.1.26 (absolute error below about 1.5e-7).
double Erfc(double x);
