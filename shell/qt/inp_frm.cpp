/*
 * Runs the tabular input form as a modal dialog whose every decision belongs to InpForm. ShowModal
 * stores the form, and Build lays the window out from the descriptor. Build then draws the labels,
 * frames and titles on the image, copies the hidden template label into one value field per row
 * and calls Sync. exec runs while the caller's lock is held. Editor keys, clicks on value fields,
 * the focus leaving the editor and the two buttons each copy the editor's text into the form, pass
 * the event on, then call Sync to redraw from the form's state. After exec the extra fields are
 * deleted and form_ is cleared, so later events do nothing.
 */
#include "shell/qt/inp_frm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "platform/qt/font_map.h"
#include "platform/qt/frame_size.h"
#include "platform/qt/image_view.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/window_lock.h"
#include "shell/inp_form.h"

namespace {

// Only the red, green and blue channels are copied; any alpha in c is dropped.
RgbColor ToRgb(const QColor& c)
{
    return Rgb(c.red(), c.green(), c.blue());
}

// Shift+Tab comes as Backtab from most platforms, as Tab with Shift from some.
InpKey KeyOf(const QKeyEvent& event)
{
    // Only these keys reach the form; every other key maps to Other, which eventFilter leaves to
    // the editor.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return InpKey::Enter;
    case Qt::Key_Down:
        return InpKey::Down;
    case Qt::Key_Up:
        return InpKey::Up;
    case Qt::Key_Tab:
        // A Tab with Shift held counts as BackTab, the same as Key_Backtab.
        return event.modifiers() & Qt::ShiftModifier ? InpKey::BackTab : InpKey::Tab;
    case Qt::Key_Backtab:
        return InpKey::BackTab;
    default:
        return InpKey::Other;
    }
}

}  // namespace

// screen_ is declared before area_, so its twips-per-pixel values are ready when the image view is
// built. Reordering the members would hand the view unset values.
InpFrm::InpFrm(CellGrid& grid, const FontSpec& font)
    : grid_(grid),
      screen_(ScreenMetricsOf()),
      area_(new ImageView(screen_.TwipsPerPixelX, screen_.TwipsPerPixelY, this)),
      txtGet_(new QLineEdit(this)),
      cmdRin_(new QPushButton(OemToQString(kCaptionRin), this)),
      cmdEse_(new QPushButton(OemToQString(kCaptionEse), this)),
      lblMsg_(new QLabel(this)),
      textFont_(ToQFont(font))
{
    // The surface takes its back and fore colours from the dialog's palette, so the drawn labels
    // sit on the same colour as the rest of the window.
    setModal(true);
    ImageSurface& surface = area_->Surface();
    surface.SetFont(font);
    surface.SetBackColor(ToRgb(palette().color(QPalette::Window)));
    surface.SetForeColor(ToRgb(palette().color(QPalette::WindowText)));

    // The editor has no frame and no margins, so its text starts where the text of the value field
    // it covers starts.
    txtGet_->setFrame(false);
    txtGet_->setTextMargins(0, 0, 0, 0);
    // The filter sends the editor's navigation keys to eventFilter before the line edit can act on
    // them.
    txtGet_->installEventFilter(this);
    // With TabFocus a click does not take the focus from the editor, so OnFocusChanged is not
    // triggered by pressing either button with the mouse.
    for (QPushButton* button : {cmdRin_, cmdEse_})
        button->setFocusPolicy(Qt::TabFocus);
    // The keyboard focus order is the editor, then cmdEse_, then cmdRin_.
    setTabOrder(txtGet_, cmdEse_);
    setTabOrder(cmdEse_, cmdRin_);
    // cmdRin_ goes through reject, the same path as Escape and the frame's close button, so the
    // form hears CmdRin_Click once on each of these paths.
    connect(cmdRin_, &QPushButton::clicked, this, &InpFrm::reject);
    connect(cmdEse_, &QPushButton::clicked, this, [this] { cmdEse_Click(); });
    // focusChanged is application-wide. The connection is kept so the destructor can cut it before
    // the child widgets are deleted.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget* old, QWidget* now) { OnFocusChanged(old, now); });

    // Element 0 of lblVal_ is never shown. CreateFields copies its font and frame style, and Sync
    // copies its palette, for each real field.
    auto* templateField = new QLabel(this);
    templateField->setFrameStyle(QFrame::Box | QFrame::Plain);
    templateField->setTextFormat(Qt::PlainText);
    templateField->setAutoFillBackground(true);
    QPalette grey = templateField->palette();
    grey.setColor(QPalette::Window, ToQColor(InpColField));
    templateField->setPalette(grey);
    templateField->hide();
    lblVal_.push_back(templateField);

    lblMsg_->setTextFormat(Qt::PlainText);
    lblMsg_->setAlignment(Qt::AlignCenter);
    QPalette warning = lblMsg_->palette();
    // The refusal line gets its own text colour in the WindowText role, apart from the rest of the
    // dialog.
    warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
    lblMsg_->setPalette(warning);
}

// The focus moves while the widgets go; the form must not hear of it then.
InpFrm::~InpFrm()
{
    disconnect(focusWatch_);
}

