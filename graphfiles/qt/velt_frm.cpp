/*
 * Implements the figure window's click menu. A press opens a message box with four buttons and
 * sends the answer to Leave, CopyPicture or PrintWindow; Continua and any other answer do nothing.
 * Leave gives the focus back to the owner before closing. Because the window deletes itself on
 * close, nothing may use it afterwards.
 */
#include "graphfiles/qt/velt_frm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

#include "graphfiles/window_menu.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/screen_metrics.h"
#include "shell/message_box.h"

VeltFrm::VeltFrm(MessageBox& box, QWidget* owner) : GraphWindow(owner), box_(box), owner_(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

std::optional<WindowRect> VeltFrm::OuterRectTwips() const { return ::OuterRectTwips(*this, ScreenMetricsOf(screen())); }

void VeltFrm::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted so that it does not pass on to the parent widget.
    event->accept();
    MsgCall call;
    call.Caller = this;
    call.Title = WindowMenuTitle(QStringToOem(windowTitle()));
    call.IconNumber = kIconQuestion;
    call.CmdCap = {"&Continua", "&Esci", "Co&pia", "&Stampa"};
    call.kOriCen = 0;
    call.kVerCen = -1;
    // Closing the menu without a button continues.
    call.CloseAnswer = static_cast<int>(WindowMenuChoice::Continua);
    switch (static_cast<WindowMenuChoice>(box_.GetMsg(call))) {
    case WindowMenuChoice::Esci: Leave(); break;
    case WindowMenuChoice::Copia: CopyPicture(); break;
    case WindowMenuChoice::Stampa: PrintWindow(); break;
    default: break;
    }
}

void VeltFrm::Leave()
{
    if (owner_)
        owner_->activateWindow();
    close();
}

void VeltFrm::CopyPicture()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setImage(Picture());
    }
}

// The printer reports how the document ended (printer_access.h); the menu
// itself goes on either way.
void VeltFrm::PrintWindow()
{
    // The outer frame's width and height decide whether the page is printed in landscape.
    const QRect outer = frameGeometry();
    (void)PrintPicture(PrintsLandscape(outer.width(), outer.height()));
}
