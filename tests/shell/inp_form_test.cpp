#include "shell/inp_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakes/fake_input_form.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_sound.h"
#include "formula/cmp_formula.h"
#include "shell/trim_blanks.h"

namespace {

constexpr const char* kFormulaKind = "#Function@y@x,y,dx,dy@ @ @";

// Three rows: a number, a formula over the data columns, a string.
InpDesc ThreeRows()
{
    InpDesc desc;
    NewInpDesc(desc, InpPurposeCode::None, "TORVAN: Prova", 8, 40);
    AddInpRow(desc, {"a", {2, 2, 3}, "1.5", {2, 6, -18}, "#Number"});
    AddInpRow(desc, {"       dy", {3, 2, 9}, "dy", {3, 12, 20}, kFormulaKind});
    AddInpRow(desc, {"Legenda x", {4, 2, 9}, " tempo ", {4, 12, 20}, "#String"});
    return desc;
}

struct FormFixture : testing::Test {
    InpDesc desc = ThreeRows();
    CmpFormula cmp;
    FakeMessageBox box;
    FakeSound sound;
    InpForm form{desc, cmp, box, sound};

    void SetUp() override { form.Open(); }
    // Types text into the row being edited and leaves it downwards.
    bool Enter(int row, const std::string& text)
    {
        if (form.InpRow() != row)
            form.lblVal_Click(row);
        form.SetEditorText(text);
        const int before = form.InpRow();
        form.txtGet_KeyDown(InpKey::Enter);
        return form.InpRow() != before;
    }
};

TEST_F(FormFixture, OpensOnRowOneWithItsTrimmedTextAndWhiteBackgroundForARightAlignedRow)
{
    EXPECT_EQ(form.InpRow(), 1);
    EXPECT_EQ(form.EditorText(), "1.5");
    EXPECT_EQ(form.EditorBack(), InpColWhite);
    EXPECT_EQ(form.FieldText(3), " tempo ");
    form.txtGet_KeyDown(InpKey::Down);
    EXPECT_EQ(form.EditorBack(), InpColLight);
    EXPECT_EQ(form.EditorText(), "dy");
}

TEST_F(FormFixture, EachKindValidatesItsOwnWay)
{
    struct Case {
        int Row;
        std::string Typed;
        bool Passes;
        std::string Shown;  // the field once the row is left, or the line that says why it was not
    };
    const std::vector<Case> cases = {
        {1, "2.50", true, "2.5"},
        {1, "  -0.25 ", true, "-.25"},
        {1, "1e-3", true, ".001"},
        {1, "1/3", false, kRefusedNumber},
        {1, "abc", false, kRefusedNumber},
        {1, "2,5", false, kRefusedComma},  // the point is the decimal separator, whatever the locale
        {1, " -1,5e3", false, kRefusedComma},
        {1, "1,234.5", false, kRefusedNumber},
        {1, "", false, kRefusedNumber},
        {1, "1e999", false, kRefusedNumber},
        {2, "x*dy+SQR(y)", true, "x*dy+SQR(y)"},
        {2, "x+z", false, "Errore nella Definizione di dy"},
        {3, " any text, 2,5 ", true, " any text, 2,5 "},
    };
    for (const Case& c : cases) {
        form.Open();
        sound.Beeps = 0;
        box.Plain.clear();
        EXPECT_EQ(Enter(c.Row, c.Typed), c.Passes) << c.Typed;
        if (c.Passes) {
            EXPECT_EQ(form.FieldText(c.Row), c.Shown) << c.Typed;
            EXPECT_EQ(sound.Beeps, 0) << c.Typed;
            EXPECT_EQ(form.RefusedRow(), 0) << c.Typed;
            EXPECT_EQ(form.Refusal(), "") << c.Typed;
        } else {
            EXPECT_EQ(form.InpRow(), c.Row) << c.Typed;
            EXPECT_EQ(form.EditorText(), c.Typed) << c.Typed;  // the user's text stays
            EXPECT_EQ(sound.Beeps, 3) << c.Typed;
            EXPECT_EQ(form.RefusedRow(), c.Row) << c.Typed;
            EXPECT_EQ(form.Refusal(), c.Shown) << c.Typed;
            EXPECT_EQ(form.FieldBack(c.Row), InpColRefused) << c.Typed;
            EXPECT_EQ(form.EditorBack(), InpColRefused) << c.Typed;
        }
    }
}

TEST_F(FormFixture, ARefusalShowsUntilTheRowPasses)
{
    EXPECT_FALSE(Enter(1, "2,5"));
    form.SetEditorText("3,5");
    EXPECT_FALSE(form.cmdEse_Click());  // still refused, still shown
    EXPECT_EQ(form.Refusal(), kRefusedComma);
    EXPECT_EQ(form.FieldBack(2), InpColField);

    EXPECT_TRUE(Enter(1, "3.5"));
    EXPECT_EQ(form.RefusedRow(), 0);
    EXPECT_EQ(form.Refusal(), "");
    EXPECT_EQ(form.FieldBack(1), InpColField);
    EXPECT_EQ(form.EditorBack(), InpColLight);

    EXPECT_FALSE(Enter(2, "x+"));
    form.Open();  // a new showing starts clean
    EXPECT_EQ(form.RefusedRow(), 0);
    EXPECT_EQ(form.Refusal(), "");
}

TEST_F(FormFixture, InpValidTellsWhetherTheLastRowLeftPassed)
{
    EXPECT_TRUE(form.InpValid());
    EXPECT_FALSE(Enter(1, "abc"));
    EXPECT_FALSE(form.InpValid());
    EXPECT_TRUE(Enter(1, "2"));
    EXPECT_TRUE(form.InpValid());
    EXPECT_FALSE(Enter(2, "x+"));
    form.Open();
    EXPECT_TRUE(form.InpValid());
}

TEST_F(FormFixture, AFormulaRowCompilesWithItsPrefixAndNamesTheRowWhenItFails)
{
    EXPECT_TRUE(Enter(2, "dx+dy"));  // dx is the third variable of the prefix
    EXPECT_EQ(cmp.CmpLastSlot, 1);
    EXPECT_TRUE(form.CompiledFormula());

    EXPECT_FALSE(Enter(2, "x+"));
    ASSERT_EQ(box.Plain.size(), 1u);
    EXPECT_EQ(box.Plain[0].Text, "Errore nella Definizione di dy");
    EXPECT_EQ(box.Plain[0].Title, "");
}

TEST_F(FormFixture, NavigationWrapsBetweenTheFirstAndTheLastRow)
{
    struct Step {
        InpKey Key;
        int Row;
    };
    const std::vector<Step> steps = {{InpKey::Up, 3},      {InpKey::Down, 1},    {InpKey::Enter, 2},
                                     {InpKey::Enter, 3},   {InpKey::Enter, 1},   {InpKey::Other, 1},
                                     {InpKey::Up, 3},      {InpKey::Tab, 1},     {InpKey::Tab, 2},
                                     {InpKey::BackTab, 1}, {InpKey::BackTab, 3}, {InpKey::BackTab, 2}};
    for (const Step& s : steps) {
        form.txtGet_KeyDown(s.Key);
        EXPECT_EQ(form.InpRow(), s.Row);
    }
    // From the parked editor, Down goes to row 1 and Up to the last row.
    EXPECT_FALSE(form.txtGet_LostFocus());
    EXPECT_EQ(form.InpRow(), 0);
    form.txtGet_KeyDown(InpKey::Up);
    EXPECT_EQ(form.InpRow(), 3);
    form.txtGet_LostFocus();
    form.txtGet_KeyDown(InpKey::Down);
    EXPECT_EQ(form.InpRow(), 1);
}

// After a fit a row shows a long number: typing a new value must replace it,
// not run on into its exponent ("0.300426E+01" and "3" read as 3E+13).
TEST_F(FormFixture, EnteringARowSelectsItsTextSoTypingReplacesTheValue)
{
    desc.Rows[1].InpVal = "0.300426E+01";
    form.Open();
    EXPECT_TRUE(form.EditorSelected());  // the row the form opens on too
    const struct {
        const char* Move;
        std::function<void()> Enter;
        int Row;
    } moves[] = {
        {"Enter", [&] { form.txtGet_KeyDown(InpKey::Enter); }, 2},
        {"Up", [&] { form.txtGet_KeyDown(InpKey::Up); }, 1},
        {"Down", [&] { form.txtGet_KeyDown(InpKey::Down); }, 2},
        {"Tab", [&] { form.txtGet_KeyDown(InpKey::Tab); }, 3},
        {"BackTab", [&] { form.txtGet_KeyDown(InpKey::BackTab); }, 2},
        {"click", [&] { form.lblVal_Click(1); }, 1},
    };
    for (const auto& m : moves) {
        m.Enter();
        ASSERT_EQ(form.InpRow(), m.Row) << m.Move;
        EXPECT_TRUE(form.EditorSelected()) << m.Move;
        EXPECT_EQ(form.EditorText(), TrimBlanks(form.FieldText(m.Row))) << m.Move;
    }
    FakeInputForm::Type(form, "3");
    FakeInputForm::Type(form, "5");  // once typing has begun, keys follow each other
    EXPECT_EQ(form.EditorText(), "35");
    EXPECT_FALSE(form.EditorSelected());
    form.txtGet_KeyDown(InpKey::Down);
    EXPECT_EQ(form.FieldText(1), "35");

    // A refused value stays as typed, to be mended rather than retyped.
    form.lblVal_Click(1);
    FakeInputForm::Type(form, "2,5");
    form.txtGet_KeyDown(InpKey::Down);
    EXPECT_EQ(form.InpRow(), 1);
    EXPECT_EQ(form.EditorText(), "2,5");
    EXPECT_FALSE(form.EditorSelected());
}

// The parked editor lies over row 1's place with the template's empty text:
// shown, it would make row 1's value look erased.
TEST_F(FormFixture, TheParkedEditorIsNotShownAndHidesNoValue)
{
    EXPECT_TRUE(form.EditorShown());
    form.SetEditorText("4");
    EXPECT_FALSE(form.txtGet_LostFocus());
    EXPECT_EQ(form.InpRow(), 0);
    EXPECT_FALSE(form.EditorShown());
    EXPECT_EQ(form.FieldText(1), "4");
    form.lblVal_Click(1);
    EXPECT_TRUE(form.EditorShown());
    EXPECT_EQ(form.EditorText(), "4");
    EXPECT_TRUE(form.EditorSelected());
}

TEST_F(FormFixture, ARowThatFailsCannotBeLeftByKeyClickOrFocus)
{
    form.SetEditorText("abc");
    form.txtGet_KeyDown(InpKey::Up);
    form.lblVal_Click(3);
    EXPECT_TRUE(form.txtGet_LostFocus());  // the editor takes the focus back
    EXPECT_EQ(form.InpRow(), 1);
    EXPECT_EQ(sound.Beeps, 9);
    EXPECT_EQ(form.FieldText(1), "1.5");
}

TEST_F(FormFixture, EseguiCopiesTheFieldsAsShownOnlyWhenTheRowPasses)
{
    form.SetEditorText("2,5");
    EXPECT_FALSE(form.cmdEse_Click());
    EXPECT_FALSE(form.Accepted());
    EXPECT_EQ(desc.Rows[1].InpVal, "1.5");

    form.SetEditorText("2.5");
    EXPECT_TRUE(form.cmdEse_Click());
    EXPECT_TRUE(form.Accepted());
    EXPECT_EQ(desc.Rows[1].InpVal, "2.5");
    EXPECT_EQ(desc.Rows[2].InpVal, "dy");
    EXPECT_EQ(desc.Rows[3].InpVal, " tempo ");  // blanks kept
}

TEST_F(FormFixture, RinunciaValidatesNothingAndKeepsTheValues)
{
    Enter(1, "7");
    form.SetEditorText("not a formula +");
    form.CmdRin_Click();
    EXPECT_FALSE(form.Accepted());
    EXPECT_EQ(sound.Beeps, 0);
    EXPECT_TRUE(box.Plain.empty());
    EXPECT_EQ(desc.Rows[1].InpVal, "1.5");
    EXPECT_EQ(desc.Rows[2].InpVal, "dy");
}

// A failing formula row opens a message box; events that reach the form
// while it is open must not validate again.
TEST_F(FormFixture, ValidationNeverRunsInsideItself)
{
    form.lblVal_Click(2);
    form.SetEditorText("x+");
    int nested = 0;
    box.OnPlain = [&] {
        ++nested;
        EXPECT_FALSE(form.txtGet_LostFocus());
        EXPECT_FALSE(form.SelRow(3));
        EXPECT_FALSE(form.cmdEse_Click());
    };
    form.txtGet_KeyDown(InpKey::Down);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(box.Plain.size(), 1u);
    EXPECT_EQ(sound.Beeps, 3);
    EXPECT_EQ(form.InpRow(), 2);
}

TEST(InpForm, AFormWithoutRowsKeepsItsEditorParked)
{
    InpDesc desc;
    CmpFormula cmp;
    FakeMessageBox box;
    FakeSound sound;
    InpForm form(desc, cmp, box, sound);
    form.Open();
    form.txtGet_KeyDown(InpKey::Down);
    form.lblVal_Click(1);
    EXPECT_EQ(form.InpRow(), 0);
    EXPECT_TRUE(form.cmdEse_Click());
}

}  // namespace
