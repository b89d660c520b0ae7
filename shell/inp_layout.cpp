#include "shell/inp_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shell/trim_blanks.h"

namespace {

// The form opens this far below the top edge of its caller.
constexpr double kBelowCaller = 600;
// Above the font's height a row holds a field's border above and below
// its text and the editor's margin inside the border (six pixels on a
// screen of 15 twips per pixel).
constexpr int kRowLeading = 90;
// Printed texts sit in the middle of their row, level with a field's text.
constexpr double kTextDrop = kRowLeading / 2.0;
constexpr double kEditorInset = 20;
constexpr double kButtonWidthFactor = 1.2;
constexpr double kButtonHeightCells = 1.5;
// Below the text area: the buttons, then the line of a refusal.
constexpr int kRowsBelowText = 3;
constexpr double kMessageRow = 1.75;

InpField FieldOf(const InpCellPos& pos, const CellGrid& grid)
{
    InpField field;
    field.Rect.Top = (pos.Row - 1) * static_cast<double>(grid.CharH);
    field.Rect.Left = (pos.Col - 1) * static_cast<double>(grid.CharW);
    // A width of 0 would be -1 columns; a field is never narrower than none.
    field.Rect.Width = std::max(std::abs(pos.Width) - 1, 0) * static_cast<double>(grid.CharW);
    field.Rect.Height = grid.CharH;
    field.RightAligned = pos.Width < 0;
    return field;
}

InpText TitleOf(const InpTitleDesc& title, const TextMetric& font, const CellGrid& grid)
{
    InpText text;
    text.Text = TrimBlanks(title.InpTitle);
    const double width = font.TextWidth(text.Text);
    double d = 0;
    if (title.Align == kTitleCentred)
        d = std::nearbyint(-width / 2);
    else if (title.Align == kTitleEnding)
        d = std::nearbyint(-width);
    text.X = (title.Col - 1) * static_cast<double>(grid.CharW) + d;
    text.Y = (title.Row - 1) * static_cast<double>(grid.CharH) + kTextDrop;
    return text;
}

}  // namespace

InpLayout LayoutInputForm(const InpDesc& desc, const TextMetric& font, double frameWidth, double frameHeight,
                          const std::optional<WindowRect>& caller)
{
    InpLayout out;
    CellGrid& grid = out.Grid;
    grid.CharW = static_cast<int>(std::nearbyint(font.TextWidth("A")));
    grid.CharH = static_cast<int>(std::nearbyint(font.TextHeight("A"))) + kRowLeading;

    out.InnerHeight = (desc.InpRows + kRowsBelowText) * static_cast<double>(grid.CharH);
    out.InnerWidth = desc.InpCols * static_cast<double>(grid.CharW);
    out.OuterHeight = out.InnerHeight + frameHeight;
    out.OuterWidth = out.InnerWidth + frameWidth;
    if (caller) {
        out.Top = caller->Top + kBelowCaller;
        out.Left = caller->Left + (caller->Width - out.OuterWidth) / 2;
    }

    out.ButtonWidth = kButtonWidthFactor * std::max(font.TextWidth(kCaptionRin), font.TextWidth(kCaptionEse));
    out.ButtonHeight = kButtonHeightCells * grid.CharH;
    out.ButtonTop = desc.InpRows * static_cast<double>(grid.CharH);
    out.RinLeft = out.OuterWidth / 4 - out.ButtonWidth / 2;
    out.EseLeft = 3 * out.OuterWidth / 4 - out.ButtonWidth / 2;
    out.Message = {0, (desc.InpRows + kMessageRow) * grid.CharH, out.InnerWidth, static_cast<double>(grid.CharH)};

    const int n = desc.InpNRow();
    out.Fields.push_back(n >= 1 ? FieldOf(desc.Rows[1].InpValPos, grid) : InpField{});
    for (int i = 1; i <= n; ++i) {
        const InpRowDesc& row = desc.Rows[static_cast<std::size_t>(i)];
        out.Fields.push_back(FieldOf(row.InpValPos, grid));
        out.Labels.push_back({(row.InpLblPos.Col - 1) * static_cast<double>(grid.CharW),
                              (row.InpLblPos.Row - 1) * static_cast<double>(grid.CharH) + kTextDrop, row.InpLbl});
    }
    for (const InpTitleDesc& title : desc.Titles)
        out.Titles.push_back(TitleOf(title, font, grid));
    return out;
}

InpRect EditorRect(const InpRect& field)
{
    return {field.Left + kEditorInset, field.Top + kEditorInset, std::max(field.Width - 2 * kEditorInset, 0.0),
            std::max(field.Height - 2 * kEditorInset, 0.0)};
}
