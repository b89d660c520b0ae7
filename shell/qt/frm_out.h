#pragma once
// The output window: one modeless top-level window serves every listing and
// report. Text mode shows a listing in a scrolling read-only text box;
// drawing mode offers an area of character cells on a persistent image,
// on which the caller prints and draws. Its buttons act by their captions.
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/fonts.h"
#include "platform/qt/screen_metrics.h"
#include "shell/out_layout.h"
#include "shell/output_window.h"
#include "state/cell_grid.h"

class ImageView;
class QPlainTextEdit;
class QPushButton;
class WindowLock;

class FrmOut : public QWidget, public OutputWindow {
public:
    // grid is the program's character grid, which every call sets for this
    // window; font is the fixed-pitch text font of the window and its text
    // box, buttonFont the buttons' font.
    FrmOut(CellGrid& grid, const FontSpec& font, const FontSpec& buttonFont);

    void OutShow(const ProgramWindow* CllFrm, int iRow, int iCol, const std::vector<std::string>& CmdCap,
                 const std::string& FrmCap, const std::string& OutTxt) override;
    void FrmOut_Exit() override;
    DrawingSurface& Surface() override;

    // The button handler: acts by the caption of element index.
    void CmdOut_Click(int index);
    // What "Salva &File" writes before it closes the window.
    // It returns false when the file was not written: the window then stays
    // open, so that the user can try again.
    void SetSaveFile(std::function<bool()> save) { saveFile_ = std::move(save); }
    // The main window's lock, which a computation holding this window takes.
    void SetMainLock(WindowLock* lock) { mainLock_ = lock; }

    // A computation holds the window: the main window is disabled and the
    // buttons show disabled and do not act, nor does closing the window,
    // until the last hold is released.
    void HoldForComputation() override;
    void ReleaseFromComputation() override;
    bool Held() const { return holds_ > 0; }

    bool TextMode() const { return layout_.TextMode; }
    QPlainTextEdit* TxtOut() const { return TxtOut_; }
    // Every button element created so far, shown or hidden.
    const std::vector<QPushButton*>& CmdOut() const { return CmdOut_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ReturnFocus();
    QPushButton* CmdOutElement(int index);
    void PlaceButtons(const std::vector<std::string>& CmdCap);
    void Print();
    void Copy();

    CellGrid& grid_;
    QFont buttonFont_;
    ScreenMetrics screen_;
    QPlainTextEdit* TxtOut_;
    ImageView* area_;
    // Element 0 always exists; the others are created by the first call
    // that needs them and kept.
    std::vector<QPushButton*> CmdOut_;
    QPointer<QWidget> caller_;
    int nCmd_ = 0;
    OutLayout layout_;
    std::function<bool()> saveFile_;
    WindowLock* mainLock_ = nullptr;
    int holds_ = 0;
};
