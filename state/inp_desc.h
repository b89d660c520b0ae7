#pragma once
// The descriptor of a tabular input form (InpDesc): a text area of character
// cells with fixed texts, frames, row labels and one value field per row,
// each row with its kind, and the continuation that "&Esegui" runs. A
// feature describes its form here and names its continuation; the form
// itself (shell/inp_form.h) does the rest.
#include <string>
#include <vector>

// What "&Esegui" runs once the form has closed; None runs nothing, the form
// only stores its values.
enum class InpPurposeCode { None, AcceptParams, TransformData, SimulateData };

// A place on the character grid, counted from 1. For a label Width is its
// length; for a value field it is the signed width w: the field is
// abs(w) - 1 columns wide and a negative w right-aligns its text.
struct InpCellPos {
    int Row = 0;
    int Col = 0;
    int Width = 0;
};

// Row kinds: "#Number", "#String", "#File", or "#Function@" followed by the
// first four fields of a formula definition, each closed by "@"; the user
// types the expression.
struct InpRowDesc {
    std::string InpLbl;
    InpCellPos InpLblPos;
    std::string InpVal;  // the default shown; after "&Esegui" the row's final text
    InpCellPos InpValPos;
    std::string InpType;
};

// A frame of DrawCellFrame's styles through the centres of its corner cells.
struct InpFrameDesc {
    int Top = 0;
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    int Style = 0;
};

// Title alignments: centred on the left edge of the column, ending there,
// or (any other value) starting there.
enum InpTitleAlign : int { kTitleCentred = 1, kTitleEnding = 2, kTitleStarting = 0 };

struct InpTitleDesc {
    std::string InpTitle;  // printed without its leading and trailing blanks
    int Row = 0;
    int Col = 0;
    int Align = kTitleStarting;
};

struct InpDesc {
    InpPurposeCode InpPurpose = InpPurposeCode::None;
    std::string InpCaption;
    int InpRows = 0;  // height of the text area in character rows
    int InpCols = 0;  // width of the text area and of the form in columns
    // Rows 1..InpNRow(); element 0 belongs to the parked editor and has an
    // empty kind, so leaving it always passes.
    std::vector<InpRowDesc> Rows = std::vector<InpRowDesc>(1);
    std::vector<InpFrameDesc> Frames;
    std::vector<InpTitleDesc> Titles;

    int InpNRow() const { return static_cast<int>(Rows.size()) - 1; }
};

// Starts a new form description: no rows, frames or titles.
void NewInpDesc(InpDesc& desc, InpPurposeCode purpose, const std::string& caption, int rows, int cols);

// Adds row InpNRow() + 1.
void AddInpRow(InpDesc& desc, InpRowDesc row);
