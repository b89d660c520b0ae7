#pragma once
// The model choice "TORVAN: Selezione Funzione": the inner forms g(x) and
// the outer forms f[u] side by side, the composed model's text below them.
// "&Accetta" makes the choice the model; "&Rinuncia", the frame and Escape
// bring back the model as it was. The lists are filled from the catalogue
// each time the dialog opens: the catalogue changes only while it is closed.
#include "analysis/qt/function_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class MessageBox;
struct RunState;

class Sel_Fun : public FunctionDialog {
public:
    Sel_Fun(RunState& state, MessageBox& box, Torvan& main);

    // "&Selezione Funzione": the first entry of each list selected and its
    // composed text shown.
    void Open();

    QListWidget* List1() const { return List1_; }
    QListWidget* List2() const { return List2_; }
    QLineEdit* Text1() const { return Text1_; }
    // "&Accetta".
    void Command1_Click();
    // "&Rinuncia".
    void Command2_Click();

protected:
    void Cancel() override { Command2_Click(); }
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillLists();
    void ShowComposedPreview();

    RunState& state_;
    MessageBox& box_;
    QLabel* Label2_;
    QLabel* Label3_;
    QListWidget* List1_;
    QListWidget* List2_;
    QLineEdit* Text1_;
};
