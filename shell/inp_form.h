#pragma once
// What the tabular input form does, without its window: the texts of the
// value fields, the row being edited and the editor's text, the validation
// of a row by its kind when the user leaves it, the wrap-around navigation,
// and the two ways out. The window (shell/qt/inp_frm.h) hands every key,
// click and typed text to this class and shows what it holds afterwards.
//
// A row is left only when it passes: "#Number" rows must read as a number
// (the field then shows it as FmtNumShort writes it), "#Function" rows must
// compile with the formula prefix of their kind; every other kind passes.
// A row that fails sounds three beeps and keeps the editor with the user's
// text; since most desktops play no bell, the refusal also shows until the
// row passes: the row's field and the editor take a warning colour, and one
// line says what is wrong. Validation never runs inside itself: a message box that a failing
// formula row opens can hand the window events that would ask for another
// one, and those are ignored.
//
// Entering a row selects the editor's whole text, so that what the user
// types replaces the value instead of running on after it. Tab and
// Shift+Tab move between the rows as Down and Up do. The parked editor is
// not shown: lying over row 1's place with the template's empty text, it
// would hide that row's value.
#include <string>
#include <vector>

#include "platform/drawing_surface.h"
#include "state/inp_desc.h"

struct CmpFormula;
class MessageBox;
class Sound;

enum class InpKey { Enter, Down, Up, Tab, BackTab, Other };

inline constexpr RgbColor InpColWhite = Rgb(255, 255, 255);
inline constexpr RgbColor InpColLight = Rgb(240, 240, 240);
inline constexpr RgbColor InpColField = Rgb(230, 230, 230);
inline constexpr RgbColor InpColRefused = Rgb(255, 200, 200);

// The line shown for a number written with a decimal comma.
inline constexpr const char* kRefusedComma = "Valore NON Valido: il Separatore Decimale e` il Punto";
inline constexpr const char* kRefusedNumber = "Valore NON Valido: NON e` un Numero";

class InpForm {
public:
    // Formula rows compile into cmp; a failing one tells box; beeps go to snd.
    InpForm(InpDesc& desc, CmpFormula& cmp, MessageBox& box, Sound& snd);

    // The form as it opens: each field shows its row's value, the editor
    // lies on row 1 with that text without its blanks.
    void Open();

    const InpDesc& Desc() const { return desc_; }
    int InpRow() const { return inpRow_; }
    bool InpValid() const { return inpValid_; }
    // Field 0 is the template, where the parked editor lies.
    const std::string& FieldText(int i) const { return fields_[static_cast<std::size_t>(i)]; }
    const std::string& EditorText() const { return editor_; }
    // Whether the editor's whole text is selected: from entering a row until
    // the user types.
    bool EditorSelected() const { return editorSelected_; }
    // Whether the editor is shown: not while it is parked.
    bool EditorShown() const { return inpRow_ != 0; }
    RgbColor EditorBack() const;
    // The background of field i: the warning colour while its row is refused.
    RgbColor FieldBack(int i) const { return i != 0 && i == refusedRow_ ? InpColRefused : InpColField; }
    // The row whose value was refused (0: none) and the line saying why;
    // both last until that row passes or the form opens again.
    int RefusedRow() const { return refusedRow_; }
    const std::string& Refusal() const { return refusal_; }
    // What the user has typed into the editor.
    void SetEditorText(std::string text)
    {
        editor_ = std::move(text);
        editorSelected_ = false;
    }

    // Validates the row being edited and, when it passes, moves the editor
    // to row r (0 parks it). Returns whether the row passed.
    bool SelRow(int r);

    // Enter, Down and Tab go to the next row, Up and Shift+Tab (BackTab) to
    // the previous one, wrapping between row 1 and the last row.
    void txtGet_KeyDown(InpKey key);
    // A click on the value field of row i: the editor moves there if the row it leaves passes.
    void lblVal_Click(int i);
    // The focus moved from the editor to another control of the form: the
    // row is validated and the editor parked. Returns whether the editor must
    // take the focus back (the row failed).
    bool txtGet_LostFocus();
    // "&Esegui": validates the row; when it passes the values are copied
    // into the descriptor and the form is accepted. Returns whether the form
    // closes.
    bool cmdEse_Click();
    // "&Rinuncia", also closing through the frame or with Escape: the
    // descriptor keeps the values it had, nothing is validated.
    void CmdRin_Click();

    bool Accepted() const { return accepted_; }
    // Whether a formula row was compiled into the shared formula since the
    // form opened: whoever shows the form then restores the current model.
    bool CompiledFormula() const { return compiledFormula_; }

private:
    bool ValidateRow();
    bool ValidateNumber();
    bool ValidateFunction(const std::string& prefix);
    void Refuse(std::string why);

    InpDesc& desc_;
    CmpFormula& cmp_;
    MessageBox& box_;
    Sound& snd_;
    std::vector<std::string> fields_;
    std::string editor_;
    RgbColor editorBack_ = InpColLight;
    int inpRow_ = 0;
    int refusedRow_ = 0;
    std::string refusal_;
    bool inpValid_ = true;
    bool editorSelected_ = false;
    bool validating_ = false;
    bool accepted_ = false;
    bool compiledFormula_ = false;
};
