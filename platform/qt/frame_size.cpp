/*
 * Frame size is outer minus inner size. When both are zero, as before the window is shown, the
 * frame of the caller's window is used, if there is a caller.
 */
#include "platform/qt/frame_size.h"

#include <QWidget>

QSize WindowFrameSize(const QWidget& window, const QWidget* caller)
{
    const QSize own = window.frameGeometry().size() - window.size();
    if (!own.isNull() || !caller)
        return own;
    const QWidget* callerWindow = caller->window();
    return callerWindow->frameGeometry().size() - callerWindow->size();
}
