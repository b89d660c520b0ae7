#pragma once
// The persistent image behind a window (a text window's drawing area, a
// graph window): it has the screen's resolution, so text is measured and
// drawn on it at the size it has in the window.
#include <QColor>
#include <QImage>
#include <QSize>

QImage ScreenImage(QSize pixels, double twipsPerPixelX, double twipsPerPixelY, const QColor& fill);
