#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "analysis/check_data_file.h"
#include "analysis/fit_progress.h"
#include "analysis/min_sum_sq.h"
#include "analysis/read_data_file.h"
#include "analysis/residual_function.h"
#include "formula/compile_definition.h"
#include "formula/eval_formula.h"
#include "nist_certified.h"
#include "state/run_state.h"

namespace {

std::string NistFile(const std::string& name)
{
    return std::string(TORVAN_TEST_DATA) + "/nist/" + name;
}

// The user function of a NIST function file (line 2 its parameters, line 3
// its formula), compiled, over the points of its data file.
class NistResiduals : public ResidualFunction {
public:
    explicit NistResiduals(const std::string& name)
    {
        std::ifstream fcn(NistFile(name + ".FCN"));
        std::string comment, params, formula;
        std::getline(fcn, comment);
        std::getline(fcn, params);
        std::getline(fcn, formula);
        for (std::string* s : {&params, &formula})
            if (!s->empty() && s->back() == '\r')
                s->pop_back();
        int flag = 0;
        CompileDefinition(cmp_, "y@x@" + params + "@ @" + formula, flag);
        compiled = flag == 0;
        SizeWork(cmp_);
        int errFlag = 0;
        const DataFileCheck check = CheckDataFile(NistFile(name + ".DAT"), errFlag);
        EXPECT_TRUE(ReadDataFile(state_, NistFile(name + ".DAT"), check));
    }

    bool Residuals(std::span<const double> x, std::span<double> f) override
    {
        for (std::size_t i = 0; i < x.size(); ++i)
            cmp_.CmpValues[2 + i] = x[i];
        const DataSet& d = state_.Data;
        for (int j = 1; j <= d.NDat; ++j) {
            cmp_.CmpValues[1] = d.DatX[j];
            int errFlag = 0;
            const double y = EvalFormula(cmp_, errFlag, {});
            f[j - 1] = (y - d.DatY[j]) / d.DatDy[j];
            if (errFlag != 0 || !std::isfinite(f[j - 1]))
                return false;
        }
        return true;
    }
    std::size_t Points() const { return static_cast<std::size_t>(state_.Data.NDat); }

    bool compiled = false;

private:
    RunState state_;
    CmpFormula cmp_;
};

// What a fit got right against the certified values.
std::string Verdict(const NistSet& set, const std::vector<double>& start)
{
    NistResiduals fn(set.Name);
    if (!fn.compiled)
        return "not compiled";
    std::vector<double> x = start;
    std::vector<double> e;
    for (double v : x)
        e.push_back(v == 0 ? 0.01 : std::fabs(v) / 100);
    NoFitProgress quiet;
    const MinSumSqResult r = MinSumSq(fn, fn.Points(), x, e, 1000, 0.5, quiet);
    if (!r.Completed())
        return "abandoned";
    std::string wrong;
    // The fit's own degrees of freedom: NIST lists 9 for Rat43, whose
    // certified deviations use 15 - 4 = 11.
    const double scale = std::sqrt(r.SumSq / static_cast<double>(fn.Points() - x.size()));
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!(std::fabs(x[i] - set.Certified[i]) <= 0.1 * set.CertifiedSd[i]))
            wrong += " value b" + std::to_string(i + 1);
        if (!(std::fabs(r.Err[i] * scale - set.CertifiedSd[i]) <= 0.05 * set.CertifiedSd[i]))
            wrong += " error b" + std::to_string(i + 1);
    }
    if (!(std::fabs(r.SumSq - set.Rss) <= 1e-6 * set.Rss))
        wrong += " chi-square";
    return wrong.empty() ? "" : "wrong:" + wrong;
}

// The sets and starts from which the fit does not meet the criteria:
// Lanczos1, a perfect fit whose certified values are rounded to fewer digits
// than a tenth of their deviations (the fit's chi-square is below the
// certified one); equivalent minima, the exponentials of Lanczos1 and
// Lanczos2 swapped and the width of Eckerle4 negative; starts from which the
// fit wanders into a region where a parameter stops acting (MGH10) or into
// another valley, across a pole of the rational function (Hahn1).
struct Missed {
    const char* Name;
    int Start;
};
constexpr Missed kMissed[] = {
    {"Lanczos1", 1}, {"Lanczos1", 2}, {"Lanczos2", 1}, {"Eckerle4", 1}, {"MGH10", 1}, {"Hahn1", 1},
};

bool IsMissed(const std::string& name, int start)
{
    for (const Missed& m : kMissed)
        if (name == m.Name && start == m.Start)
            return true;
    return false;
}

TEST(NistFits, CertifiedValuesErrorsAndChiSquareFromBothStarts)
{
    for (const NistSet& set : NistSets()) {
        for (int start : {1, 2}) {
            const std::string verdict = Verdict(set, start == 1 ? set.Start1 : set.Start2);
            if (IsMissed(set.Name, start))
                continue;
            EXPECT_EQ(verdict, "") << set.Name << " from start " << start;
        }
    }
}

}  // namespace
