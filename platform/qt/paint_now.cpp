#include "platform/qt/paint_now.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

#include "platform/qt/vector_state.h"

namespace {

constexpr qint64 kLongestWaitMs = 1000;

bool Exposed(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->isExposed();
}

}  // namespace

void PaintShownWindowNow(QWidget& window)
{
    QElapsedTimer waited;
    waited.start();
    // Pending repaints and resizes (the main window greyed by a hold, a new
    // size of this window) are handled even when the window is exposed.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (window.isVisible() && !window.isMinimized() && !Exposed(window) && waited.elapsed() < kLongestWaitMs) {
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    window.repaint();
    ClearUpperVectorState();
}