void InpFrm::ShowModal(InpForm& form, const ProgramWindow* caller)
{
    // form_ must be set before Build, which reads the descriptor through it.
    form_ = &form;
    Build(caller);
    // A null caller, or one that is not a widget, gives a null callerWidget, and the dialog then
    // has no transient parent.
    auto* callerWidget = const_cast<QWidget*>(dynamic_cast<const QWidget*>(caller));
    // winId creates the native window, so windowHandle is not null when the transient parent is
    // set before exec shows the dialog.
    winId();
    if (windowHandle())
        windowHandle()->setTransientParent(callerWidget ? callerWidget->window()->windowHandle() : nullptr);
    // The lock is held only for the duration of exec and is released before the fields are
    // destroyed.
    if (callerLock_)
        callerLock_->Take(this);
    txtGet_->setFocus();
    exec();
    if (callerLock_)
        callerLock_->Release(this);
    DestroyFields();
    form_ = nullptr;
    // Activation goes back to the caller only while it is still enabled.
    if (callerWidget && callerWidget->isEnabled())
        callerWidget->activateWindow();
}

void InpFrm::Build(const ProgramWindow* caller)
{
    const double tx = screen_.TwipsPerPixelX;
    const double ty = screen_.TwipsPerPixelY;
    // The frame size comes in pixels and is turned into twips for the layout; with 15 twips per
    // pixel, a frame of 8 by 30 pixels becomes 120 by 450 twips.
    const QSize frame = WindowFrameSize(*this, dynamic_cast<const QWidget*>(caller));
    const auto callerRect = caller ? caller->OuterRectTwips() : std::nullopt;
    layout_ = LayoutInputForm(form_->Desc(), area_->Surface(), frame.width() * tx, frame.height() * ty, callerRect);
    // The shared grid takes this form's grid, so grid-based drawing such as DrawCellFrame measures
    // cells in the form's font.
    grid_ = layout_.Grid;

    setWindowTitle(OemToQString(form_->Desc().InpCaption));
    const QSize inner(TwipsToPixels(layout_.InnerWidth, tx), TwipsToPixels(layout_.InnerHeight, ty));
    setFixedSize(inner);
    // The window moves only when the layout gives both Left and Top; otherwise the window system
    // places it.
    if (layout_.Left && layout_.Top)
        move(TwipsToPixels(*layout_.Left, tx), TwipsToPixels(*layout_.Top, ty));
    area_->setGeometry(QRect(QPoint(0, 0), inner));
    DrawArea();

    cmdRin_->setGeometry(ToPixels({layout_.RinLeft, layout_.ButtonTop, layout_.ButtonWidth, layout_.ButtonHeight}));
    cmdEse_->setGeometry(ToPixels({layout_.EseLeft, layout_.ButtonTop, layout_.ButtonWidth, layout_.ButtonHeight}));
    lblMsg_->setGeometry(ToPixels(layout_.Message));
    // The start-up gives labels and text boxes the fonts of their classes;
    // a value field and the editor over it show one text in one font.
    lblVal_[0]->setFont(textFont_);
    txtGet_->setFont(textFont_);
    // Index 0 of layout_.Fields pairs with the template, so the layout must hold at least one
    // entry, and real fields start at 1.
    lblVal_[0]->setGeometry(ToPixels(layout_.Fields[0].Rect));
    // The fields must exist before Sync, which walks lblVal_ to fill them.
    CreateFields();
    Sync();
}

// Labels, frames and titles are printed once per showing, in the form's font.
void InpFrm::DrawArea()
{
    ImageSurface& surface = area_->Surface();
    // The surface is resized to the widget before it is cleared, so the cleared image covers the
    // whole area.
    surface.Resize(area_->size());
    surface.Clear();
    for (const InpText& label : layout_.Labels) {
        surface.SetCurrentX(label.X);
        surface.SetCurrentY(label.Y);
        surface.Print(label.Text);
    }
    // Frames are drawn after the labels and before the titles, so a title that crosses a frame
    // line is printed over it.
    for (const InpFrameDesc& f : form_->Desc().Frames)
        DrawCellFrame(grid_, surface, f.Top, f.Left, f.Bottom, f.Right, f.Style, "");
    for (const InpText& title : layout_.Titles) {
        surface.SetCurrentX(title.X);
        surface.SetCurrentY(title.Y);
        surface.Print(title.Text);
    }
    surface.Refresh();
}

