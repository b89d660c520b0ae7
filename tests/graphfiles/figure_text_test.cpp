/*
 * Checks the text a figure plan turns into: the graph-file commands and comment lines of the data
 * figure (kind 1), the data-and-model figure (kind 2) and the differences figure (kind 3), and the
 * differences data file, all from the fixture's three points and its line with b = 2, c = 0.
 * Text(kind) plans the figure against the fake message box and sound and writes it on the fixed
 * plotBox, so a test that changes the state must do so before calling it. The plan reads the state
 * as it is at that call.
 */
#include "graphfiles/figure_text.h"

#include <gtest/gtest.h>

#include "fakes/fake_message_box.h"
#include "fakes/fake_sound.h"
#include "figure_fixture.h"
#include "graphfiles/figure_plan.h"

namespace {

class FigureTexts : public ::testing::Test {
protected:
    RunState state = FigureState();
    FakeMessageBox box;
    FakeSound sound;
    // These four numbers come back in the Coordinate Fisiche line as Xcmi=5, Xcmf=25.7, Ycmi=4,
    // Ycmf=17.94, so the text writes them as given, with no rounding or reordering.
    const PlotBox plotBox{5, 25.7f, 4, 17.94f};

    std::string Text(int kind)
    {
        const std::optional<FigurePlan> plan = PlanFigure(state, box, sound, kind);
        EXPECT_TRUE(plan.has_value());
        // A failed plan yields an empty text, so the comparison fails on a readable difference
        // rather than dereferencing an empty optional.
        return plan ? FigureText(state, *plan, plotBox) : "";
    }
};

TEST_F(FigureTexts, DataFigure)
{
    // The logical range Xi=1, Xf=3 spans the three x values, and Yi=2, Yf=7 encloses y from 2.1 -
    // 0.1 up to 6.2 + 0.1.
    EXPECT_EQ(Text(1), "%File Grafico Dati\r\n"
                       "%File Dati: /dati/PROVA.DAT\r\n"
                       "%Coordinate Fisiche\r\n"
                       "\\PARAMETRI(Xcmi=5, Ycmi=4, Xcmf=25.7, Ycmf=17.94)\r\n"
                       "%Coordinate Logiche\r\n"
                       "\\PARAMETRI(Xi=1, Yi=2, Xf=3, Yf=7)\r\n"
                       "%Scala le Coordinate Fisiche in Coordinate Logiche\r\n"
                       "\\XSCALA(Xcmi, Xcmf, Xi, Xf)\r\n"
                       "\\YSCALA(Ycmi, Ycmf, Yi, Yf)\r\n"
                       "%Divisioni degli Assi\r\n"
                       "\\PARAMETRI(nDivX=4, nDivY=5)\r\n"
                       "%Disegna gli Assi\r\n"
                       "\\XASSE(Xi, Xf, Yi, nDivX, 3, 1,x (cm))\r\n"
                       "\\XASSE(Xi, Xf, Yf, nDivX, -3, 0)\r\n"
                       "\\YASSE(Yi, Yf, Xi, nDivY, 3, 1,t (s))\r\n"
                       "\\YASSE(Yi, Yf, Xf, nDivY, -3, 0)\r\n"
                       "%Limita l'Area del Disegno\r\n"
                       "\\AREA(Xi, Yi, Xf, Yf)\r\n"
                       "%Seleziona il Simbolo\r\n"
                       "\\TIPO_SIMBOLO(1.5,5)\r\n"
                       "%Disegna i Dati\r\n"
                       "\\Dati(/dati/PROVA.DAT)\r\n");
}

TEST_F(FigureTexts, DataAndModelFigureNamesTheModelAndItsParameters)
{
    const std::string text = Text(2);
    // The header comment writes each parameter with four mantissa digits, b = 2 as 0.2000E+01. The
    // PARAMETRI line below gives the same values with seven.
    const std::string header = "%File Grafico Dati e Funzione\r\n"
                               "%File Dati: /dati/PROVA.DAT\r\n"
                               "%Funzione : " + state.Mod.FunText + "\r\n"
                               "%Parametri: \r\n"
                               "%          b = 0.2000E+01\r\n"
                               "%          c = 0.0000E+00\r\n"
                               "%Coordinate Fisiche\r\n";
    EXPECT_EQ(text.substr(0, header.size()), header);
    // The model is drawn after the AREA clip. Its parameters are restated as graph-file parameters
    // just before FUNZIONE, so the formula b*x+c can be evaluated when the file runs.
    const std::string model = "%Limita l'Area del Disegno\r\n"
                              "\\AREA(Xi, Yi, Xf, Yf)\r\n"
                              "%Disegna la Funzione\r\n"
                              "\\PARAMETRI(b = 0.2000000E+01, c = 0.0000000E+00)\r\n"
                              "\\FUNZIONE(b*x+c)\r\n"
                              "%Seleziona il Simbolo\r\n";
    EXPECT_NE(text.find(model), std::string::npos) << text;
}

TEST_F(FigureTexts, HeaderNamesStandRightAlignedInTheirColumn)
{
    MenuState menus;
    OpenModelChoice(state.Mod);
    ShowComposedPreview(state.Cat, state.Mod, 1, 8);  // b x + c in A exp[-Bx] sin(u)
    AcceptComposedFunction(state, menus);
    // Names sit in five-character columns: y and x first, then the parameters b, cc2, A, B of the
    // composed model.
    state.Par.ParNames = "    y    x    b  cc2    A    B";
    state.Par.ParNameMaxLen = 3;
    const std::string header = FigureHeader(state, 3);
    EXPECT_NE(header.find("%            b = "), std::string::npos) << header;
    EXPECT_NE(header.find("%          cc2 = "), std::string::npos) << header;
    // Each parameter begins its own header line, and the capital B is found apart from the
    // lowercase b above it.
    EXPECT_NE(header.find("\r\n%            B = "), std::string::npos) << header;
}

TEST_F(FigureTexts, ModelWithoutParametersWritesItsFormulaOnALineOfItsOwn)
{
    state.Par.NPar = 0;
    const std::string text = Text(2);
    EXPECT_NE(text.find("%Disegna la Funzione\r\n\\FUNZIONE("), std::string::npos) << text;
    // With no parameters there must be no PARAMETRI line at all, not an opening PARAMETRI( running
    // straight into the FUNZIONE command.
    EXPECT_EQ(text.find("\\PARAMETRI(\\FUNZIONE"), std::string::npos);
}

TEST_F(FigureTexts, DifferencesDataText)
{
    const std::optional<FigurePlan> plan = PlanFigure(state, box, sound, 3);
    ASSERT_TRUE(plan);
    // Differences are y minus 2x: 2.1 - 2 = 0.1, 3.9 - 4 = -0.1, 6.2 - 6 = 0.2. The bars 0.1, 0.2,
    // 0.1 follow each one, and a negative value loses its leading zero, as -.1000E+00.
    EXPECT_EQ(DifferencesText(state, *plan), "%File Dati Differenze Dati-Funzione\r\n"
                                             "%File Dati: /dati/PROVA.DAT\r\n"
                                             "%Funzione : " + state.Mod.FunText + "\r\n"
                                             "%Parametri: \r\n"
                                             "%          b = 0.2000E+01\r\n"
                                             "%          c = 0.0000E+00\r\n"
                                             "\r\n"
                                             "x (cm)\r\n"
                                             "t (s)\r\n"
                                             " 3\r\n"
                                             "0.1000E+01 0.1000E+00 0.1000E+00\r\n"
                                             "0.2000E+01 -.1000E+00 0.2000E+00\r\n"
                                             "0.3000E+01 0.2000E+00 0.1000E+00\r\n");
    const std::string text = FigureText(state, *plan, plotBox);
    // The y range reaches -0.1 - 0.2 = -0.3 at the second point and 0.2 + 0.1 = 0.3 at the third.
    EXPECT_NE(text.find("\\PARAMETRI(Xi=1, Yi=-0.3, Xf=3, Yf=0.3)\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\\YASSE(Yi, Yf, Xi, nDivY, 3, 1,t (s) (Mis.-Calc.))\r\n"), std::string::npos);
    // The data command is left commented out, with a placeholder name and an instruction line, so
    // the file draws the points only after the user names the differences file and removes the %.
    EXPECT_TRUE(text.ends_with("%\\DATI(inserire il nome del File Differenze)\r\n%3) e Rimuovere il %\r\n"));
}

TEST_F(FigureTexts, DifferencesOfDataWithXUncertaintiesBeforeAnyFit)
{
    state.Data.DatHasDx = true;
    // Four entries fill slot 0 and points 1 to 3, matching the 1-based arrays.
    state.Data.DatDx.assign(4, 0.05);
    struct Case {
        std::vector<double> effective;
        std::vector<double> want;
    };
    // Bars come from DatDyEff only when it holds a nonzero value. An all-zero or empty DatDyEff
    // falls back to DatDy, here 0.1, 0.2, 0.1.
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0.1, 0.2, 0.1}},          // no fit yet: DatDy
        {{0, 0.3, 0.4, 0.5}, {0, 0.3, 0.4, 0.5}},    // left by the last fit
        {{}, {0, 0.1, 0.2, 0.1}},                     // never sized
    };
    for (const Case& c : cases) {
        state.Data.DatDyEff = c.effective;
        const std::optional<FigurePlan> plan = PlanFigure(state, box, sound, 3);
        ASSERT_TRUE(plan);
        for (int i = 1; i <= 3; ++i)
            EXPECT_DOUBLE_EQ(plan->E[i], c.want[i]) << i;
        // The y range comes from DatDy, whatever the bars.
        EXPECT_DOUBLE_EQ(plan->Yf, 0.3);
    }
}

}  // namespace
