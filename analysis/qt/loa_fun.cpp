#include "analysis/qt/loa_fun.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analysis/load_function.h"
#include "analysis/qt/dialog_placement.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/screen_metrics.h"
#include "shell/qt/torvan_window.h"
#include "shell/run_state.h"

namespace {

struct Place {
    int Left, Top, Width, Height;
};

void SetTwips(QWidget* control, const Place& p, const ScreenMetrics& s)
{
    control->setGeometry(TwipsToPixels(p.Left, s.TwipsPerPixelX), TwipsToPixels(p.Top, s.TwipsPerPixelY),
                         TwipsToPixels(p.Width, s.TwipsPerPixelX), TwipsToPixels(p.Height, s.TwipsPerPixelY));
}

QGroupBox* Frame(const char* title, const Place& p, const ScreenMetrics& s, QWidget* parent)
{
    auto* frame = new QGroupBox(QString::fromLatin1(title), parent);
    SetTwips(frame, p, s);
    return frame;
}

constexpr int kClientWidth = 6372;
constexpr int kClientHeight = 5532;

}  // namespace

Loa_Fun::Loa_Fun(RunState& state, Torvan& main) : QWidget(nullptr, Qt::Window), state_(state), main_(main)
{
    setWindowTitle(QStringLiteral("TORVAN: Carica Funzione"));
    const ScreenMetrics s = ScreenMetricsOf();
    QGroupBox* fraDes = Frame("Descrizione", {120, 120, 6132, 2892}, s, this);
    QGroupBox* fraPar = Frame("Parametri", {120, 3120, 6132, 612}, s, this);
    QGroupBox* fraDef = Frame("Definizione", {120, 3840, 6132, 972}, s, this);
    LstFun_ = new QListWidget(fraDes);
    TxtPar_ = new QLineEdit(fraPar);
    TxtDef_ = new QPlainTextEdit(fraDef);
    SetTwips(LstFun_, {120, 240, 5892, 2424}, s);
    SetTwips(TxtPar_, {120, 240, 5892, 288}, s);
    SetTwips(TxtDef_, {120, 240, 5892, 612}, s);
    // The two boxes only show the selected function: the focus stays on
    // the list.
    TxtPar_->setReadOnly(true);
    TxtDef_->setReadOnly(true);
    TxtPar_->setFocusPolicy(Qt::NoFocus);
    TxtDef_->setFocusPolicy(Qt::NoFocus);
    auto* cmdRin = new QPushButton(QStringLiteral("&Rinuncia"), this);
    auto* cmdAcc = new QPushButton(QStringLiteral("&Accetta"), this);
    SetTwips(cmdRin, {120, 5040, 1332, 372}, s);
    SetTwips(cmdAcc, {4920, 5040, 1332, 372}, s);
    setFixedSize(TwipsToPixels(kClientWidth, s.TwipsPerPixelX), TwipsToPixels(kClientHeight, s.TwipsPerPixelY));
    connect(LstFun_, &QListWidget::currentRowChanged, this, [this] { LstFun_Click(); });
    connect(cmdAcc, &QPushButton::clicked, this, [this] { CmdAcc_Click(); });
    connect(cmdRin, &QPushButton::clicked, this, [this] { CmdRin_Click(); });
}

void Loa_Fun::Open()
{
    {
        const QSignalBlocker block(LstFun_);
        LstFun_->clear();
        for (int i = 1; i <= state_.Fil.FilNFun; ++i)
            LstFun_->addItem(OemToQString(state_.Fil.FilDes[static_cast<std::size_t>(i)]));
        LstFun_->setCurrentRow(0);
    }
    LstFun_Click();
    PlaceBelowTopOf(*this, main_, 600);
    main_.Lock().Take(this);
    show();
    raise();
    activateWindow();
    LstFun_->setFocus();
}

void Loa_Fun::LstFun_Click()
{
    FunBuffer& fil = state_.Fil;
    ChooseLoadFunction(fil, LstFun_->currentRow());
    const auto k = static_cast<std::size_t>(fil.LoaSel);
    TxtPar_->setText(fil.LoaSel ? OemToQString(fil.FilPar[k]) : QString());
    TxtDef_->setPlainText(fil.LoaSel ? OemToQString(fil.FilDef[k]) : QString());
}

void Loa_Fun::CmdAcc_Click()
{
    ChooseLoadFunction(state_.Fil, LstFun_->currentRow());
    if (AddLoadedFunction(state_, main_.Menus()))
        main_.Msg();
    Finish();
}

void Loa_Fun::CmdRin_Click()
{
    state_.Fil.LoaSel = 0;
    Finish();
}

void Loa_Fun::Finish()
{
    hide();
    main_.Lock().Release(this);
    main_.activateWindow();
}

void Loa_Fun::closeEvent(QCloseEvent* event)
{
    if (isVisible())
        CmdRin_Click();
    event->accept();
}

void Loa_Fun::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        CmdRin_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
