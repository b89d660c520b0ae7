#pragma once
// The window of one figure or graph-file run. A click opens its small menu:
// continue, leave (the window closes and frees its picture, since nothing
// shows a left window again), copy the picture to the clipboard, or print it.
#include "platform/qt/graph_window.h"
#include "platform/window_rect.h"

class MessageBox;

class VeltFrm : public GraphWindow, public ProgramWindow {
    Q_OBJECT
public:
    // owner: the main window, which gets the focus when the window is left
    // and frees the windows still open when the program ends.
    VeltFrm(MessageBox& box, QWidget* owner);

    std::optional<WindowRect> OuterRectTwips() const override;

    // What the menu's buttons do.
    void Leave();
    void CopyPicture();
    void PrintWindow();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    MessageBox& box_;
    QWidget* owner_;
};
