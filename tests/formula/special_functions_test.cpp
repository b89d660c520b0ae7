#include "formula/special_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "close_to.h"

namespace {

// Records every message box the special functions ask for.
struct NoticeLog {
    std::vector<std::string> Texts, Titles;
    PlainNotice Notice()
    {
        return [this](const std::string& text, const std::string& title) {
            Texts.push_back(text);
            Titles.push_back(title);
        };
    }
};

struct Ref1 {
    double X, Expected;
};

struct Ref2 {
    double A, X, Expected;
};

// Reference: Python 3, math.lgamma(x). The six-term Lanczos series is good to
// about 2e-10 relative.
TEST(LnGamma, MatchesLgamma)
{
    const Ref1 cases[] = {{0.5, 0.5723649429247004}, {1, 0.0},
                          {2, 0.0},                  {5, 3.178053830347945},
                          {10.5, 13.940625219403763}, {100, 359.1342053695754},
                          {1000, 5905.220423209181}};
    for (const Ref1& c : cases) {
        int flag = 0;
        EXPECT_TRUE(CloseTo(LnGamma(c.X, flag), c.Expected, 1e-9, 1e-9)) << "x = " << c.X;
        EXPECT_EQ(flag, 0);
    }
    int flag = 0;
    EXPECT_TRUE(CloseTo(std::exp(LnGamma(5, flag)), 24, 1e-9));
}

TEST(LnGamma, ZeroAndOverflowFail)
{
    for (double x : {0.0, -5.5, 1e308}) {
        int flag = 0;
        LnGamma(x, flag);
        EXPECT_EQ(flag, -1) << "x = " << x;
    }
}

// Reference: Python 3, mpmath.gammainc(a, x, mpmath.inf, regularized=True)
// (mp.dps = 30). The series and the continued fraction stop at a relative step
// of 3e-7; near x = a the terms shrink slowly and the neglected tail grows to
// about 3e-7 * sqrt(a) / 5, hence the wider tolerance of the large a.
struct GammaRef {
    double A, X, Expected, Tolerance;
};

constexpr double kSmallA = 1e-6;
constexpr double kLargeA = 1e-5;

TEST(IncompleteGammaQ, MatchesMpmathOnBothSidesOfAPlusOne)
{
    const GammaRef cases[] = {
        {0.5, 0.2, 0.5270892568655381, kSmallA},     {1, 0.5, 0.6065306597126334, kSmallA},
        {1, 1.9, 0.14956861922263506, kSmallA},      {1, 2, 0.1353352832366127, kSmallA},
        {1, 5, 0.006737946999085467, kSmallA},       {3, 1, 0.9196986029286058, kSmallA},
        {3, 10, 0.002769395715511576, kSmallA},      {10, 9.5, 0.5218260222372074, kSmallA},
        {10, 12, 0.24239216167051233, kSmallA},      {501, 500, 0.5118911216987514, kLargeA},
        {8190, 8190, 0.4985305759124711, kLargeA},   {8190, 8600, 4.085421046426103e-06, kLargeA},
        {8190, 7800, 0.9999939597335624, kLargeA},   {5000.5, 5100, 0.0803751756389834, kLargeA},
    };
    for (const GammaRef& c : cases) {
        int flag = 0;
        NoticeLog log;
        EXPECT_TRUE(CloseTo(IncompleteGammaQ(c.A, c.X, flag, log.Notice()), c.Expected, c.Tolerance, 1e-9))
            << "a = " << c.A << ", x = " << c.X;
        EXPECT_EQ(flag, 0);
        EXPECT_TRUE(log.Texts.empty());
    }
}

// Q(1, x) is e^-x: the series below x = 2, the continued fraction from 2 on.
TEST(IncompleteGammaQ, EdgeValues)
{
    for (double x : {0.5, 1.999, 2.0, 2.001, 7.0}) {
        int flag = 0;
        EXPECT_TRUE(CloseTo(IncompleteGammaQ(1, x, flag, {}), std::exp(-x), 1e-6)) << "x = " << x;
        EXPECT_EQ(flag, 0);
    }
    int flag = 0;
    EXPECT_EQ(IncompleteGammaQ(3.5, 0, flag, {}), 1);
    EXPECT_EQ(flag, 0);
}

TEST(IncompleteGammaQ, OutsideTheDomainFailsSilentlyWithZero)
{
    const Ref2 cases[] = {{0, 1, 0}, {-2, 1, 0}, {2, -1, 0}};
    for (const Ref2& c : cases) {
        int flag = 0;
        NoticeLog log;
        EXPECT_EQ(IncompleteGammaQ(c.A, c.X, flag, log.Notice()), 0);
        EXPECT_EQ(flag, -1);
        EXPECT_TRUE(log.Texts.empty());
    }
}

// The confidence level of a fit of 16383 points with 3 parameters:
// 100 * Q(nu / 2, chi2 / 2), nu = 16380. Reference: mpmath as above.
TEST(IncompleteGammaQ, ConfidenceLevelOfTheLargestFitConverges)
{
    const double nu = 16380;
    const Ref1 cases[] = {{nu * 0.98, 0.965505526187395}, {nu, 0.4985305759124711}, {nu * 1.02, 0.03579458159477106}};
    for (const Ref1& c : cases) {
        int flag = 0;
        NoticeLog log;
        EXPECT_TRUE(CloseTo(IncompleteGammaQ(nu / 2, c.X / 2, flag, log.Notice()), c.Expected, kLargeA, 1e-9))
            << "chi2 = " << c.X;
        EXPECT_EQ(flag, 0);
        EXPECT_TRUE(log.Texts.empty());
    }
}

// No finite argument defeats the grown iteration limit; a NaN never meets
// the tolerance, so it stands for a real non-convergence.
TEST(IncompleteGammaQ, NonConvergenceShowsTheBoxAndFails)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    NoticeLog log;
    double lnG = 0;
    int flag = 0;
    EXPECT_EQ(GammaSeries(1, nan, lnG, flag, log.Notice()), 0);
    EXPECT_EQ(flag, -1);
    flag = 0;
    GammaContFrac(1, nan, lnG, flag, log.Notice());
    EXPECT_EQ(flag, -1);
    flag = 0;
    IncompleteGammaQ(2, nan, flag, log.Notice());
    EXPECT_EQ(flag, -1);
    ASSERT_EQ(log.Texts.size(), 3u);
    for (std::size_t i = 0; i < log.Texts.size(); ++i) {
        EXPECT_EQ(log.Texts[i], "Errori nel Calcolo della Funzione");
        EXPECT_EQ(log.Titles[i], "D_X2");
    }
}

