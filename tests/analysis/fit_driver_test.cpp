/*
 * Tests the fit driver and the fit command on small reference data sets, using a fake message box
 * and an output window that records the text drawn on it. Each test builds its RunState by hand:
 * LoadData fills the 1-based data arrays, SetParameters lays out parameters as the parameter input
 * does, and LineFit joins them into a straight-line fit that starts from 1 and 1. FitDriver then
 * runs on that state, in some tests with a model evaluator of the test's own that injects
 * failures. The tests check the stored values and errors, the messages shown, and how often the
 * output window was shown.
 */
#include "analysis/fit_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/fit_command.h"
#include "fakes/drawing_output_window.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_message_box.h"
#include "reference_fits.h"
#include "state/err_flag.h"
#include "state/run_state.h"

namespace {

// The line b x + c (parameters 1 and 2) as a model of the test's own, so
// that failures can be put where a test needs them: ErrFlag 0, or -1 when
// the value is not finite.
double LineModel(RunState& s, double x)
{
    const double v = s.Par.ParVal[1] * x + s.Par.ParVal[2];
    // ErrFlag is set on every call, back to kErrOk as well, so a failure from an earlier
    // evaluation does not carry over to this one.
    s.ErrFlag = std::isfinite(v) ? kErrOk : kErrFail;
    return v;
}

// The data arrays are 1-based, so reference point k goes to index k + 1 and index 0 is left
// unused. An empty dx gives zero x uncertainties and leaves DatHasDx false.
void LoadData(RunState& s, const ReferenceData& d, const std::vector<double>& dx = {})
{
    const int n = static_cast<int>(d.X.size());
    ResizeDataArrays(s.Data, n);
    s.Data.NDat = n;
    for (int i = 1; i <= n; ++i) {
        s.Data.DatX[i] = d.X[i - 1];
        s.Data.DatY[i] = d.Y[i - 1];
        s.Data.DatDy[i] = d.Dy[i - 1];
        s.Data.DatDx[i] = dx.empty() ? 0 : dx[i - 1];
    }
    s.Data.DatHasDx = !dx.empty();
    s.DatOk = true;
}

// Parameters as the parameter input leaves them: values, free flags, the
// free ones first in ParMap and the fixed ones from its end.
void SetParameters(RunState& s, const std::string& names, const std::vector<double>& values,
                   const std::vector<bool>& free)
{
    ParSet& p = s.Par;
    // The names follow the y and x entries in fields of five characters each, and callers pass
    // their own names in the same layout.
    p.ParNames = "    y    x" + names;
    p.NPar = static_cast<int>(values.size());
    // ParVal and ParErr get one slot per parameter plus the unused slot 0; ParMap, FitPar and
    // FitStep get one slot more than that.
    p.ParVal.assign(values.size() + 1, 0.0);
    p.ParErr.assign(values.size() + 1, 0.0);
    p.ParMap.assign(values.size() + 2, 0);
    p.FitPar.assign(values.size() + 2, 0.0);
    p.FitStep.assign(values.size() + 2, 0.0);
    int f = 0, c = 0;
    for (int i = 1; i <= p.NPar; ++i) {
        p.ParVal[i] = values[i - 1];
        if (free[i - 1]) {
            ++f;
            p.ParErr[i] = 1;
            p.FitPar[f] = values[i - 1];
            // The start step is 1% of the value, or 0.01 when the value is 0; for example, a start
            // value of 5 gives a step of 0.05.
            p.FitStep[f] = values[i - 1] == 0 ? 0.01 : std::fabs(values[i - 1]) / 100;
            p.ParMap[f] = i;
        } else {
            // Fixed parameters fill ParMap from position NPar downward. With b free, c fixed and A
            // free, ParMap[1..3] becomes 1, 3, 2.
            p.ParMap[p.NPar - c] = i;
            ++c;
        }
    }
    p.NFree = f;
    p.ParFree = f > 0;
    p.ParGiven = true;
    s.Mod.FunDefined = true;
}

// The model g = "bx+c", f = "u" with its start values.
RunState LineFit(const std::vector<double>& dx = {})
{
    RunState s;
    // The model choice is set directly, together with FunText, without going through the menus.
    s.Mod.SelG = 2;
    s.Mod.SelF = 1;
    s.Mod.FunText = "y = bx+c";
    LoadData(s, LineData(), dx);
    SetParameters(s, "    b    c", {1, 1}, {true, true});
    return s;
}

struct Windows {
    FakeMessageBox box;
    DrawingOutputWindow out;
};

// Row and column become coordinates through a hard-coded 120 by 240 cell, so it matches only in
// tests that set Grid to {120, 240}. When several texts share a cell, the one drawn last is
// returned.
std::string TextAt(const RecordingSurface& s, int row, int col)
{
    std::string found;
    for (const RecordedText& t : s.Texts())
        if (t.X == (col - 1) * 120.0 && t.Y == (row - 1) * 240.0)
            found = t.Text;
    return found;
}

TEST(FitDriver, StoresTheFittedValuesAndErrorsWithTheVerdict)
{
    RunState s = LineFit();
    s.Grid = {120, 240};
    Windows run;
    FitDriver(s, run.box, run.out, nullptr);
    EXPECT_EQ(s.ErrFlag, kErrOk);
    EXPECT_TRUE(run.box.Plain.empty());
    ASSERT_EQ(run.out.Calls.size(), 1u);
    // The tolerances scale with the reference errors: a value must lie within 5% of its standard
    // error, and an error within 1% of itself.
    EXPECT_NEAR(s.Par.ParVal[1], 2.0336055, 0.05 * 0.0550482);
    EXPECT_NEAR(s.Par.ParVal[2], 0.8323200, 0.05 * 0.3415650);
    EXPECT_NEAR(s.Par.ParErr[1], 0.0550482, 0.01 * 0.0550482);
    EXPECT_NEAR(s.Par.ParErr[2], 0.3415650, 0.01 * 0.3415650);
    // The fitted values are copied into FitPar as well as into ParVal.
    EXPECT_EQ(s.Par.FitPar[1], s.Par.ParVal[1]);
    EXPECT_EQ(s.Par.FitPar[2], s.Par.ParVal[2]);
    EXPECT_EQ(TextAt(run.out.surface, 12, 38), "   -89");
    EXPECT_EQ(TextAt(run.out.surface, 6, 38), " 97.1847");
    EXPECT_EQ(TextAt(run.out.surface, 5, 38), "0.2829E+00");
    EXPECT_EQ(TextAt(run.out.surface, 5, 8), "Completata");
}

TEST(FitDriver, FixedParametersKeepTheirValuesAndErrorEntries)
{
    RunState s;
    s.Grid = {120, 240};
    s.Mod.SelG = 2;
    s.Mod.SelF = 7;
    s.Mod.FunText = "y = A exp(bx+c)";
    LoadData(s, DecayData());
    SetParameters(s, "    b    c    A", {-1, 0, 5}, {true, false, true});
    Windows run;
    FitDriver(s, run.box, run.out, nullptr);
    EXPECT_EQ(s.ErrFlag, kErrOk);
    EXPECT_NEAR(s.Par.ParVal[1], -0.3958894, 0.05 * 0.011839);
    EXPECT_NEAR(s.Par.ParVal[3], 10.13772, 0.05 * 0.345851);
    EXPECT_NEAR(s.Par.ParErr[1], 0.011839, 0.01 * 0.011839);
    EXPECT_NEAR(s.Par.ParErr[3], 0.345851, 0.01 * 0.345851);
    // c is fixed, so its value stays at 0, and so does its error entry, because SetParameters
    // gives error 1 only to free parameters.
    EXPECT_EQ(s.Par.ParVal[2], 0);
    EXPECT_EQ(s.Par.ParErr[2], 0);
    EXPECT_EQ(TextAt(run.out.surface, 12, 38), "   -77");
    EXPECT_EQ(TextAt(run.out.surface, 6, 38), "  8.2545");
    EXPECT_EQ(TextAt(run.out.surface, 5, 38), "0.1558E+01");
    EXPECT_EQ(TextAt(run.out.surface, 13, 3), "  c");
}

TEST(FitDriver, XUncertaintiesGiveASecondPassWithEffectiveUncertainties)
{
    const std::vector<double> dx{0.1, 0.2, 0.1, 0.3, 0.1, 0.2, 0.1, 0.1, 0.4, 0.1};
    RunState first = LineFit();
    Windows firstRun;
    FitDriver(first, firstRun.box, firstRun.out, nullptr);
    // A fit of the same data without dx gives the slope used below to compute the expected
    // effective uncertainties.
    const double slope = first.Par.ParVal[1];

    RunState s = LineFit(dx);
    s.Grid = {120, 240};
    Windows run;
    FitDriver(s, run.box, run.out, nullptr);
    EXPECT_EQ(s.ErrFlag, kErrOk);
    EXPECT_TRUE(run.box.Plain.empty());
    ASSERT_EQ(run.out.Calls.size(), 2u);
    EXPECT_TRUE(s.Data.DatHasDx);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(s.Data.DatDy[i], 0.5) << i;
        // The expected value is sqrt((b dx)^2 + dy^2). For example, b ≈ 2.034 and dx = 0.1 give
        // sqrt(0.0414 + 0.25) ≈ 0.540.
        EXPECT_NEAR(s.Data.DatDyEff[i], std::sqrt(std::pow(slope * dx[i - 1], 2) + 0.25), 1e-12) << i;
    }
    EXPECT_EQ(TextAt(run.out.surface, 5, 8), "Completata");
    EXPECT_TRUE(run.out.Calls[0].Held && run.out.Calls[1].Held) << "both passes hold the window";
    // By the end of the run the hold count is back to 0.
    EXPECT_EQ(run.out.Holds, 0);
    // The second pass weighs with the effective uncertainties: its error of
    // b is larger than the first pass's.
    EXPECT_GT(s.Par.ParErr[1], first.Par.ParErr[1]);
}

