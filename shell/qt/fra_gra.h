#pragma once
// The graphics-settings panel inside the main window: a row per figure kind
// with its magnification, the paper orientation, the background picture and
// the buttons "&Rinuncia" and "&Accetta". The rules live in
// shell/graph_settings.h; this frame shows their results and hands the
// user's clicks to them.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <functional>

#include "shell/graph_settings.h"
#include "shell/qt/click_label.h"

struct FontSpec;
struct RunState;

class FraGra : public QFrame {
public:
    FraGra(RunState& state, QWidget* parent);

    // Called with the button's index (0 "&Rinuncia", 1 "&Accetta") and the
    // main window's background picture once the panel has applied it.
    std::function<void(int index, int background)> OnClose;

    // The first row name and the orientation buttons use the program's
    // sans-serif font.
    void SetSansFonts(const FontSpec& sans);

    // The start-up layout: defaults set, picture BackIdx shown, hidden.
    void LayoutGraphSettings();

    // Keeps the settings for "&Rinuncia" and shows the controls as the user
    // left them.
    void Open();

    // The scroll bar of a row of "Ingrandimento Figure".
    void VScFct_Change(int index);
    // The picture of "Sfondo Schermo": the next one.
    void Image1_Click(int index);
    // "&Rinuncia" (0) or "&Accetta" (1).
    void CmdImpGra_Click(int index);

    QLabel* LblFctVal(int index) const { return LblFctVal_[index]; }
    QScrollBar* VScFct(int index) const { return VScFct_[index]; }
    QRadioButton* OptOri(int index) const { return OptOri_[index]; }
    ClickLabel* Image1(int index) const { return Image1_[index]; }
    QPushButton* CmdImpGra(int index) const { return CmdImpGra_[index]; }

private:
    void ShowControls();

    RunState& state_;
    GraphSettingsPanel panel_;
    QGroupBox* FraGraIng_;
    QGroupBox* FraGraOri_;
    QGroupBox* FraGraScr_;
    std::array<QLabel*, 4> LblFctLeg_{};
    std::array<QLabel*, 4> LblFctVal_{};
    std::array<QScrollBar*, 4> VScFct_{};
    std::array<QRadioButton*, 2> OptOri_{};
    std::array<ClickLabel*, 3> Image1_{};
    std::array<QPushButton*, 2> CmdImpGra_{};
};
