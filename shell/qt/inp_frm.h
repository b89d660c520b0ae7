#pragma once
// The window of the tabular input form: a modal top-level window that
// shows the descriptor's labels, frames and titles on a persistent image,
// one value field per row and the editing box over the row being edited.
// Every key, click and focus change goes to InpForm (shell/inp_form.h),
// and the window then shows what the form holds: the fields' texts and
// colours, the editor, and the line that says why a value was refused. The
// fields and the editor show their text in the form's own font, the one
// its grid is measured in.
//
// Tab and Shift+Tab move between the rows, so the keyboard stays in the
// editor; the buttons answer to the mouse and to their Alt keys. They take
// the focus from the keyboard only, so a click on "&Rinuncia" never
// validates the row being edited and a click on "&Esegui" validates it once.
// Should the focus still go from the editor to another control of the form,
// the row is validated and the editor parked; a message box opening or the
// window losing activation validates nothing.
#include <QDialog>
#include <QFont>
#include <vector>

#include "platform/fonts.h"
#include "platform/qt/screen_metrics.h"
#include "shell/inp_layout.h"
#include "shell/input_form_window.h"
#include "state/cell_grid.h"

class ImageView;
class QLabel;
class QLineEdit;
class QPushButton;
class WindowLock;

class InpFrm : public QDialog, public InputFormWindow {
public:
    // grid is the program's character grid, which every showing sets for
    // this window; font is the form's fixed-pitch font.
    InpFrm(CellGrid& grid, const FontSpec& font);
    ~InpFrm() override;

    // The lock of the main window, which the form holds while it is open.
    void SetCallerLock(WindowLock* lock) { callerLock_ = lock; }

    void ShowModal(InpForm& form, const ProgramWindow* caller) override;

    QLineEdit* txtGet() const { return txtGet_; }
    QPushButton* cmdEse() const { return cmdEse_; }
    QPushButton* cmdRin() const { return cmdRin_; }
    // Element 0 is the hidden template; 1..n exist while the form is open.
    const std::vector<QLabel*>& lblVal() const { return lblVal_; }
    // The line below the buttons that tells why a value was refused.
    QLabel* lblMsg() const { return lblMsg_; }
    ImageView* Area() const { return area_; }

public:
    // Escape and the window's frame: "&Rinuncia".
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(const ProgramWindow* caller);
    void DrawArea();
    void CreateFields();
    void DestroyFields();
    void Sync();
    void TakeEditorText();
    void OnFocusChanged(QWidget* old, QWidget* now);
    // "&Esegui".
    void cmdEse_Click();
    QRect ToPixels(const InpRect& rect) const;

    CellGrid& grid_;
    ScreenMetrics screen_;
    ImageView* area_;
    QLineEdit* txtGet_;
    QPushButton* cmdRin_;
    QPushButton* cmdEse_;
    QLabel* lblMsg_;
    std::vector<QLabel*> lblVal_;
    QFont textFont_;
    WindowLock* callerLock_ = nullptr;
    InpForm* form_ = nullptr;
    InpLayout layout_;
    QMetaObject::Connection focusWatch_;
};
