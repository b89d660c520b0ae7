/*
 * Drains the pending events once, with a temporary application-wide filter that swallows input and
 * close events. Everything else is delivered as usual.
 */
#include "platform/qt/discard_input.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

bool IsUsersRequest(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    // Close counts as the user's request, so a window closed during the computation stays open.
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

class InputSwallower : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return IsUsersRequest(event->type()); }
};

}  // namespace

void DiscardQueuedUserInput()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    InputSwallower swallower;
    app->installEventFilter(&swallower);
    // The filter is taken off before the stack object it points to is destroyed.
    QCoreApplication::processEvents();
    app->removeEventFilter(&swallower);
}
