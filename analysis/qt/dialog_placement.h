#pragma once
// Where the function dialogs open: their top 600 twips below the main
// window's top, centred on it horizontally, outer widths reckoned.
#include <QWidget>

void PlaceBelowTopOf(QWidget& dialog, const QWidget& main, double topOffsetTwips);
