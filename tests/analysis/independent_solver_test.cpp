// The fit of the built-in model forms against GSL's Levenberg-Marquardt on
// the same weighted residuals: another minimiser from the same start must
// find the same values, errors and chi-square.
#include <gsl/gsl_blas.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <span>
#include <vector>

#include "analysis/fit_progress.h"
#include "analysis/fit_residuals.h"
#include "analysis/min_sum_sq.h"
#include "analysis/model_evaluator.h"
#include "model_fixture.h"
#include "state/data_set.h"

namespace {

// What GSL reached: values and errors in the order of the start vector, the sum of squared
// residuals, and whether the driver returned success.
struct ReferenceFit {
    std::vector<double> Values;
    std::vector<double> Errors;
    double ChiSquare = 0;
    bool Converged = false;
};

// Adapter for GSL's residual callback: data carries the ResidualFunction, p is read as a
// contiguous span, and a strided p, which the span would misread, or a failing residual evaluation
// is reported to GSL as GSL_EDOM.
int GslResiduals(const gsl_vector* p, void* data, gsl_vector* f)
{
    auto& residuals = *static_cast<ResidualFunction*>(data);
    const std::span<const double> x(p->data, p->size);
    std::vector<double> out(f->size);
    if (p->stride != 1 || !residuals.Residuals(x, out))
        return GSL_EDOM;
    for (std::size_t j = 0; j < out.size(); ++j)
        gsl_vector_set(f, j, out[j]);
    return GSL_SUCCESS;
}

// GSL's trust-region Levenberg-Marquardt with tight tolerances, its Jacobian
// by finite differences, the errors from (J'J)^-1 unscaled.
ReferenceFit GslFit(ResidualFunction& residuals, std::size_t m, const std::vector<double>& start)
{
    const std::size_t n = start.size();
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = GslResiduals;
    fdf.n = m;
    fdf.p = n;
    fdf.params = &residuals;
    // Apart from the defaults, only the trust-region subproblem and the difference type are set:
    // Levenberg-Marquardt steps and central differences.
    gsl_multifit_nlinear_parameters params = gsl_multifit_nlinear_default_parameters();
    params.trs = gsl_multifit_nlinear_trs_lm;
    params.fdtype = GSL_MULTIFIT_NLINEAR_CTRDIFF;
    gsl_multifit_nlinear_workspace* w = gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &params, m, n);
    gsl_vector* x0 = gsl_vector_alloc(n);
    for (std::size_t i = 0; i < n; ++i)
        gsl_vector_set(x0, i, start[i]);
    ReferenceFit fit;
    // If initialisation fails, the fit comes back empty and not converged, and the test stops on
    // that before reading any value.
    if (gsl_multifit_nlinear_init(x0, &fdf, w) == GSL_SUCCESS) {
        int info = 0;
        // At most 1000 iterations, with step, gradient and cost tolerances of 1e-14, 1e-14 and
        // 1e-15, and no callback.
        fit.Converged = gsl_multifit_nlinear_driver(1000, 1e-14, 1e-14, 1e-15, nullptr, nullptr, &info, w) ==
                        GSL_SUCCESS;
        const gsl_vector* best = gsl_multifit_nlinear_position(w);
        gsl_matrix* covar = gsl_matrix_alloc(n, n);
        gsl_multifit_nlinear_covar(gsl_multifit_nlinear_jac(w), 0.0, covar);
        for (std::size_t i = 0; i < n; ++i) {
            fit.Values.push_back(gsl_vector_get(best, i));
            fit.Errors.push_back(std::sqrt(gsl_matrix_get(covar, i, i)));
        }
        // The residual vector's dot product with itself gives the sum of squares that MinSumSq's
        // SumSq is compared with.
        gsl_blas_ddot(gsl_multifit_nlinear_residual(w), gsl_multifit_nlinear_residual(w), &fit.ChiSquare);
        gsl_matrix_free(covar);
    }
    gsl_vector_free(x0);
    gsl_multifit_nlinear_free(w);
    return fit;
}

struct FormCase {
    // SelG and SelF choose the model in the form ChooseModel takes them.
    int SelG;
    int SelF;
    std::vector<double> True;  // the parameters in the model's order
    double XFrom;
    double XTo;
    double Noise;  // relative, on top of an absolute 0.01
};

