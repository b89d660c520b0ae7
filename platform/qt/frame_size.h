#pragma once
#include <QSize>

class QWidget;

// Outer size - inner size of a top-level window. The platform knows the
// window's frame only once it has been shown; until then the caller's
// top-level window, framed the same way, stands in for it.
QSize WindowFrameSize(const QWidget& window, const QWidget* caller);
