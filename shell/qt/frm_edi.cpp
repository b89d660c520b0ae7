#include "shell/qt/frm_edi.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/memory_return.h"
#include "platform/qt/font_map.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/text_printer.h"
#include "platform/qt/window_lock.h"
#include "shell/qt/area_document_text.h"

namespace {

// The font of the plain-text area for files over 40000 bytes.
const FontSpec kTerminal{"terminal", 12, false, true};

// Text extents in the window's font, in twips.
class FontMetric : public TextMetric {
public:
    FontMetric(const QFont& font, const ScreenMetrics& screen) : metrics_(font), screen_(screen) {}
    double TextWidth(const std::string& text) const override
    {
        return metrics_.horizontalAdvance(OemToQString(text)) * screen_.TwipsPerPixelX;
    }
    double TextHeight(const std::string&) const override { return metrics_.height() * screen_.TwipsPerPixelY; }

private:
    QFontMetricsF metrics_;
    const ScreenMetrics& screen_;
};

QPlainTextEdit* MakeArea(QWidget* parent)
{
    auto* area = new QPlainTextEdit(parent);
    area->setLineWrapMode(QPlainTextEdit::NoWrap);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->hide();
    return area;
}

QString FromArea(const std::u32string& text)
{
    return QString::fromStdU32String(text);
}

}  // namespace

FrmEdi::FrmEdi(QWidget* main, WindowLock& mainLock, const FontSpec& textFont)
    : QMainWindow(nullptr), main_(main), mainLock_(mainLock), textFont_(textFont), screen_(ScreenMetricsOf()),
      inner_(new QWidget(this)), TxtEdiOld_(MakeArea(inner_)), TxtEdi_(MakeArea(inner_)),
      FraIns_(new QGroupBox(QStringLiteral("Inserisci Carattere"), inner_))
{
    setCentralWidget(inner_);
    setFont(ToQFont(textFont_));
    // The panel covers the edit area while a character is chosen.
    FraIns_->setAutoFillBackground(true);
    FraIns_->hide();
    auto* first = new QLabel(FraIns_);
    first->setTextFormat(Qt::PlainText);
    first->installEventFilter(this);
    LblChr_.push_back(first);
    BuildMenus();
}

void FrmEdi::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(file->addAction(QStringLiteral("&Salva e Esci")), &QAction::triggered, this, [this] { MnuFilSav_Click(); });
    connect(file->addAction(QStringLiteral("&Rinuncia e Esci")), &QAction::triggered, this,
            [this] { MnuFilRin_Click(); });
    MnuMod_ = menuBar()->addMenu(QStringLiteral("&Modifica"));
    connect(MnuMod_, &QMenu::aboutToShow, this, [this] { MnuMod_Click(); });
    connect(MnuMod_->addAction(QStringLiteral("&Copia")), &QAction::triggered, this, [this] { MnuModCop_Click(); });
    MnuModInc_ = MnuMod_->addAction(QStringLiteral("&Incolla"));
    connect(MnuModInc_, &QAction::triggered, this, [this] { MnuModInc_Click(); });
    QMenu* chars = menuBar()->addMenu(QStringLiteral("&Caratteri"));
    connect(chars->addAction(QStringLiteral("&Inserisci Carattere")), &QAction::triggered, this,
            [this] { MnuChrIns_Click(); });
    connect(menuBar()->addAction(QStringLiteral("&Stampa")), &QAction::triggered, this, [this] { MnuPri_Click(); });
}

QPlainTextEdit* FrmEdi::EdCtl() const
{
    return session_.Area == EdiArea::TextBox ? TxtEdiOld_ : TxtEdi_;
}

QFont FrmEdi::WindowFont() const
{
    return ToQFont(session_.Area == EdiArea::TextBox ? textFont_ : kTerminal);
}

void FrmEdi::Open(const EdiSession& session, const std::string& caption, std::string text)
{
    session_ = session;
    QPlainTextEdit* area = EdCtl();
    QString shown = AreaDocumentText(text);
    // The file's bytes go before the document makes its own copy.
    std::string().swap(text);
    area->setPlainText(shown);
    shown.clear();
    area->document()->setModified(false);
    area->moveCursor(QTextCursor::Start);
    setWindowTitle(OemToQString(caption));
    mainLock_.Take(this);
    TxtEdiOld_->hide();
    TxtEdi_->hide();
    area->show();
    FraIns_->hide();
    area->setEnabled(true);
    show();
    Form_Activate();
    raise();
    activateWindow();
    area->setFocus();
}

// The text goes with the window: a large file would otherwise stay held
// until the next one is loaded. Its memory goes back to the system too, not
// only to the allocator, so the program shrinks again once the editor closes.
void FrmEdi::Close()
{
    FraIns_->hide();
    hide();
    TxtEdiOld_->clear();
    TxtEdi_->clear();
    ReturnFreedMemory();
    mainLock_.Release(this);
    if (main_ && main_->isEnabled())
        main_->activateWindow();
}

bool FrmEdi::IsOpen() const
{
    return isVisible();
}

bool FrmEdi::IsModified() const
{
    return EdCtl()->document()->isModified();
}

void FrmEdi::MarkSaved()
{
    EdCtl()->document()->setModified(false);
}

// The raw text keeps every character as typed (the plain text would turn
// a no-break space into a blank); paragraph ends come as U+2029.
std::u32string FrmEdi::AreaText() const
{
    return EdCtl()->document()->toRawText().toStdU32String();
}

void FrmEdi::FocusArea()
{
    activateWindow();
    EdCtl()->setFocus();
}

std::optional<WindowRect> FrmEdi::OuterRectTwips() const
{
    return ::OuterRectTwips(*this, screen_);
}

