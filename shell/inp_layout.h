#pragma once
// The geometry of the input form, in twips, from its descriptor and its
// fixed-pitch font: the character grid, the window's size and place below
// its caller, the two buttons, the line that tells why a value was refused,
// the value fields, the printed labels and titles, and the editing box laid
// over a field.
//
// A row of the grid is the font's height and a little leading, so that a
// field with its border, and the editor inside it, hold a whole line of
// text in the same font: fields of consecutive rows touch and never overlap,
// and no descender is cut.
#include <optional>
#include <string>
#include <vector>

#include "platform/text_metric.h"
#include "platform/window_rect.h"
#include "state/cell_grid.h"
#include "state/inp_desc.h"

struct InpRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

struct InpField {
    InpRect Rect;
    bool RightAligned = false;
};

// A text printed on the form with its top-left corner at (X, Y).
struct InpText {
    double X = 0;
    double Y = 0;
    std::string Text;
};

struct InpLayout {
    CellGrid Grid;
    double InnerWidth = 0;
    double InnerHeight = 0;
    double OuterWidth = 0;
    double OuterHeight = 0;
    // The outer top-left corner; none when the caller's place is unknown.
    std::optional<double> Left;
    std::optional<double> Top;
    double ButtonWidth = 0;
    double ButtonHeight = 0;
    double ButtonTop = 0;
    double RinLeft = 0;  // "&Rinuncia", centred on a quarter of the outer width
    double EseLeft = 0;  // "&Esegui", centred on three quarters
    InpRect Message;     // the line below the buttons that tells why a value was refused
    // Element 0 is the template field, in row 1's place; 1..n the rows.
    std::vector<InpField> Fields;
    std::vector<InpText> Labels;  // rows 1..n, in order
    std::vector<InpText> Titles;
};

// frameWidth and frameHeight: outer size - inner size of the window.
InpLayout LayoutInputForm(const InpDesc& desc, const TextMetric& font, double frameWidth, double frameHeight,
                          const std::optional<WindowRect>& caller);

// The editing box inside a field: 20 twips in from its edges, so that it
// covers all of the field but its border.
InpRect EditorRect(const InpRect& field);

// The captions of the two buttons.
inline constexpr const char* kCaptionRin = "&Rinuncia";
inline constexpr const char* kCaptionEse = "&Esegui";