TEST(FitDriver, NoSecondPassWithoutASlope)
{
    struct Case {
        const char* name;
        std::vector<double> x;
        ModelEvaluator model;
        const char* message;
    };
    const std::vector<double> sameX(10, 3.0);
    // Fails away from the data points only, where the slope is taken.
    ModelEvaluator holes = [](RunState& s, double x) {
        const double v = LineModel(s, x);
        if (x != std::floor(x))
            s.ErrFlag = kErrFail;
        return v;
    };
    const Case cases[] = {
        {"all x equal", sameX, LineModel, "Valori di x Tutti Uguali:"},
        {"model fails beside the points", {}, holes, "Pendenza NON Calcolabile nel Punto 1:"},
    };
    for (const Case& c : cases) {
        // Every case has x uncertainties of 0.2, so a second pass would follow the first one. The
        // all-x-equal case also fixes b at 0 and leaves only c free.
        RunState s = LineFit(std::vector<double>(10, 0.2));
        if (!c.x.empty()) {
            for (int i = 1; i <= 10; ++i)
                s.Data.DatX[i] = c.x[i - 1];
            SetParameters(s, "    b    c", {0, 1}, {false, true});
        }
        // Saved so the test can show that a refused second pass leaves the effective uncertainties
        // as they were.
        const std::vector<double> dyEff = s.Data.DatDyEff;
        Windows run;
        FitDriver(s, run.box, run.out, nullptr, c.model);
        ASSERT_EQ(run.box.Plain.size(), 1u) << c.name;
        // rfind(message, 0) == 0 checks only that the text starts with the expected prefix, since
        // the text after it may vary.
        EXPECT_EQ(run.box.Plain[0].Text.rfind(c.message, 0), 0u) << c.name << ": " << run.box.Plain[0].Text;
        EXPECT_EQ(run.out.Calls.size(), 1u) << c.name;
        EXPECT_EQ(s.Data.DatDyEff, dyEff) << c.name;
        // The refusal of the second pass shows only as a message: ErrFlag stays kErrOk.
        EXPECT_EQ(s.ErrFlag, kErrOk) << c.name;
    }
}