// Data of the model at its true values with normal noise (fixed seed), all
// parameters free, steps a hundredth of the start values.
struct FormFit {
    explicit FormFit(const FormCase& c)
    {
        ChooseModel(state, menus, c.SelG, c.SelF);
        const std::size_t n = c.True.size();
        ParSet& par = state.Par;
        // ParVal is used from index 1 with slot 0 unused and holds the true values, so the data
        // below are drawn from the model at them.
        par.ParVal.assign(n + 1, 0.0);
        for (std::size_t i = 0; i < n; ++i)
            par.ParVal[i + 1] = c.True[i];
        // ParMap[i] = i for 1 to n; slots 0 and n + 1 stay 0.
        par.ParMap.assign(n + 2, 0);
        for (std::size_t i = 1; i <= n; ++i)
            par.ParMap[i] = static_cast<int>(i);
        constexpr int kPoints = 60;
        ResizeDataArrays(state.Data, kPoints);
        state.Data.NDat = kPoints;
        std::mt19937 random(2718);
        std::normal_distribution<double> noise(0, 1);
        // Sixty points spread evenly from XFrom at j = 1 to XTo at j = 60; each error is 0.01 plus
        // Noise times |y|, e.g. 0.21 at y = 10 with Noise 0.02, and each datum is y shifted by
        // that error times a standard normal draw.
        for (int j = 1; j <= kPoints; ++j) {
            const double x = c.XFrom + (c.XTo - c.XFrom) * (j - 1) / (kPoints - 1);
            const double y = EvalCurrentModel(state, x);
            const double dy = 0.01 + c.Noise * std::fabs(y);
            state.Data.DatX[j] = x;
            state.Data.DatY[j] = y + dy * noise(random);
            state.Data.DatDy[j] = dy;
        }
        // Even indices start 8 % high and odd ones 7 % low, e.g. the resonance {324, 3, 0.3}
        // starts at {349.92, 2.79, 0.324}.
        for (std::size_t i = 0; i < n; ++i)
            start.push_back(c.True[i] * (i % 2 == 0 ? 1.08 : 0.93));
    }
    RunState state = StartedState();
    MenuState menus;
    std::vector<double> start;
};

TEST(IndependentSolver, BuiltInFormsFitAsGslFitsThem)
{
    const FormCase cases[] = {
        {5, 1, {324, 3, 0.3}, 1, 5, 0.02},           // resonance
        {2, 9, {2, 0.5, 5, 0.3}, 0, 10, 0.02},       // damped oscillation
        {4, 3, {5, 2, 10}, 0, 10, 0.02},             // Lorentzian peak
        {3, 1, {0.5, -2, 1}, -3, 3, 0.02},           // parabola
        {2, 6, {2, 1, 3}, 0.5, 10, 0.02},            // A ln|bx + c|
        {2, 8, {1.3, 0.4, 2}, 0, 10, 0.02},          // A sin(bx + c)
        {2, 3, {0.5, 2}, 0, 10, 0.02},               // 1 / (bx + c)
        {4, 4, {3, 1, 2}, 0, 8, 0.02},               // sqrt|((x - a)^2 + b) / c|
        {2, 5, {0.5, 2, 1}, 0, 10, 0.02},            // (x + A) / (bx + c)
    };
    for (const FormCase& c : cases) {
        FormFit form(c);
        const std::size_t m = static_cast<std::size_t>(form.state.Data.NDat);
        // Both minimisers work on this same residual object, weighted by DatDy.
        FitResiduals residuals(form.state, EvalCurrentModel, form.state.Data.DatDy);
        const ReferenceFit gsl = GslFit(residuals, m, form.start);
        ASSERT_TRUE(gsl.Converged) << c.SelG << "," << c.SelF;

        std::vector<double> x = form.start;
        std::vector<double> e;
        for (double v : x)
            e.push_back(std::fabs(v) / 100);
        NoFitProgress quiet;
        // x is overwritten with MinSumSq's minimum, which the comparisons below read.
        const MinSumSqResult r = MinSumSq(residuals, m, x, e, 1000, 0.5, quiet);
        ASSERT_TRUE(r.Completed()) << c.SelG << "," << c.SelF;
        EXPECT_TRUE(r.Reliable) << c.SelG << "," << c.SelF;
        // Values must agree within 5 % of GSL's error, errors within 1 % of each other, and the
        // sum of squares within a millionth of GSL's.
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(x[i], gsl.Values[i], 0.05 * gsl.Errors[i]) << c.SelG << "," << c.SelF << " parameter " << i;
            EXPECT_NEAR(r.Err[i], gsl.Errors[i], 0.01 * gsl.Errors[i]) << c.SelG << "," << c.SelF << " error " << i;
        }
        EXPECT_NEAR(r.SumSq, gsl.ChiSquare, 1e-6 * gsl.ChiSquare) << c.SelG << "," << c.SelF;
    }
}

}  // namespace
