/*
 * Tests the data transformation. FillTransformForm builds a form with legend rows and one formula
 * row per column, and TransformData evaluates the x, y and dy formulas over the old points. The
 * columns are replaced only when every point can be computed. The Transformation fixture holds
 * three points with known values, so each case can compare the new columns, the x legend and any
 * message. The last test runs the menu command through a fake form to show that the chosen model
 * comes back whether the form is accepted or refused.
 */
#include "analysis/transform_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/eval_model.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_services.h"
#include "model_fixture.h"

namespace {

// Three points (1, 2, 0.5), (2, -4, 0.5), (4, 8, 2) without x uncertainties.
struct Transformation {
    Transformation()
    {
        // The arrays get NDat+1 slots; index 0 is unused and set to 0 below.
        ResizeDataArrays(state.Data, 3);
        state.Data.NDat = 3;
        state.Data.DatX = {0, 1, 2, 4};
        state.Data.DatY = {0, 2, -4, 8};
        state.Data.DatDy = {0, 0.5, 0.5, 2};
        state.Data.DatLegX = "t";
        state.Data.DatLegY = "s";
        state.DatOk = true;
        state.DatFile = "/dati/prova.DAT";
    }
    // Fills the form and answers it with the texts of rows x, y, dy.
    bool Run(const std::string& x, const std::string& y, const std::string& dy)
    {
        // Row 1 is the x legend, which takes effect only on success; rows 3 to 5 hold the x, y and
        // dy formulas.
        FillTransformForm(state.Inp, state.Data, state.DatFile);
        state.Inp.Rows[1].InpVal = "tempo";
        state.Inp.Rows[3].InpVal = x;
        state.Inp.Rows[4].InpVal = y;
        state.Inp.Rows[5].InpVal = dy;
        return TransformData(state, fakes.Box);
    }
    RunState state = StartedState();
    FakeServices fakes;
};

TEST(TransformData, ColumnsByNameOrFormulaOverTheOldPoints)
{
    const struct {
        std::string X, Y, Dy;
        bool Done;
        std::vector<double> NewX, NewY, NewDy;
        std::string Message;
    } cases[] = {
        {"x", "y", "dy", true, {1, 2, 4}, {2, -4, 8}, {0.5, 0.5, 2}, ""},
        {" 2*x ", "y", " dy", true, {2, 4, 8}, {2, -4, 8}, {0.5, 0.5, 2}, ""},
        // y/dy sees the old y although the y row changes y too
        {"x", "y*10", "y/dy", true, {1, 2, 4}, {20, -40, 80}, {4, -8, 4}, ""},
        {"y", "x", "dy", true, {2, -4, 8}, {1, 2, 4}, {0.5, 0.5, 2}, ""},
        {"x", "y", "dx", false, {1, 2, 4}, {2, -4, 8}, {0.5, 0.5, 2},
         "Errore nella Definizione di dy  <*> per Continuare"},
        {"x+", "y", "dy", false, {1, 2, 4}, {2, -4, 8}, {0.5, 0.5, 2},
         "Errore nella Definizione di  x  <*> per Continuare"},
        // the logarithm of y = -4 at point 2, 1/(x-4) at point 3
        {"x", "LOG(y)", "1/(x-4)", false, {1, 2, 4}, {2, -4, 8}, {0.5, 0.5, 2},
         "Trasformazione NON Eseguita: Valori NON Calcolabili in 2 Punti, il Primo e` il Punto 2. Dati NON "
         "Modificati."},
    };
    for (const auto& c : cases) {
        Transformation t;
        EXPECT_EQ(t.Run(c.X, c.Y, c.Dy), c.Done) << c.X << " " << c.Y << " " << c.Dy;
        const DataSet& d = t.state.Data;
        EXPECT_EQ(std::vector<double>(d.DatX.begin() + 1, d.DatX.end()), c.NewX) << c.X;
        EXPECT_EQ(std::vector<double>(d.DatY.begin() + 1, d.DatY.end()), c.NewY) << c.Y;
        EXPECT_EQ(std::vector<double>(d.DatDy.begin() + 1, d.DatDy.end()), c.NewDy) << c.Dy;
        // The legend row reaches DatLegX only when the transformation is done.
        EXPECT_EQ(d.DatLegX, c.Done ? "tempo" : "t");
        if (c.Message.empty()) {
            EXPECT_TRUE(t.fakes.Box.Plain.empty());
        } else {
            ASSERT_EQ(t.fakes.Box.Plain.size(), 1u);
            EXPECT_EQ(t.fakes.Box.Plain[0].Text, c.Message);
        }
        // The file name and point count stay the same in every case.
        EXPECT_EQ(t.state.DatFile, "/dati/prova.DAT");
        EXPECT_EQ(d.NDat, 3);
    }
}

TEST(TransformData, TheFormHasARowPerColumn)
{
    Transformation t;
    FillTransformForm(t.state.Inp, t.state.Data, t.state.DatFile);
    const InpDesc& inp = t.state.Inp;
    EXPECT_EQ(inp.InpPurpose, InpPurposeCode::TransformData);
    EXPECT_EQ(inp.InpNRow(), 5);
    // The form is 9 rows by 45 columns.
    EXPECT_EQ(inp.InpRows, 9);
    EXPECT_EQ(inp.InpCols, 45);
    EXPECT_EQ(inp.Rows[1].InpVal, "t");
    EXPECT_EQ(inp.Rows[5].InpLbl, "       dy");
    EXPECT_EQ(inp.Rows[5].InpValPos.Row, 8);
    EXPECT_EQ(inp.Rows[5].InpValPos.Width, 33);
    EXPECT_EQ(inp.Rows[3].InpType, "#Function@y@x,y,dx,dy@ @ @");
    // The title shows the file name without its directory.
    EXPECT_EQ(inp.Titles[1].InpTitle, "prova.DAT");

    t.state.Data.DatHasDx = true;
    // With x uncertainties a dx row is added, so the form has 6 rows and row 5 holds dx.
    FillTransformForm(t.state.Inp, t.state.Data, t.state.DatFile);
    EXPECT_EQ(t.state.Inp.InpNRow(), 6);
    EXPECT_EQ(t.state.Inp.Rows[5].InpVal, "dx");
}

TEST(TransformData, TheModelComesBackAfterTheFormEitherWay)
{
    for (const bool accept : {true, false}) {
        Transformation t;
        // A user entry k*SIN(x), chosen from the G list at 6, with k = 2, so the model can be
        // checked after the form.
        AppendUserEntry(t.state.Cat, "onda", "k", "k*SIN(x)");
        MenuState menus;
        ChooseModel(t.state, menus, 6, 1);
        t.state.Par.ParVal = {0, 2};
        FakeMainWindow main(t.state);
        t.fakes.Form.User = [accept](InpForm& f) {
            // Row 3 is the x formula; point 2 has x = 2, y = -4, so x*x*x + y gives 8 - 4 = 4 when
            // accepted.
            f.SelRow(3);
            f.SetEditorText("x*x*x + y");
            if (accept)
                EXPECT_TRUE(f.cmdEse_Click());
            else
                f.CmdRin_Click();
        };
        const ParSet before = t.state.Par;
        MenDatTra_Click(t.state, t.fakes.Services, main);
        EXPECT_EQ(t.state.Data.DatX[2], accept ? 8 - 4 : 2) << accept;
        // The model still evaluates to 2·sin(0.5), so the form left neither the model nor k
        // changed.
        EXPECT_NEAR(EvalModel(t.state, 0.5), 2 * std::sin(0.5), 1e-15) << accept;
        EXPECT_EQ(t.state.Par.ParNames, before.ParNames);
        EXPECT_EQ(t.state.Par.NPar, before.NPar);
        // The main window is refreshed only when the transformation is accepted.
        EXPECT_EQ(main.Refreshes.size(), accept ? 1u : 0u);
    }
}

}  // namespace
