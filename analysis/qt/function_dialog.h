#pragma once
// What the model choice and the load dialog share: a modeless top-level
// window laid out in twips that holds the main window disabled from the
// moment it opens until one of its buttons closes it. Closing it through its
// frame or with Escape is its cancel, so the main window is never left
// disabled.
#include <QWidget>

class Torvan;

// A control's geometry in twips: left, top, width, height.
struct TwipsPlace {
    int Left, Top, Width, Height;
};

void SetTwips(QWidget* control, const TwipsPlace& place);

class FunctionDialog : public QWidget {
public:
    FunctionDialog(Torvan& main, const char* caption, int clientWidthTwips, int clientHeightTwips);

protected:
    // Shows the dialog with its top topTwips below the main window's top,
    // centred on it horizontally (outer widths), and takes the main
    // window's lock.
    void ShowOverMain(int topTwips);
    // Hides the dialog, releases the lock and gives the main window the
    // focus.
    void Finish();
    // The dialog's "&Rinuncia".
    virtual void Cancel() = 0;

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Torvan& main_;
};
