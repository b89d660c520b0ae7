#include "shell/qt/frm_out.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/discard_input.h"
#include "platform/qt/font_map.h"
#include "platform/qt/image_view.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/paint_now.h"
#include "platform/qt/printer_access.h"
#include "platform/qt/text_printer.h"
#include "platform/qt/window_lock.h"

namespace {

constexpr RgbColor kWhite = Rgb(255, 255, 255);

}  // namespace

FrmOut::FrmOut(CellGrid& grid, const FontSpec& font, const FontSpec& buttonFont)
    : QWidget(nullptr, Qt::Window), grid_(grid), buttonFont_(ToQFont(buttonFont)),
      screen_(ScreenMetricsOf()),
      TxtOut_(new QPlainTextEdit(this)), area_(new ImageView(screen_.TwipsPerPixelX, screen_.TwipsPerPixelY, this))
{
    setFont(ToQFont(font));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    TxtOut_->setFont(ToQFont(font));
    TxtOut_->setReadOnly(true);
    TxtOut_->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtOut_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtOut_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtOut_->hide();

    ImageSurface& surface = area_->Surface();
    surface.SetFont(font);
    surface.SetBackColor(kWhite);
    area_->hide();

    CmdOutElement(0)->hide();
}

QPushButton* FrmOut::CmdOutElement(int index)
{
    while (static_cast<int>(CmdOut_.size()) <= index) {
        auto* button = new QPushButton(this);
        button->setFont(buttonFont_);
        const int element = static_cast<int>(CmdOut_.size());
        connect(button, &QPushButton::clicked, this, [this, element] { CmdOut_Click(element); });
        CmdOut_.push_back(button);
    }
    return CmdOut_[static_cast<std::size_t>(index)];
}

void FrmOut::OutShow(const ProgramWindow* CllFrm, int iRow, int iCol, const std::vector<std::string>& CmdCap,
                     const std::string& FrmCap, const std::string& OutTxt)
{
    const double tx = screen_.TwipsPerPixelX;
    const double ty = screen_.TwipsPerPixelY;
    caller_ = const_cast<QWidget*>(dynamic_cast<const QWidget*>(CllFrm));
    nCmd_ = static_cast<int>(CmdCap.size());

    // The platform window gives the frame's size where the system knows it
    // before the window is shown; otherwise it counts as none the first time.
    winId();
    OutMetrics window;
    window.FrameWidth = (frameGeometry().width() - width()) * tx;
    window.FrameHeight = (frameGeometry().height() - height()) * ty;
    const auto callerRect = CllFrm ? CllFrm->OuterRectTwips() : std::nullopt;
    ImageSurface& surface = area_->Surface();
    layout_ = LayoutOut(iRow, iCol, nCmd_, OutTxt, surface, window, callerRect);
    grid_ = layout_.Grid;

    setWindowTitle(OemToQString(FrmCap));
    if (layout_.TextMode) {
        TxtOut_->setGeometry(0, 0, TwipsToPixels(layout_.BoxWidth, tx), TwipsToPixels(layout_.BoxHeight, ty));
        TxtOut_->setPlainText(TextLines(OemToQString(OutTxt)).join(QLatin1Char('\n')));
    }
    TxtOut_->setVisible(layout_.TextMode);

    const QSize area(TwipsToPixels(layout_.AreaWidth, tx), TwipsToPixels(layout_.AreaHeight, ty));
    area_->setGeometry(QRect(QPoint(0, 0), area));
    area_->setVisible(!layout_.TextMode);
    surface.Resize(area);
    surface.Clear();

    setFixedSize(TwipsToPixels(layout_.InnerWidth, tx), TwipsToPixels(layout_.InnerHeight, ty));
    PlaceButtons(CmdCap);
    if (layout_.Left && layout_.Top)
        move(TwipsToPixels(*layout_.Left, tx), TwipsToPixels(*layout_.Top, ty));

    setEnabled(true);
    show();
    raise();
    // A report drawn by a computation that does not return to the event
    // loop must find the window on the screen; any other report is painted
    // when its handler returns there.
    if (Held())
        PaintShownWindowNow(*this);
}