void InpFrm::CreateFields()
{
    const QLabel* templateField = lblVal_[0];
    for (std::size_t i = 1; i < layout_.Fields.size(); ++i) {
        auto* field = new QLabel(this);
        field->setFont(templateField->font());
        field->setFrameStyle(templateField->frameStyle());
        field->setTextFormat(Qt::PlainText);
        field->setAutoFillBackground(true);
        // The alignment follows the field's RightAligned, and the text is always centred
        // vertically.
        field->setAlignment((layout_.Fields[i].RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        field->setGeometry(ToPixels(layout_.Fields[i].Rect));
        // The filter turns a press on this field into lblVal_Click with its index.
        field->installEventFilter(this);
        field->show();
        lblVal_.push_back(field);
    }
    // Newer siblings stack above older ones, so without raise the fields created here would cover
    // the editor.
    txtGet_->raise();
}

void InpFrm::DestroyFields()
{
    // Fields are deleted from the back down to the template, so the next showing's CreateFields
    // starts from one element.
    while (lblVal_.size() > 1) {
        delete lblVal_.back();
        lblVal_.pop_back();
    }
    lblVal_[0]->hide();
}

// Shows the form's state: the fields' texts and colours, the editor's row,
// text and background, and the refusal's line.
void InpFrm::Sync()
{
    for (std::size_t i = 1; i < lblVal_.size(); ++i) {
        QLabel* field = lblVal_[i];
        field->setText(OemToQString(form_->FieldText(static_cast<int>(i))));
        // Each field's palette starts from the template's, so only the window colour differs from
        // field to field.
        QPalette back = lblVal_[0]->palette();
        back.setColor(QPalette::Window, ToQColor(form_->FieldBack(static_cast<int>(i))));
        field->setPalette(back);
    }
    lblMsg_->setText(OemToQString(form_->Refusal()));
    // InpRow indexes layout_.Fields directly and must lie within it.
    const auto row = static_cast<std::size_t>(form_->InpRow());
    txtGet_->setGeometry(ToPixels(EditorRect(layout_.Fields[row].Rect)));
    txtGet_->setVisible(form_->EditorShown());
    // The text is set only when it differs, because setText moves the cursor to the end and drops
    // the selection the user may be making.
    if (QStringToOem(txtGet_->text()) != form_->EditorText())
        txtGet_->setText(OemToQString(form_->EditorText()));
    if (form_->EditorSelected())
        txtGet_->selectAll();
    QPalette back = txtGet_->palette();
    back.setColor(QPalette::Base, ToQColor(form_->EditorBack()));
    // Only the background comes from the form; the text colour is always black.
    back.setColor(QPalette::Text, Qt::black);
    txtGet_->setPalette(back);
}

void InpFrm::TakeEditorText()
{
    // Every handler calls this first, so the form judges the text on screen rather than the text
    // of the last Sync.
    form_->SetEditorText(QStringToOem(txtGet_->text()));
}

bool InpFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Between showings form_ is null, and every event takes QDialog's default path.
    if (!form_)
        return QDialog::eventFilter(watched, event);
    if (watched == txtGet_ && event->type() == QEvent::KeyPress) {
        const InpKey key = KeyOf(*static_cast<QKeyEvent*>(event));
        if (key != InpKey::Other) {
            TakeEditorText();
            form_->txtGet_KeyDown(key);
            Sync();
            // A handled key is consumed, so Tab never moves Qt's focus and Enter never reaches the
            // dialog's default handling.
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        // Only presses on real fields (index 1 and up) are handled; a press on anything else falls
        // through.
        for (std::size_t i = 1; i < lblVal_.size(); ++i) {
            if (watched != lblVal_[i])
                continue;
            TakeEditorText();
            form_->lblVal_Click(static_cast<int>(i));
            Sync();
            // The focus goes back to the editor after a click, so typing continues in the row the
            // form has chosen.
            txtGet_->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Only a move to another control of this form leaves the row; "&Rinuncia"
// is the way out that keeps what was typed unchecked.
void InpFrm::OnFocusChanged(QWidget* old, QWidget* now)
{
    // Nothing happens when the focus goes nowhere, goes to cmdRin_, or goes to a widget of another
    // window such as a message box.
    if (!form_ || old != txtGet_ || !now || now == cmdRin_ || now->window() != this)
        return;
    TakeEditorText();
    const bool back = form_->txtGet_LostFocus();
    Sync();
    // When the form answers true, the focus is put back into the editor.
    if (back)
        txtGet_->setFocus();
}

void InpFrm::cmdEse_Click()
{
    if (!form_)
        return;
    TakeEditorText();
    // accept closes the dialog only when the form approves. Otherwise Sync shows the refusal and
    // the focus returns to the editor.
    if (form_->cmdEse_Click()) {
        accept();
        return;
    }
    Sync();
    txtGet_->setFocus();
}

void InpFrm::reject()
{
    // The form is told while form_ still points to it; QDialog::reject then ends exec.
    if (form_)
        form_->CmdRin_Click();
    QDialog::reject();
}

// The edges are rounded, not the sizes, so that rectangles that touch in
// twips touch in pixels too and never overlap by a rounding.
QRect InpFrm::ToPixels(const InpRect& rect) const
{
    const double tx = screen_.TwipsPerPixelX;
    const double ty = screen_.TwipsPerPixelY;
    // With 15 twips per pixel, Left 150 and Width 300 give the edges 10 and 30, so the width is
    // 20; a neighbour starting at 450 twips starts at pixel 30.
    const int left = TwipsToPixels(rect.Left, tx);
    const int top = TwipsToPixels(rect.Top, ty);
    return {left, top, TwipsToPixels(rect.Left + rect.Width, tx) - left,
            TwipsToPixels(rect.Top + rect.Height, ty) - top};
}
