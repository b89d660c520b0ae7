#pragma once
// Places a control by its position and size in twips, as the option panels'
// definitions give them.
#include <QWidget>

#include "platform/qt/screen_metrics.h"

inline void SetTwipsGeometry(QWidget* w, const ScreenMetrics& m, double left, double top, double width, double height)
{
    w->setGeometry(TwipsToPixels(left, m.TwipsPerPixelX), TwipsToPixels(top, m.TwipsPerPixelY),
                   TwipsToPixels(width, m.TwipsPerPixelX), TwipsToPixels(height, m.TwipsPerPixelY));
}