void FrmOut::PlaceButtons(const std::vector<std::string>& CmdCap)
{
    const double tx = screen_.TwipsPerPixelX;
    const double ty = screen_.TwipsPerPixelY;
    for (std::size_t i = CmdCap.size(); i < CmdOut_.size(); ++i)
        CmdOut_[i]->hide();
    for (int i = 0; i < nCmd_; ++i) {
        QPushButton* button = CmdOutElement(i);
        button->setText(OemToQString(CmdCap[static_cast<std::size_t>(i)]));
        button->setGeometry(TwipsToPixels(layout_.ButtonLeft[static_cast<std::size_t>(i)], tx),
                            TwipsToPixels(layout_.ButtonTop, ty), TwipsToPixels(layout_.ButtonWidth, tx),
                            TwipsToPixels(layout_.ButtonHeight, ty));
        button->setEnabled(!Held());
        button->show();
    }
}

void FrmOut::FrmOut_Exit()
{
    setEnabled(false);
    hide();
    for (int i = 0; i < nCmd_; ++i)
        CmdOut_[static_cast<std::size_t>(i)]->hide();
    ReturnFocus();
}

// The output window never disables its caller, so it has nothing to give
// back: a caller that another window (editor, dialog, a running fit) holds
// disabled stays so, and only an enabled caller takes the focus.
void FrmOut::ReturnFocus()
{
    if (caller_ && caller_->isEnabled())
        caller_->activateWindow();
}

DrawingSurface& FrmOut::Surface()
{
    return area_->Surface();
}

void FrmOut::HoldForComputation()
{
    if (holds_++ > 0)
        return;
    if (mainLock_)
        mainLock_->Take(this);
    for (QPushButton* button : CmdOut_)
        button->setEnabled(false);
}

void FrmOut::ReleaseFromComputation()
{
    if (holds_ == 0 || --holds_ > 0)
        return;
    DiscardQueuedUserInput();
    for (QPushButton* button : CmdOut_)
        button->setEnabled(true);
    if (mainLock_)
        mainLock_->Release(this);
    // A report that a failed computation closed gives its caller the focus
    // once the caller is free again.
    if (!isVisible())
        ReturnFocus();
}

void FrmOut::CmdOut_Click(int index)
{
    if (Held() || index < 0 || index >= static_cast<int>(CmdOut_.size()))
        return;
    const std::string caption = QStringToOem(CmdOut_[static_cast<std::size_t>(index)]->text());
    if (caption == "&Continua") {
        FrmOut_Exit();
    } else if (caption == "&Stampa") {
        Print();
    } else if (caption == "Co&pia") {
        Copy();
    } else if (caption == "Salva &File") {
        if (!saveFile_ || saveFile_())
            FrmOut_Exit();
    }
}

// A failed print leaves nothing to undo; as with the window's other
// commands, the window carries on.
void FrmOut::Print()
{
    if (layout_.TextMode) {
        PrintText(TxtOut_->toPlainText(), TxtOut_->font());
        return;
    }
    // Each document gets the printer in its own default orientation, so the
    // landscape page of a wide area leaves the printer as it was. The image
    // is as large as the character area; its drawing is painted again at
    // the printer's resolution.
    const auto orientation =
        layout_.AreaWidth > layout_.AreaHeight ? QPageLayout::Landscape : QPageLayout::Portrait;
    const ImageSurface& surface = area_->Surface();
    PrintDrawing(surface.Image().size(), screen_.TwipsPerPixelX, screen_.TwipsPerPixelY, orientation,
                 [&surface](QPainter& painter) { surface.Redraw(painter); });
}

void FrmOut::Copy()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (layout_.TextMode)
        clipboard->setText(TxtOut_->toPlainText());
    else
        clipboard->setImage(area_->Surface().Image());
}

// Closing through the frame is "&Continua": the caller gets its focus back
// and the next report lays the same window out again. A computation that
// holds the window keeps it open until it ends.
void FrmOut::closeEvent(QCloseEvent* event)
{
    if (Held()) {
        event->ignore();
        return;
    }
    FrmOut_Exit();
    event->accept();
}
