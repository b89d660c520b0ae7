#pragma once
// Paints the marks of a text window's surface (platform/surface_marks.h) on
// a painter whose units are that surface's pixels: the window's own image,
// or a printed page under a scaling. Fonts are sized for the surface's
// resolution, whatever the painter's device, so a text keeps its size
// against the cells it was laid out in.
#include <QPainter>
#include <QRectF>

#include "platform/surface_marks.h"

// The font of a text on the painter's device. twipsPerPixelY: the height of
// one pixel of the surface, in twips.
QFont SurfaceFont(const QPainter& painter, const FontSpec& spec, double twipsPerPixelY);
// The text in that font.
void PaintSurfaceText(QPainter& painter, const SurfaceText& text, const QFont& font);
// The area takes the background, then every mark in its order; nothing is
// painted outside the area.
void PaintSurfaceMarks(QPainter& painter, const SurfaceMarks& marks, const QRectF& area, double twipsPerPixelY);
