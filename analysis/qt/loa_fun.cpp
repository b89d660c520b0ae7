/*
 * Builds the load dialog and drives it from the function buffer. Open fills the list from
 * FilDes[1..FilNFun], then shows the first function. Each row change lets ChooseLoadFunction set
 * LoaSel, and the two read-only boxes are filled from FilPar and FilDef. "&Accetta" adds the
 * current function and calls Msg when that succeeds; "&Rinuncia" clears LoaSel. Both close through
 * Finish, which frees the main window.
 */
#include "analysis/qt/loa_fun.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analysis/load_function.h"
#include "platform/qt/oem_text.h"
#include "shell/qt/torvan_window.h"
#include "state/run_state.h"

namespace {

QGroupBox* Frame(const char* title, const TwipsPlace& place, QWidget* parent)
{
    auto* frame = new QGroupBox(QString::fromLatin1(title), parent);
    SetTwips(frame, place);
    return frame;
}

}  // namespace

Loa_Fun::Loa_Fun(RunState& state, Torvan& main)
    : FunctionDialog(main, "TORVAN: Carica Funzione", 6372, 5532), state_(state)
{
    QGroupBox* fraDes = Frame("Descrizione", {120, 120, 6132, 2892}, this);
    QGroupBox* fraPar = Frame("Parametri", {120, 3120, 6132, 612}, this);
    QGroupBox* fraDef = Frame("Definizione", {120, 3840, 6132, 972}, this);
    // The boxes are children of the group boxes, so their twip places are relative to each frame.
    LstFun_ = new QListWidget(fraDes);
    TxtPar_ = new QLineEdit(fraPar);
    TxtDef_ = new QPlainTextEdit(fraDef);
    SetTwips(LstFun_, {120, 240, 5892, 2424});
    SetTwips(TxtPar_, {120, 240, 5892, 288});
    SetTwips(TxtDef_, {120, 240, 5892, 612});
    // The two boxes only show the selected function: the focus stays on
    // the list.
    TxtPar_->setReadOnly(true);
    TxtDef_->setReadOnly(true);
    TxtPar_->setFocusPolicy(Qt::NoFocus);
    TxtDef_->setFocusPolicy(Qt::NoFocus);
    auto* cmdRin = new QPushButton(QStringLiteral("&Rinuncia"), this);
    auto* cmdAcc = new QPushButton(QStringLiteral("&Accetta"), this);
    SetTwips(cmdRin, {120, 5040, 1332, 372});
    SetTwips(cmdAcc, {4920, 5040, 1332, 372});
    connect(LstFun_, &QListWidget::currentRowChanged, this, [this] { LstFun_Click(); });
    connect(cmdAcc, &QPushButton::clicked, this, [this] { CmdAcc_Click(); });
    connect(cmdRin, &QPushButton::clicked, this, [this] { CmdRin_Click(); });
}

void Loa_Fun::Open()
{
    {
        // The blocker keeps clear, addItem and setCurrentRow from calling LstFun_Click on each
        // change; the single call after the block shows the selection.
        const QSignalBlocker block(LstFun_);
        LstFun_->clear();
        for (int i = 1; i <= state_.Fil.FilNFun; ++i)
            LstFun_->addItem(OemToQString(state_.Fil.FilDes[static_cast<std::size_t>(i)]));
        LstFun_->setCurrentRow(0);
    }
    LstFun_Click();
    ShowOverMain(600);
    LstFun_->setFocus();
}

void Loa_Fun::LstFun_Click()
{
    FunBuffer& fil = state_.Fil;
    ChooseLoadFunction(fil, LstFun_->currentRow());
    const auto k = static_cast<std::size_t>(fil.LoaSel);
    // LoaSel 0 means no function, and both boxes are emptied.
    TxtPar_->setText(fil.LoaSel ? OemToQString(fil.FilPar[k]) : QString());
    TxtDef_->setPlainText(fil.LoaSel ? OemToQString(fil.FilDef[k]) : QString());
}

void Loa_Fun::CmdAcc_Click()
{
    // The selection is taken again from the current row at the moment of acceptance.
    ChooseLoadFunction(state_.Fil, LstFun_->currentRow());
    // The dialog closes whether or not the function was added.
    if (AddLoadedFunction(state_, main_.Menus()))
        main_.Msg();
    Finish();
}

void Loa_Fun::CmdRin_Click()
{
    // With LoaSel 0 no function is left chosen for loading.
    state_.Fil.LoaSel = 0;
    Finish();
}