TEST(FitDriver, AnAbandonedFitKeepsTheBestPointAndSaysWhy)
{
    RunState s = LineFit(std::vector<double>(10, 0.2));
    // Counts evaluations over the whole fit. From the 61st evaluation on, every one fails, so the
    // fit is abandoned part of the way through.
    int calls = 0;
    ModelEvaluator failing = [&calls](RunState& st, double x) {
        const double v = LineModel(st, x);
        if (++calls > 60)
            st.ErrFlag = kErrFail;
        return v;
    };
    Windows run;
    FitDriver(s, run.box, run.out, nullptr, failing);
    EXPECT_EQ(s.ErrFlag, kErrFail);
    ASSERT_EQ(run.box.Plain.size(), 1u);
    EXPECT_EQ(run.box.Plain[0].Title, "ERRORE !");
    EXPECT_NE(run.box.Plain[0].Text.find("INTERROTTO"), std::string::npos);
    EXPECT_EQ(run.out.Calls.size(), 1u);  // no second pass
    EXPECT_EQ(run.out.Holds, 0) << "released after the message";
    EXPECT_EQ(s.Par.ParVal[1], s.Par.FitPar[1]);
    EXPECT_EQ(s.Par.ParVal[2], s.Par.FitPar[2]);
    // The point kept is one the fit evaluated completely: no worse than the start.
    double start = 0, kept = 0;
    for (int i = 1; i <= 10; ++i) {
        // The chi-square at the start values b = 1 and c = 1, with dy = 0.5, is compared with the
        // chi-square at the point that was kept.
        start += std::pow((1 * s.Data.DatX[i] + 1 - s.Data.DatY[i]) / 0.5, 2);
        kept += std::pow((s.Par.ParVal[1] * s.Data.DatX[i] + s.Par.ParVal[2] - s.Data.DatY[i]) / 0.5, 2);
    }
    EXPECT_LT(kept, start);
    EXPECT_EQ(s.Par.ParErr[1], 1);  // errors only come from a completed fit
}

