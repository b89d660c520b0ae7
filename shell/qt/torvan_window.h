#pragma once
// The main window "TORVAN": menus, status bar and background picture. It
// runs the start-up, refreshes its menus and panels from the run state and
// ends the program when it is closed, once the windows that hold the user's
// work have agreed.
#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/window_lock.h"
#include "shell/main_window.h"
#include "shell/menu_state.h"
#include "shell/qt/menu_actions.h"
#include "shell/qt/option_panel_host.h"
#include "shell/qt/status_panels.h"
#include "shell/shell_services.h"

struct RunState;

class Torvan : public QMainWindow, public MainWindow {
public:
    // programDir: the directory that holds the program (and the calculator).
    Torvan(RunState& state, ShellServices& services, QString programDir, QWidget* parent = nullptr);

    // The secondary windows, created hidden before the start-up, in the order
    // the start-up sets their fonts; the message box window comes last and
    // keeps the sans-serif font it measures its text with.
    void AddSecondaryWindow(QWidget* window);
    void SetMessageBoxWindow(QWidget* window);
    // What a close asks before the program ends: true to end it. A close
    // reaches the window even while it is disabled, from the window manager.
    void SetMayEnd(std::function<bool()> mayEnd) { mayEnd_ = std::move(mayEnd); }

    // The whole start-up: status bar, defaults, fonts, size, menus, the
    // window shown, the start-up box and, after it, the first refresh.
    void Form_Load();

    // Status-bar texts, enabled menus and recent-file entries from the run
    // state; every command that changes the state calls it.
    void Msg() override;

    // The menu states shown; a command that changes one applies them after.
    MenuState& Menus() { return menus_; }
    void ApplyMenuState();
    QAction* Action(MenuItem item) const { return actions_[item]; }
    const StatusPanels& Panels() const { return panels_; }
    // Holds the window disabled while a dialog or command that needs it inert
    // is open; each takes and releases only its own hold.
    WindowLock& Lock() { return lock_; }

    // The main window's background becomes picture index (0..2).
    void SetBackground(int index);
    OptionPanelHost& Options() { return *options_; }

    // "&Calcolatrice" of the "&Servizi" menu: starts the calculator program.
    void MenSerCal_Click();
    // "&Visualizzazione Messaggi Errori" of the "&Servizi" menu: the check mark.
    void MenSerErr_Click();

    std::optional<WindowRect> OuterRectTwips() const override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void InitProgram();
    void SetWindowFonts();
    void SizeAndCentre();
    void Centre();
    void Form_Unload();

    RunState& state_;
    ShellServices& services_;
    const QString programDir_;
    MenuActions actions_;
    StatusPanels panels_;
    QLabel* background_;
    std::unique_ptr<OptionPanelHost> options_;
    MenuState menus_;
    WindowLock lock_{this};
    std::vector<QWidget*> secondaryWindows_;
    QWidget* msgWindow_ = nullptr;
    std::function<bool()> mayEnd_;
};
