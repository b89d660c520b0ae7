#pragma once
#include <QPixmap>
#include <QSize>

// The main window's three background pictures (index 0..2), drawn at the
// given size: soft gradients that keep the window calm behind its menus.
QPixmap BackgroundPicture(int index, const QSize& size);
