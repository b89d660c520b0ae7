#include "formula/builtin_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "close_to.h"
#include "formula/builtin_table.h"

namespace {

struct Outcome {
    double Value;
    int Flag;
    // A call fails when it sets the flag or gives a value that is not finite.
    bool Failed() const { return Flag != 0 || !std::isfinite(Value); }
};

Outcome Call(std::string_view name, std::vector<double> args)
{
    int f = 0;
    while (f < kBuiltinCount && BuiltinName(f) != name) ++f;
    EXPECT_LT(f, kBuiltinCount) << name;
    int flag = 0;
    const double v = EvalBuiltin(f, args.data(), static_cast<int>(args.size()), flag, {});
    return {v, flag};
}

struct Case {
    std::string_view Name;
    std::vector<double> Args;
    double Expected;
    double Rel;  // tolerance relative to the expected value
    double Abs;  // and absolute
};

// The program's pi, 3.1415926, is part of ASIN, ACOS and D_T.
constexpr double kHalfPi = 3.1415926 / 2;

// Exact and elementary values. Reference: Python 3, math module (the
// expressions are in the comments).
TEST(Builtin, ElementaryFunctions)
{
    const Case cases[] = {
        {"ABS", {-2.5}, 2.5, 0, 0},
        {"SQR", {2}, 1.4142135623730951, 1e-15, 0},         // math.sqrt(2)
        {"EXP", {1.5}, 4.4816890703380645, 1e-15, 0},       // math.exp(1.5)
        {"LOG", {3}, 1.0986122886681098, 1e-15, 0},         // math.log(3)
        {"ASIN", {0.5}, 0.5235987755982989, 1e-15, 0},      // math.asin(0.5)
        {"ASIN", {1}, kHalfPi, 0, 0},
        {"ASIN", {1.5}, kHalfPi, 0, 0},
        {"ASIN", {-7}, -kHalfPi, 0, 0},
        {"ACOS", {0.5}, 1.047197524401701, 1e-15, 0},       // 3.1415926/2 - math.asin(0.5)
        {"ACOS", {-2}, 3.1415926, 1e-15, 0},
        {"ACOS", {1}, 0, 0, 0},
        {"ATAN", {0.7}, 0.6107259643892086, 1e-15, 0},      // math.atan(0.7)
        {"SIN", {0.7}, 0.644217687237691, 1e-15, 0},        // math.sin(0.7)
        {"COS", {0.7}, 0.7648421872844885, 1e-15, 0},       // math.cos(0.7)
        {"TAN", {0.7}, 0.8422883804630794, 1e-15, 0},       // math.tan(0.7)
        {"SGN", {0}, 1, 0, 0},
        {"SGN", {-0.5}, -1, 0, 0},
        {"SGN", {3}, 1, 0, 0},
        {"INT", {-2.5}, -3, 0, 0},
        {"INT", {2.5}, 2, 0, 0},
        {"SUM", {1, 2, 3, 4, 5}, 15, 0, 0},
        {"AVG", {2, 4}, 3, 0, 0},
        {"STD", {2, 4, 4, 4, 5, 5, 7, 9}, 2.138089935299395, 1e-15, 0},  // statistics.stdev
        // Close values: the textbook sum of squares goes negative or loses
        // every digit here.
        {"STD", {0.1, 0.1, 0.1}, 0, 0, 0},
        {"STD", {1e8 + 1, 1e8 + 2, 1e8 + 3}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const Outcome o = Call(c.Name, c.Args);
        EXPECT_TRUE(CloseTo(o.Value, c.Expected, c.Rel, c.Abs)) << c.Name << "(" << c.Args[0] << ", ...)";
        EXPECT_EQ(o.Flag, 0) << c.Name;
    }
}

// Gamma-based and statistical functions. Reference: Python 3, math.lgamma,
// math.gamma, math.comb, math.erf, math.erfc; for the incomplete beta
// function mpmath.betainc(a, b, 0, x, regularized=True). Tolerances: 1e-9
// relative where only the Lanczos series stands between (it is good to about
// 2e-10), 1e-7 where the density factor 0.3989423 or pi = 3.1415926 does,
// 1e-6 for the series and continued fractions (EPS 3e-7) and 2e-7 absolute
// for Abramowitz and Stegun 7.1.26.
TEST(Builtin, StatisticalFunctions)
{
    const Case cases[] = {
        {"LNGAM", {4.5}, 2.453736570842443, 1e-9, 0},  // math.lgamma(4.5)
        {"GAM", {5}, 24, 0, 0},                          // rounded: a whole argument
        {"GAM", {4.5}, 11.631728396567446, 1e-9, 0},     // math.gamma(4.5), not rounded
        // math.comb(10,3) * 0.3**3 * 0.7**7
        {"D_B", {3, 10, 0.3}, 0.2668279319999998, 1e-9, 0},
        {"D_B", {-3, -10, -0.3}, 0.2668279319999998, 1e-9, 0},
        // p = 1: certain success.
        {"D_B", {5, 5, 1}, 1, 0, 0},
        {"D_B", {3, 5, 1}, 0, 0, 0},
        {"D_B", {5, 5, -1}, 1, 0, 0},
        // p = 0 stays finite thanks to the guard 1e-15.
        {"D_B", {0, 5, 0}, 1, 1e-9, 0},
        // sum(math.comb(10,i) * 0.3**i * 0.7**(10-i) for i in range(4))
        {"C_B", {3, 10, 0.3}, 0.6496107183999996, 1e-6, 0},
        {"C_B", {0, 4, 0.2}, 0.4096, 1e-13, 0},  // (1 - p)^n
        {"C_B", {4, 4, 0.2}, 1, 0, 0},
        // math.exp(3*math.log(2.5) - math.lgamma(4) - 2.5)
        {"D_P", {3, 2.5}, 0.2137630172497364, 1e-9, 0},
        {"D_P", {0, 0}, 1, 0, 0},
        {"D_P", {3, 0}, 0, 0, 0},
        // sum of the Poisson terms for i = 0..3
        {"C_P", {3, 2.5}, 0.7575761331330662, 1e-6, 0},
        {"C_P", {3, -2.5}, 0.7575761331330662, 1e-6, 0},
        {"C_P", {7, 0}, 1, 0, 0},
        // sum of the Poisson terms for k = 0..500 at mu = 500
        {"C_P", {500, 500}, 0.5118911216986602, 1e-5, 0},
        // 1 / (2 * math.sqrt(2*math.pi)) * math.exp(-0.25**2 / 2)
        {"D_N", {1, 0.5, 2}, 0.19333405840142462, 1e-7, 0},
        {"C_N", {1, 0.5, 2}, 0.5987063256829237, 0, 2e-7},  // 0.5*(1 + math.erf(0.25/math.sqrt(2)))
        // chi-square density 3 * math.exp(-1.5) / 4 and 1 - math.exp(-1.5) * 2.5
        {"D_X2", {3, 4}, 0.16734762011132237, 1e-9, 0},
        {"D_X2", {-3, 4}, 0.16734762011132237, 1e-9, 0},
        {"D_X2", {0, 4}, 0.5e-15, 1e-9, 0},  // w = 0 becomes 1e-15: 0.5 / w * w^2
        {"C_X2", {3, 4}, 0.44217459962892547, 1e-6, 0},
        {"C_X2", {-3, 4}, 0.44217459962892547, 1e-6, 0},
        // Student t density from math.lgamma, and 1 - I_(5/7.25)(2.5, 0.5) / 2
        {"D_T", {1.5, 5}, 0.12451734464635505, 1e-7, 0},
        {"C_T", {1.5, 5}, 0.9030481598787633, 1e-6, 0},
        {"C_T", {-1.5, 5}, 1 - 0.9030481598787633, 1e-6, 0},
        {"C_T", {0, 5}, 0.5, 1e-6, 0},
        // F density from math.lgamma, and I_(6/13)(1.5, 3.5)
        {"D_F", {2, 3, 7}, 0.1463569502018978, 1e-9, 0},
        {"C_F", {2, 3, 7}, 0.7973063575133491, 1e-6, 0},
        // 0.5*(1 + math.erf(1/math.sqrt(2))), 0.5*math.erfc(1/math.sqrt(2)), math.erf(1/math.sqrt(2))
        {"P", {1}, 0.8413447460685429, 0, 2e-7},
        {"Q", {1}, 0.15865525393145707, 0, 2e-7},
        {"A", {1}, 0.6826894921370859, 0, 3e-7},
        {"A", {-1}, 0.6826894921370859, 0, 3e-7},
    };
    for (const Case& c : cases) {
        const Outcome o = Call(c.Name, c.Args);
        EXPECT_TRUE(CloseTo(o.Value, c.Expected, c.Rel, c.Abs)) << c.Name << "(" << c.Args[0] << ", ...)";
        EXPECT_EQ(o.Flag, 0) << c.Name;
    }
}

TEST(Builtin, NormalTailsAddUp)
{
    for (double x : {-3.0, -0.4, 0.0, 1.2, 5.0}) {
        EXPECT_DOUBLE_EQ(Call("P", {x}).Value + Call("Q", {x}).Value, 1) << x;
        EXPECT_DOUBLE_EQ(Call("A", {x}).Value, Call("A", {-x}).Value) << x;
    }
}

// Arguments outside a function's domain fail the call.
TEST(Builtin, DomainErrorsFail)
{
    const std::vector<std::pair<std::string_view, std::vector<double>>> cases = {
        {"SQR", {-1}},       {"LOG", {0}},          {"LOG", {-2}},       {"STD", {5}},
        {"LNGAM", {0}},      {"GAM", {0}},          {"D_N", {1, 0, 0}},  {"C_N", {1, 0, 0}},
        {"C_X2", {1, 0}},    {"D_X2", {1, 0}},      {"D_B", {2, 5, 1.5}},
        {"D_T", {1, 0}},     {"C_T", {1, 0}},       {"C_F", {1, 2, 0}},  {"D_F", {1, 2, 0}},
    };
    for (const auto& [name, args] : cases) EXPECT_TRUE(Call(name, args).Failed()) << name;
}

}  // namespace
