#pragma once
// Paints a top-level window that was just shown, before the caller goes on.
// A shown window is painted only once the window system has exposed it,
// which it says through the event loop; a computation that draws its
// progress without returning there would otherwise draw into a window that
// never shows it.
#include <QWidget>

// Handles the window system's pending events, and waits at most about a
// second for the window to be exposed, then paints it. No key or mouse
// input is delivered meanwhile: it waits in the queue as it would while the
// caller computes.
void PaintShownWindowNow(QWidget& window);
