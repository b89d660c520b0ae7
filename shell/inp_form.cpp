/*
 * Runs the input form's logic: Open copies each row's value into fields_, the editor holds the
 * text of row inpRow_, and every move (key, click, focus loss, "&Esegui") goes through SelRow,
 * which validates the row being left before storing the editor's text and loading the next row's.
 * Values reach the descriptor only in cmdEse_Click; a refusal lives in refusedRow_ and refusal_
 * for the colours and the message line.
 */
#include "shell/inp_form.h"

#include "formula/compile_definition.h"
#include "platform/sound.h"
#include "shell/inp_number.h"
#include "shell/message_box.h"
#include "shell/number_picture.h"
#include "shell/trim_blanks.h"

namespace {

constexpr int kFailBeeps = 3;

// A text that reads as a number once its commas are points was written with
// the decimal comma of the user's locale.
bool IsCommaNumber(std::string text)
{
    // Example: "3,5" becomes "3.5", which reads as a number, so the comma message is shown; "abc"
    // has no comma and gets the plain one.
    if (text.find(',') == std::string::npos)
        return false;
    for (char& c : text)
        if (c == ',')
            c = '.';
    return InpNumber(text).has_value();
}

}  // namespace

InpForm::InpForm(InpDesc& desc, CmpFormula& cmp, MessageBox& box, Sound& snd)
    : desc_(desc), cmp_(cmp), box_(box), snd_(snd)
{
}

void InpForm::Open()
{
    const int n = desc_.InpNRow();
    // Index 0 is the template field, so there are n + 1 entries and rows keep their numbers from
    // 1.
    fields_.assign(static_cast<std::size_t>(n) + 1, std::string());
    for (int i = 1; i <= n; ++i)
        fields_[static_cast<std::size_t>(i)] = desc_.Rows[static_cast<std::size_t>(i)].InpVal;
    accepted_ = false;
    compiledFormula_ = false;
    inpValid_ = true;
    refusedRow_ = 0;
    refusal_.clear();
    // A form without rows has nothing to edit: its editor stays parked.
    inpRow_ = n >= 1 ? 1 : 0;
    editor_ = TrimBlanks(fields_[static_cast<std::size_t>(inpRow_)]);
    editorSelected_ = inpRow_ != 0;
    // A negative width marks a right-aligned field; only then, and only at opening, does the
    // editor start white, since SelRow always sets the light colour.
    const bool negFirst = n >= 1 && desc_.Rows[1].InpValPos.Width < 0;
    editorBack_ = negFirst ? InpColWhite : InpColLight;
}

bool InpForm::SelRow(int r)
{
    // A call made while validating reports failure and changes nothing, so its caller does not
    // move the editor.
    if (validating_)
        return false;
    validating_ = true;
    inpValid_ = ValidateRow();
    validating_ = false;
    // On failure editor_ keeps the user's text and inpRow_ stays, so the user goes on editing the
    // same row.
    if (!inpValid_) {
        for (int i = 0; i < kFailBeeps; ++i)
            snd_.Beep();
        return false;
    }
    refusedRow_ = 0;
    refusal_.clear();
    // The validated text, reformatted for a number row, goes into the field of the row being left.
    fields_[static_cast<std::size_t>(inpRow_)] = editor_;
    inpRow_ = r;
    editor_ = TrimBlanks(fields_[static_cast<std::size_t>(r)]);
    editorSelected_ = r != 0;
    editorBack_ = InpColLight;
    return true;
}

bool InpForm::ValidateRow()
{
    // The type is a kind, optionally followed by '@' and the formula prefix; without '@' the whole
    // type is the kind and the prefix is empty.
    const std::string& type = desc_.Rows[static_cast<std::size_t>(inpRow_)].InpType;
    const auto at = type.find('@');
    const std::string kind = type.substr(0, at);
    if (kind == "#Number")
        return ValidateNumber();
    if (kind == "#Function")
        return ValidateFunction(at == std::string::npos ? std::string() : type.substr(at + 1));
    return true;
}

bool InpForm::ValidateNumber()
{
    const auto value = InpNumber(editor_);
    if (!value) {
        Refuse(IsCommaNumber(editor_) ? kRefusedComma : kRefusedNumber);
        return false;
    }
    editor_ = FmtNumShort(*value);
    return true;
}

// The message names the row by its label, which is what the user sees
// beside the field.
bool InpForm::ValidateFunction(const std::string& prefix)
{
    int flag = 0;
    // Set before compiling, so a row that fails also counts: the shared formula was compiled into
    // either way.
    compiledFormula_ = true;
    CompileDefinition(cmp_, prefix + editor_, flag);
    // A flag still 0 after compiling is taken as success.
    if (flag == 0) {
        SizeWork(cmp_);
        return true;
    }
    const std::string& label = desc_.Rows[static_cast<std::size_t>(inpRow_)].InpLbl;
    const std::string why = "Errore nella Definizione di " + TrimBlanks(label);
    Refuse(why);
    box_.PlainMsg(why, "");
    return false;
}

void InpForm::Refuse(std::string why)
{
    refusedRow_ = inpRow_;
    refusal_ = std::move(why);
}

RgbColor InpForm::EditorBack() const
{
    // The editor takes the warning colour only while it sits on the refused row; a parked editor
    // never does.
    return inpRow_ != 0 && inpRow_ == refusedRow_ ? InpColRefused : editorBack_;
}

void InpForm::txtGet_KeyDown(InpKey key)
{
    const int n = desc_.InpNRow();
    if (n < 1)
        return;
    // Example with n = 4: Down on row 4 goes to row 1, Up on row 1 to row 4; from a parked editor
    // (row 0) Down goes to 1 and Up to 4.
    if (key == InpKey::Enter || key == InpKey::Down || key == InpKey::Tab)
        SelRow(inpRow_ + 1 > n ? 1 : inpRow_ + 1);
    else if (key == InpKey::Up || key == InpKey::BackTab)
        SelRow(inpRow_ - 1 < 1 ? n : inpRow_ - 1);
}

void InpForm::lblVal_Click(int i)
{
    if (i >= 1 && i <= desc_.InpNRow())
        SelRow(i);
}

bool InpForm::txtGet_LostFocus()
{
    if (validating_)
        return false;
    return !SelRow(0);
}

bool InpForm::cmdEse_Click()
{
    // Parking first stores the edited row's text, so fields_ is complete before it is copied.
    if (!SelRow(0))
        return false;
    for (int i = 1; i <= desc_.InpNRow(); ++i)
        desc_.Rows[static_cast<std::size_t>(i)].InpVal = fields_[static_cast<std::size_t>(i)];
    accepted_ = true;
    return true;
}

void InpForm::CmdRin_Click()
{
    // The descriptor is left alone: the edited texts stay only in fields_ until the next Open
    // replaces them.
    accepted_ = false;
}