struct Ref3 {
    double A, B, X, Expected;
};

// Reference: Python 3, mpmath.betainc(a, b, 0, x, regularized=True).
TEST(IncompleteBeta, MatchesMpmath)
{
    const Ref3 cases[] = {{2, 3, 0.4, 0.5248},
                          {0.5, 0.5, 0.2, 0.2951672353008666},
                          {5, 2, 0.9, 0.885735},
                          {10, 10, 0.5, 0.5},
                          {2.5, 0.5, 0.7, 0.2031106637200549}};
    for (const Ref3& c : cases) {
        int flag = 0;
        EXPECT_TRUE(CloseTo(IncompleteBeta(c.A, c.B, c.X, flag), c.Expected, 1e-6, 1e-8))
            << c.A << ", " << c.B << ", " << c.X;
        EXPECT_EQ(flag, 0);
    }
}

TEST(IncompleteBeta, EndsAndOutside)
{
    int flag = 0;
    EXPECT_EQ(IncompleteBeta(2, 3, 0, flag), 0);
    EXPECT_EQ(IncompleteBeta(2, 3, 1, flag), 1);
    EXPECT_EQ(flag, 0);
    for (double x : {1.5, -0.1}) {
        flag = 0;
        EXPECT_EQ(IncompleteBeta(2, 3, x, flag), 0);
        EXPECT_EQ(flag, -1);
    }
}

TEST(BetaContFrac, NonConvergenceFailsWithoutAMessage)
{
    int flag = 0;
    BetaContFrac(1e6, 1e6, 0.5, flag);
    EXPECT_EQ(flag, -1);
}

// Reference: Python 3, math.erfc(x). Abramowitz and Stegun 7.1.26 is good to
// 1.5e-7 absolute.
TEST(Erfc, MatchesMathErfc)
{
    const Ref1 cases[] = {{0, 1.0}, {0.3, 0.6713732405408726}, {1, 0.15729920705028513},
                          {2.5, 0.0004069520174449589}, {-0.7, 1.6778011938374184}};
    for (const Ref1& c : cases) EXPECT_TRUE(CloseTo(Erfc(c.X), c.Expected, 0, 1.5e-7)) << "x = " << c.X;
    // At 0 the value is the sum of the five coefficients.
    EXPECT_DOUBLE_EQ(Erfc(0), 0.254829592 - 0.284496736 + 1.421413741 - 1.453152027 + 1.061405429);
    for (double x : {0.1, 0.9, 3.0}) EXPECT_DOUBLE_EQ(Erfc(-x), 2 - Erfc(x));
}

}  // namespace
