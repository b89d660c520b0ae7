#pragma once
// The model choice "TORVAN: Selezione Funzione": the inner forms g(x) and
// the outer forms f[u] side by side, the composed model's text below them.
// A modeless top-level window that holds the main window disabled while it
// is open; "&Accetta" makes the choice the model, "&Rinuncia", the frame
// and Escape bring back the model as it was.
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class MessageBox;
class Torvan;
struct RunState;

class Sel_Fun : public QWidget {
public:
    Sel_Fun(RunState& state, MessageBox& box, Torvan& main);

    // "&Selezione Funzione": the lists from the catalogue, the first entry
    // of each selected and its composed text shown.
    void Open();

    QListWidget* List1() const { return List1_; }
    QListWidget* List2() const { return List2_; }
    QLineEdit* Text1() const { return Text1_; }
    QLabel* Label2() const { return Label2_; }
    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillLists();
    void ShowComposedPreview();
    void Finish();

    RunState& state_;
    MessageBox& box_;
    Torvan& main_;
    QLabel* Label2_;
    QLabel* Label3_;
    QListWidget* List1_;
    QListWidget* List2_;
    QLineEdit* Text1_;
};
