#pragma once
// The editor: one top-level window for the whole run, hidden when it
// closes. While it is open it holds the main window disabled through the
// main window's lock; it gives the lock back on every way out, the frame
// and Escape included (they leave like "&Rinuncia e Esci", after asking when
// the text holds unsaved changes), and lets its text go when it closes.
// The rules of
// loading, saving and inserting characters are the engine's; the window
// shows the text and hands the user's actions to them.
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <vector>

#include "platform/fonts.h"
#include "platform/qt/screen_metrics.h"
#include "shell/edi_layout.h"
#include "shell/editor_chars.h"
#include "shell/editor_window.h"

class QAction;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class WindowLock;

class FrmEdi : public QMainWindow, public EditorWindow {
public:
    // main is the window the editor holds disabled (through mainLock) and
    // is placed on; textFont is the program's text font.
    FrmEdi(QWidget* main, WindowLock& mainLock, const FontSpec& textFont);

    void Open(const EdiSession& session, const std::string& caption, std::string text) override;
    void Close() override;
    bool IsOpen() const override;
    const EdiSession& Session() const override { return session_; }
    bool IsModified() const override;
    void MarkSaved() override;
    std::u32string AreaText() const override;
    void FocusArea() override;
    std::optional<WindowRect> OuterRectTwips() const override;

    // What "&Salva e Esci" runs.
    void SetSaveAndExit(std::function<void()> save) { saveAndExit_ = std::move(save); }
    // What Escape and the frame ask before they leave: true to leave.
    void SetMayLeave(std::function<bool()> mayLeave) { mayLeave_ = std::move(mayLeave); }

    // The layout, on every activation of the window.
    void Form_Activate();
    // A cell of the panel "Inserisci Carattere": its character, then the panel closes.
    void LblChr_Click(int index);
    // "&Inserisci Carattere" of the "&Caratteri" menu: opens the panel.
    void MnuChrIns_Click();
    // "&Rinuncia e Esci" of the "&File" menu.
    void MnuFilRin_Click();
    // "&Salva e Esci" of the "&File" menu.
    void MnuFilSav_Click();
    // The "&Modifica" menu opening: "&Incolla" only with text to paste.
    void MnuMod_Click();
    // "&Copia" of the "&Modifica" menu.
    void MnuModCop_Click();
    // "&Incolla" of the "&Modifica" menu.
    void MnuModInc_Click();
    // "&Stampa" of the menu bar.
    void MnuPri_Click();

    QPlainTextEdit* EdCtl() const;
    QPlainTextEdit* TxtEdiOld() const { return TxtEdiOld_; }
    QPlainTextEdit* TxtEdi() const { return TxtEdi_; }
    QGroupBox* FraIns() const { return FraIns_; }
    const std::vector<QLabel*>& LblChr() const { return LblChr_; }
    QMenu* MnuMod() const { return MnuMod_; }
    QAction* MnuModInc() const { return MnuModInc_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenus();
    QFont WindowFont() const;
    void LayOutPanel();
    void Insert(const AreaInsertion& insertion);

    QPointer<QWidget> main_;
    WindowLock& mainLock_;
    FontSpec textFont_;
    ScreenMetrics screen_;
    EdiSession session_;
    EdiLayout layout_;
    QWidget* inner_;
    QPlainTextEdit* TxtEdiOld_;
    QPlainTextEdit* TxtEdi_;
    QGroupBox* FraIns_;
    // Element 0 exists from the start; the others are created by the first
    // activation and kept for the run.
    std::vector<QLabel*> LblChr_;
    QMenu* MnuMod_ = nullptr;
    QAction* MnuModInc_ = nullptr;
    std::function<void()> saveAndExit_;
    std::function<bool()> mayLeave_;
};
