/*
 * Builds the model choice dialog and keeps its preview in step with the lists. Open prepares the
 * model through OpenModelChoice, fills both lists from the catalogue with signals blocked, sets
 * the text font, shows the dialog and selects the first rows. Each row change in either list
 * passes both current rows to ShowComposedPreview and shows the resulting FunText. "&Accetta"
 * closes only when AcceptModelChoice succeeds; "&Rinuncia" goes through CancelModelChoice. An
 * event filter colours each caption while its list has the focus.
 */
#include "analysis/qt/sel_fun.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "analysis/model_choice.h"
#include "platform/qt/font_map.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/screen_metrics.h"
#include "shell/qt/torvan_window.h"
#include "state/run_state.h"

namespace {

QLabel* PlainLabel(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    // Plain text, so captions such as "f[u]" are never read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The caption of a list shows whether its list has the focus.
void Highlight(QLabel* label, bool focused)
{
    QPalette palette = label->palette();
    // With the focus the caption gets the active highlight colour and white text; without it, the
    // button colour and black text.
    palette.setColor(QPalette::Window, focused ? palette.color(QPalette::Active, QPalette::Highlight)
                                               : palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, focused ? Qt::white : Qt::black);
    label->setPalette(palette);
}

}  // namespace

Sel_Fun::Sel_Fun(RunState& state, MessageBox& box, Torvan& main)
    : FunctionDialog(main, "TORVAN: Selezione Funzione", 7332, 4812),
      state_(state),
      box_(box),
      Label2_(PlainLabel("g(x)", this)),
      Label3_(PlainLabel("f[u]", this)),
      List1_(new QListWidget(this)),
      List2_(new QListWidget(this)),
      Text1_(new QLineEdit(this))
{
    auto* label1 = PlainLabel("F(x)=f[u], u=g(x)", this);
    auto* command2 = new QPushButton(QStringLiteral("&Rinuncia"), this);
    auto* command1 = new QPushButton(QStringLiteral("&Accetta"), this);
    SetTwips(label1, {0, 0, 7332, 360});
    SetTwips(Label2_, {0, 360, 3612, 372});
    SetTwips(Label3_, {3720, 360, 3612, 372});
    SetTwips(List1_, {0, 720, 3612, 2424});
    SetTwips(List2_, {3720, 720, 3612, 2424});
    SetTwips(Text1_, {0, 3720, 7212, 372});
    SetTwips(command2, {960, 4320, 1332, 372});
    SetTwips(command1, {5040, 4320, 1332, 372});
    for (QLabel* label : {Label2_, Label3_}) {
        // Without an auto-filled background the Window colour of the palette would not be painted.
        label->setAutoFillBackground(true);
        Highlight(label, false);
    }
    Text1_->setReadOnly(true);
    // The filter on both lists catches their focus changes for the captions.
    List1_->installEventFilter(this);
    List2_->installEventFilter(this);
    connect(List1_, &QListWidget::currentRowChanged, this, [this] { ShowComposedPreview(); });
    connect(List2_, &QListWidget::currentRowChanged, this, [this] { ShowComposedPreview(); });
    connect(command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Sel_Fun::Open()
{
    OpenModelChoice(state_.Mod);
    FillLists();
    for (QWidget* box : {static_cast<QWidget*>(List1_), static_cast<QWidget*>(List2_), static_cast<QWidget*>(Text1_)})
        box->setFont(ToQFont(state_.FntText));
    ShowOverMain(600);
    // Selecting the row that is already current emits nothing, so the
    // preview runs here for the first entries.
    List1_->setCurrentRow(0);
    List2_->setCurrentRow(0);
    ShowComposedPreview();
    List1_->setFocus();
}

void Sel_Fun::FillLists()
{
    // The blockers keep clear and addItem from running the preview while the lists are half
    // filled; they lift when the function returns.
    const QSignalBlocker blockG(List1_);
    const QSignalBlocker blockF(List2_);
    const FunCatalog& cat = state_.Cat;
    List1_->clear();
    for (int i = 1; i <= cat.NCatG; ++i)
        List1_->addItem(OemToQString(cat.CatGText[static_cast<std::size_t>(i)]));
    List2_->clear();
    for (int i = 1; i <= cat.NCatF; ++i)
        List2_->addItem(OemToQString(cat.CatFText[static_cast<std::size_t>(i)]));
}

void Sel_Fun::ShowComposedPreview()
{
    ::ShowComposedPreview(state_.Cat, state_.Mod, List1_->currentRow(), List2_->currentRow());
    Text1_->setText(OemToQString(state_.Mod.FunText));
}

void Sel_Fun::Command1_Click()
{
    // On failure the dialog stays open and the main window stays locked, so another choice can be
    // made.
    if (!AcceptModelChoice(state_, box_, main_, main_.Menus()))
        return;
    Finish();
}

void Sel_Fun::Command2_Click()
{
    CancelModelChoice(state_.Mod);
    Finish();
}

// When the dialog becomes the active window it moves 300 twips below the
// main window's top and the g list takes the focus.
void Sel_Fun::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only becoming active while visible counts; losing activation and all other changes pass
    // through.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !isVisible())
        return;
    const double twipsPerPixel = ScreenMetricsOf(screen()).TwipsPerPixelY;
    // Only the top changes: each activation moves it to 300 twips, in place of the 600 twips
    // ShowOverMain used.
    move(x(), main_.frameGeometry().top() + TwipsToPixels(300, twipsPerPixel));
    List1_->setFocus();
}

bool Sel_Fun::eventFilter(QObject* watched, QEvent* event)
{
    const bool in = event->type() == QEvent::FocusIn;
    if (in || event->type() == QEvent::FocusOut) {
        if (watched == List1_) Highlight(Label2_, in);
        if (watched == List2_) Highlight(Label3_, in);
    }
    // The filter never consumes an event; each one goes on unchanged.
    return QWidget::eventFilter(watched, event);
}
