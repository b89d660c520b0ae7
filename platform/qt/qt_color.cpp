/*
 * Unpacks an RgbColor's low three bytes as red, green and blue.
 */
#include "platform/qt/qt_color.h"

QColor ToQColor(RgbColor color)
{
    return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
            static_cast<int>((color >> 16) & 0xFF)};
}