TEST(FitDriver, AStepThatChangesNothingNamesTheFreeParameter)
{
    RunState s = LineFit();
    // a is fixed at 7, so b and c are free parameters 1 and 2, and c is the one the message names
    // as E( 2).
    SetParameters(s, "    a    b    c", {7, 1, 0}, {false, true, true});
    s.Par.FitStep[2] = 1e-9;  // c starts at 0: the guard makes its step 0
    // This model reads ParVal[2] and ParVal[3] directly and never uses a.
    ModelEvaluator line = [](RunState& st, double x) {
        const double v = st.Par.ParVal[2] * x + st.Par.ParVal[3];
        st.ErrFlag = kErrOk;
        return v;
    };
    Windows run;
    FitDriver(s, run.box, run.out, nullptr, line);
    ASSERT_EQ(run.box.Plain.size(), 1u);
    EXPECT_EQ(run.box.Plain[0].Text, "E( 2) ECCESSIVAMENTE PICCOLO!   <*> per Continuare");
    EXPECT_EQ(s.ErrFlag, kErrFail);
}

TEST(FitCommand, RefusesWithAMessageWhatItCannotFit)
{
    struct Case {
        const char* name;
        bool model, data, free;
        double dy3;
        int points;
        const char* message;
    };
    const Case cases[] = {
        {"nothing", false, false, true, 0.5, 10, "Dati e Funzione NON definiti!  <*> per Continuare"},
        {"no model", false, true, true, 0.5, 10, "Funzione NON Definita!  <*> per Continuare"},
        {"no data", true, false, true, 0.5, 10, "Dati NON Definiti!  <*> per Continuare"},
        {"no free parameters", true, true, false, 0.5, 10, "Parametri NON Definiti!  <*> per Continuare"},
        {"a zero dy", true, true, true, 0, 10, "Errore dy NON Positivo nel Punto 3!  <*> per Continuare"},
        {"a negative dy", true, true, true, -1, 10, "Errore dy NON Positivo nel Punto 3!  <*> per Continuare"},
        {"as many points as free parameters", true, true, true, 0.5, 2,
         "Punti Insufficienti: ne Servono Almeno 3 per 2 Parametri Liberi!  <*> per Continuare"},
    };
    // Each case breaks one precondition of the fit command, and the command must refuse before
    // anything is drawn.
    for (const Case& c : cases) {
        RunState s = LineFit();
        s.Mod.FunDefined = c.model;
        s.DatOk = c.data;
        s.Par.ParFree = c.free;
        // Only DatDy[3] is changed, so a zero or negative value there is reported for point 3.
        s.Data.DatDy[3] = c.dy3;
        // NDat is lowered without resizing the arrays. With 2 points and 2 free parameters, the
        // command asks for at least 3 points, one more than the number of free parameters.
        s.Data.NDat = c.points;
        Windows run;
        FakeMainWindow main(s);
        MenAdaAda_Click(s, run.box, run.out, main);
        ASSERT_EQ(run.box.Plain.size(), 1u) << c.name;
        EXPECT_EQ(run.box.Plain[0].Text, c.message) << c.name;
        EXPECT_EQ(run.box.Plain[0].Title, "ERRORE !") << c.name;
        EXPECT_TRUE(run.out.Calls.empty()) << c.name;
        // ParVal[1] still holds its start value of 1, because a refused fit changes no parameter.
        EXPECT_EQ(s.Par.ParVal[1], 1) << c.name;
    }
}

TEST(FitCommand, FitsWhenEverythingIsThere)
{
    RunState s = LineFit();
    Windows run;
    FakeMainWindow main(s);
    MenAdaAda_Click(s, run.box, run.out, main);
    EXPECT_TRUE(run.box.Plain.empty());
    EXPECT_EQ(run.out.Calls.size(), 1u);
    EXPECT_EQ(s.ErrFlag, kErrOk);
    EXPECT_TRUE(main.Refreshes.empty());  // a fit changes none of the run's flags
}

}  // namespace
