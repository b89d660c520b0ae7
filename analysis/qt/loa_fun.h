#pragma once
// The load dialog "TORVAN: Carica Funzione": the descriptions of the
// functions of the last function file read, with the parameters and the
// definition of the one selected. "&Accetta" adds it to the catalogue as a
// new inner form; the frame and Escape act as "&Rinuncia".
#include "analysis/qt/function_dialog.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
struct RunState;

class Loa_Fun : public FunctionDialog {
public:
    Loa_Fun(RunState& state, Torvan& main);

    // "&Carica Funzione": the list from the function buffer, its first
    // function selected and shown.
    void Open();

    QListWidget* LstFun() const { return LstFun_; }
    QLineEdit* TxtPar() const { return TxtPar_; }
    QPlainTextEdit* TxtDef() const { return TxtDef_; }
    // "&Accetta".
    void CmdAcc_Click();
    // "&Rinuncia".
    void CmdRin_Click();

protected:
    void Cancel() override { CmdRin_Click(); }

private:
    // A description chosen in the list "Descrizione".
    void LstFun_Click();

    RunState& state_;
    QListWidget* LstFun_;
    QLineEdit* TxtPar_;
    QPlainTextEdit* TxtDef_;
};
