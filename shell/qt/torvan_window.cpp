#include "shell/qt/torvan_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "platform/program_launcher.h"
#include "platform/qt/font_map.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/screen_metrics.h"
#include "shell/menu_refresh.h"
#include "shell/message_box.h"
#include "shell/qt/background_pictures.h"
#include "shell/qt/set_form_fonts.h"
#include "shell/start_up.h"
#include "state/run_state.h"

namespace {

const QSize kClientArea(750, 500);

}  // namespace

Torvan::Torvan(RunState& state, ShellServices& services, QString programDir, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      services_(services),
      programDir_(std::move(programDir)),
      actions_(menuBar()),
      panels_(statusBar()),
      background_(new QLabel(this)),
      options_(std::make_unique<OptionPanelHost>(*this, state, background_, QStringToOem(programDir_)))
{
    setWindowTitle(QStringLiteral("TORVAN"));
    setCentralWidget(background_);
    // The program sizes the window once and does not follow size changes,
    // so the user cannot resize or maximize it.
    statusBar()->setSizeGripEnabled(false);
    connect(actions_[MenuItem::MenSerCal], &QAction::triggered, this, [this] { MenSerCal_Click(); });
    connect(actions_[MenuItem::MenSerErr], &QAction::triggered, this, [this] { MenSerErr_Click(); });
    actions_.Apply(menus_);
}

void Torvan::AddSecondaryWindow(QWidget* window)
{
    secondaryWindows_.push_back(window);
}

void Torvan::SetMessageBoxWindow(QWidget* window)
{
    msgWindow_ = window;
}

void Torvan::Form_Load()
{
    ApplyMenuState();
    InitProgram();
}

void Torvan::InitProgram()
{
    InitRunDefaults(state_, QStringToOem(programDir_));
    SetWindowFonts();
    SizeAndCentre();
    SetStartMenuStates(menus_);
    ApplyMenuState();
    options_->LayoutAtStart();
    SetBackground(state_.BackIdx);
    show();
    // The frame around the window is known only once it is shown.
    Centre();

    services_.Box.GetMsg(StartUpBoxCall(this));

    FinishStartUp(state_, menus_, services_.Snd);
    Msg();
}

void Torvan::SetWindowFonts()
{
    for (QWidget* window : secondaryWindows_)
        SetFormFonts(window, state_.FntForm);
    if (msgWindow_) {
        SetFormFonts(msgWindow_, state_.FntForm);
        msgWindow_->setFont(ToQFont(state_.FntSans));
    }
    SetFormFonts(this, state_.FntForm);
    options_->SetSansFonts(state_.FntSans);
    setFont(ToQFont(state_.FntText));
}

void Torvan::SizeAndCentre()
{
    background_->setFixedSize(kClientArea);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    Centre();
}

void Torvan::Centre()
{
    const QRect screenRect = screen()->geometry();
    const QRect outer = frameGeometry();
    move(screenRect.x() + (screenRect.width() - outer.width()) / 2,
         screenRect.y() + (screenRect.height() - outer.height()) / 2);
}

void Torvan::Msg()
{
    menus_ = ::Msg(state_, menus_);
    ShowRecentFiles(state_, menus_);
    ApplyMenuState();
}

void Torvan::ApplyMenuState()
{
    actions_.Apply(menus_);
    panels_.SetTexts(menus_.Panel);
}

void Torvan::SetBackground(int index)
{
    background_->setPixmap(BackgroundPicture(index, kClientArea));
}

// The calculator is a program of its own beside this one; it is started
// without a shell and without waiting for it. When it is missing or cannot be
// started the user is told, since the menu item would otherwise do nothing.
void Torvan::MenSerCal_Click()
{
    const QString path = programDir_ + QStringLiteral("/zumet");
    const QFileInfo file(path);
    if (file.isFile() && services_.Launcher.Start(QStringToOem(path)))
        return;
    MsgCall call;
    call.Caller = this;
    call.Title = "TORVAN: Calcolatrice";
    call.Msg = "Il Programma Calcolatrice: " + QStringToOem(path) +
               (file.exists() ? " NON Puo` Essere Avviato!" : " NON Esiste!");
    call.IconNumber = kIconExclamation;
    call.CmdCap = {"&Continua"};
    services_.Box.GetMsg(call);
}

void Torvan::MenSerErr_Click()
{
    MenuItemState& item = menus_[MenuItem::MenSerErr];
    item.Checked = !item.Checked;
    state_.ShowErrList = item.Checked;
    ApplyMenuState();
}

std::optional<WindowRect> Torvan::OuterRectTwips() const
{
    return ::OuterRectTwips(*this, ScreenMetricsOf(screen()));
}

// Enabling the window again makes each menu of the bar re-enable its own
// entry, whatever the menu state says: the state is applied once more after
// them, so a lock given back leaves the menus as the refresh set them.
void Torvan::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && isEnabled())
        ApplyMenuState();
}

void Torvan::closeEvent(QCloseEvent* event)
{
    if (mayEnd_ && !mayEnd_()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

// Closing the main window ends the run: every other window goes with it,
// without a further question and without saving anything.
void Torvan::Form_Unload()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this)
            window->close();
    QCoreApplication::quit();
}