void FrmEdi::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Form_Activate();
}

// The window is placed anew each time the user comes back to it; the
// character panel keeps its state, and the edit area is usable whenever
// the panel is not open.
void FrmEdi::Form_Activate()
{
    const bool textBox = session_.Area == EdiArea::TextBox;
    const QFont windowFont = WindowFont();
    setFont(windowFont);
    MnuMod_->menuAction()->setVisible(!textBox);

    winId();
    EdiMetrics frame;
    frame.FrameWidth = (frameGeometry().width() - width()) * screen_.TwipsPerPixelX;
    frame.FrameHeight = (frameGeometry().height() - height() + menuBar()->sizeHint().height()) * screen_.TwipsPerPixelY;
    const FontMetric metric(windowFont, screen_);
    const auto mainRect =
        main_ ? std::optional<WindowRect>(::OuterRectTwips(*main_, screen_)) : std::optional<WindowRect>();
    layout_ = LayoutEdi(metric, frame, mainRect);

    const double tx = screen_.TwipsPerPixelX;
    const double ty = screen_.TwipsPerPixelY;
    QPlainTextEdit* area = EdCtl();
    area->setFont(windowFont);
    area->setGeometry(0, 0, TwipsToPixels(layout_.AreaWidth, tx), TwipsToPixels(layout_.AreaHeight, ty));
    setFixedSize(TwipsToPixels(layout_.AreaWidth, tx),
                 TwipsToPixels(layout_.AreaHeight, ty) + menuBar()->sizeHint().height());
    if (layout_.Left && layout_.Top)
        move(TwipsToPixels(*layout_.Left, tx), TwipsToPixels(*layout_.Top, ty));
    LayOutPanel();
    area->setEnabled(FraIns_->isHidden());
}

void FrmEdi::LayOutPanel()
{
    const double tx = screen_.TwipsPerPixelX;
    const double ty = screen_.TwipsPerPixelY;
    FraIns_->setGeometry(TwipsToPixels(layout_.PanelLeft, tx), 0, TwipsToPixels(layout_.PanelWidth, tx),
                         TwipsToPixels(layout_.PanelHeight, ty));
    const QFont cellFont = ToQFont(textFont_);
    for (int i = 0; i < kPanelCells; ++i) {
        if (i >= static_cast<int>(LblChr_.size())) {
            auto* label = new QLabel(FraIns_);
            label->setTextFormat(Qt::PlainText);
            label->installEventFilter(this);
            LblChr_.push_back(label);
        }
        QLabel* label = LblChr_[static_cast<std::size_t>(i)];
        label->setFont(cellFont);
        label->setText(OemToQString(PanelCaption(i)));
        label->setGeometry(TwipsToPixels(PanelCellLeft(layout_, i), tx), TwipsToPixels(PanelCellTop(layout_, i), ty),
                           TwipsToPixels(layout_.ChrCellW, tx), TwipsToPixels(layout_.ChrCellH, ty));
        label->show();
    }
}

bool FrmEdi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (std::size_t i = 0; i < LblChr_.size(); ++i) {
            if (LblChr_[i] == watched && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                LblChr_Click(static_cast<int>(i));
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmEdi::Insert(const AreaInsertion& insertion)
{
    QPlainTextEdit* area = EdCtl();
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(static_cast<int>(insertion.At));
    cursor.insertText(FromArea(insertion.Piece));
    if (!insertion.CaretAfter)
        cursor.setPosition(static_cast<int>(insertion.At));
    area->setTextCursor(cursor);
}

void FrmEdi::MnuChrIns_Click()
{
    EdCtl()->setEnabled(false);
    FraIns_->show();
    FraIns_->raise();
}

void FrmEdi::LblChr_Click(int index)
{
    const auto insertion = PanelInsertion(index, static_cast<std::size_t>(EdCtl()->textCursor().selectionStart()));
    if (insertion)
        Insert(*insertion);
    FraIns_->hide();
    EdCtl()->setEnabled(true);
    EdCtl()->setFocus();
}

void FrmEdi::MnuMod_Click()
{
    MnuModInc_->setEnabled(CanPaste(QGuiApplication::clipboard()->text().toStdU32String()));
}

void FrmEdi::MnuModCop_Click()
{
    QString selected = EdCtl()->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    selected.replace(QChar::LineSeparator, QLatin1Char('\n'));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(selected);
}

void FrmEdi::MnuModInc_Click()
{
    const QString text = QGuiApplication::clipboard()->text();
    Insert(PasteInsertion(text.toStdU32String(), static_cast<std::size_t>(EdCtl()->textCursor().selectionStart())));
}

// The printout is in the text font, whichever area is shown; the printer
// reports how it ended, and a failed print leaves nothing to undo.
void FrmEdi::MnuPri_Click()
{
    PrintText(EdCtl()->toPlainText(), ToQFont(textFont_));
}

void FrmEdi::MnuFilRin_Click()
{
    Close();
}

void FrmEdi::MnuFilSav_Click()
{
    if (saveAndExit_)
        saveAndExit_();
}

// Escape first gives up the choice of a character, as the blank cell does;
// otherwise it leaves like closing through the frame.
void FrmEdi::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (FraIns_->isVisible())
        LblChr_Click(kPanelCells - 1);
    else
        close();
}

// Closing through the frame (or with Escape) leaves like "&Rinuncia e
// Esci", so the main window is never left disabled; with unsaved changes
// only after the user agreed. At the end of the program the editor has already been asked and
// closed, and the main window's closing of every window asks nothing more.
void FrmEdi::closeEvent(QCloseEvent* event)
{
    if (IsOpen() && mayLeave_ && !mayLeave_()) {
        event->ignore();
        return;
    }
    Close();
    event->accept();
}
