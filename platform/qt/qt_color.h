#pragma once
// The program's RGB values (red in the low byte) as Qt colours.
#include <QColor>

#include "platform/drawing_surface.h"

QColor ToQColor(RgbColor color);
