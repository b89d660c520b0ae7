/*
 * Shows the program's modal message box and returns the number of the button pressed. GetMsg has
 * the text, buttons and icon laid out in twips by LayoutMsg, converts that to pixels, makes the
 * caller's window the box's owner, and waits in exec. Afterwards it removes the buttons beyond the
 * two kept ones and gives the focus back to the caller. PlainMsg skips all of this and shows a
 * stock QMessageBox with one OK button.
 */
#include "shell/qt/frm_msg.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

#include "platform/qt/font_map.h"
#include "platform/qt/frame_size.h"
#include "platform/qt/image_view.h"
#include "platform/qt/oem_text.h"
#include "shell/msg_layout.h"

namespace {

// Side of each icon in pixels; the layout receives it in twips, converted with the horizontal
// factor.
constexpr int kIconPixels = 32;
constexpr int kKeptButtons = 2;

RgbColor ToRgb(const QColor& c)
{
    return Rgb(c.red(), c.green(), c.blue());
}

}  // namespace

FrmMsg::FrmMsg(const FontSpec& font)
    : screen_(ScreenMetricsOf()), text_(new ImageView(screen_.TwipsPerPixelX, screen_.TwipsPerPixelY, this))
{
    setFont(ToQFont(font));
    setModal(true);
    text_->Surface().SetFont(font);
    // The surface takes the dialog's palette colours so the printed text blends with the box's
    // background.
    text_->Surface().SetBackColor(ToRgb(palette().color(QPalette::Window)));
    text_->Surface().SetForeColor(ToRgb(palette().color(QPalette::WindowText)));

    // This order must match the icons_ array and the offset from kIconQuestion used when an icon
    // is shown.
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxWarning,
                                               QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxCritical};
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i] = new QLabel(this);
        icons_[i]->setPixmap(style()->standardIcon(pictures[i]).pixmap(kIconPixels, kIconPixels));
        icons_[i]->setFixedSize(kIconPixels, kIconPixels);
        icons_[i]->hide();
    }
    // Elements 0 and 1 are created here, so GetMsg can focus CmdMsg_.front() even when a call has
    // no captions.
    for (int i = 0; i < kKeptButtons; ++i)
        CmdMsgElement(i)->hide();
}

QPushButton* FrmMsg::CmdMsgElement(int index)
{
    // Each new button ends exec with its position plus one; for example, the button created when
    // the vector holds two answers 3.
    while (static_cast<int>(CmdMsg_.size()) <= index) {
        auto* button = new QPushButton(this);
        const int number = static_cast<int>(CmdMsg_.size()) + 1;
        connect(button, &QPushButton::clicked, this, [this, number] { done(number); });
        CmdMsg_.push_back(button);
    }
    return CmdMsg_[static_cast<std::size_t>(index)];
}

int FrmMsg::GetMsg(const MsgCall& call)
{
    ShowTextAndControls(call);
    SetOwner(call);
    CmdMsg_.front()->setFocus();
    // A button ends the wait with its number; closing the box through its
    // frame or with Escape rejects it (0), which gives the caller's answer
    // for giving up, never a number left from an earlier box.
    const int pressed = exec();
    const int answer = pressed > 0 ? pressed : AnswerOnClose(call);

    // Only the extra buttons go: a call with four captions deletes elements 3 and 2 and keeps 0
    // and 1 for the next call.
    while (static_cast<int>(CmdMsg_.size()) > kKeptButtons) {
        delete CmdMsg_.back();
        CmdMsg_.pop_back();
    }
    // A caller that is not a QWidget is not reactivated.
    if (const auto* caller = dynamic_cast<const QWidget*>(call.Caller))
        const_cast<QWidget*>(caller)->activateWindow();
    return answer;
}

void FrmMsg::ShowTextAndControls(const MsgCall& call)
{
    const double tx = screen_.TwipsPerPixelX;
    const double ty = screen_.TwipsPerPixelY;
    // The screen size is read again on each call, while the twips-per-pixel factors stay as they
    // were at construction.
    const ScreenMetrics screen = ScreenMetricsOf();
    const QSize frame = WindowFrameSize(*this, dynamic_cast<const QWidget*>(call.Caller));
    MsgBoxMetrics box;
    box.IconSide = kIconPixels * tx;
    box.FrameWidth = frame.width() * tx;
    box.FrameHeight = frame.height() * ty;
    box.ScreenWidth = screen.WidthTwips;
    box.ScreenHeight = screen.HeightTwips;
    const auto callerRect = call.Caller ? call.Caller->OuterRectTwips() : std::nullopt;
    ImageSurface& surface = text_->Surface();
    const MsgLayout layout = LayoutMsg(call, surface, box, callerRect);

    // Everything is hidden first, so buttons and icons from an earlier call stay hidden unless
    // this call needs them.
    for (auto* button : CmdMsg_)
        button->hide();
    for (auto* icon : icons_)
        icon->hide();

    const QSize inner(TwipsToPixels(layout.InnerWidth, tx), TwipsToPixels(layout.InnerHeight, ty));
    setFixedSize(inner);
    move(TwipsToPixels(layout.Left, tx), TwipsToPixels(layout.Top, ty));
    setWindowTitle(OemToQString(call.Title));

    text_->setGeometry(QRect(QPoint(0, 0), inner));
    // Resizing and clearing the persistent surface stops text from an earlier call from showing
    // through.
    surface.Resize(inner);
    surface.Clear();
    for (const auto& line : layout.Lines) {
        surface.SetCurrentX(line.X);
        surface.SetCurrentY(line.Y);
        surface.Print(line.Text);
    }

    for (std::size_t i = 0; i < call.CmdCap.size(); ++i) {
        QPushButton* button = CmdMsgElement(static_cast<int>(i));
        button->setText(OemToQString(call.CmdCap[i]));
        button->setGeometry(TwipsToPixels(layout.ButtonLeft[i], tx), TwipsToPixels(layout.ButtonTop, ty),
                            TwipsToPixels(layout.ButtonWidth, tx), TwipsToPixels(layout.ButtonHeight, ty));
        button->show();
    }
    if (layout.IconShown) {
        // IconNumber is taken relative to kIconQuestion: kIconQuestion itself picks element 0, the
        // question picture.
        QLabel* icon = icons_[static_cast<std::size_t>(call.IconNumber - kIconQuestion)];
        icon->move(TwipsToPixels(layout.IconLeft, tx), TwipsToPixels(layout.IconTop, ty));
        icon->show();
    }
}

// The caller owns the box while it is shown (the box stays above it)
// without becoming its parent, which a disabled caller would disable too.
void FrmMsg::SetOwner(const MsgCall& call)
{
    const auto* caller = dynamic_cast<const QWidget*>(call.Caller);
    // winId forces the native window into existence so windowHandle is not null; a null caller
    // clears any earlier owner.
    winId();
    if (windowHandle())
        windowHandle()->setTransientParent(caller ? caller->window()->windowHandle() : nullptr);
}

void FrmMsg::PlainMsg(const std::string& text, const std::string& title)
{
    QMessageBox box;
    // With an empty title the box falls back to a fixed title.
    box.setWindowTitle(title.empty() ? QStringLiteral("TORVAN") : OemToQString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(OemToQString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}
