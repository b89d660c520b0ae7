/*
 * Draws a graph's lines, curves, polygons, circles and text through the painter a subclass
 * provides; PainterFor sets on it only the pen, brush and clip that differ from what it last set.
 * Every drawing checks its coordinates are finite, and either skips the bad parts or draws
 * nothing. Text is drawn and measured in a font built from the graph font's name, with its points
 * multiplied by FontScale. Width tables for the 256 codes are cached by font, size and device
 * resolution.
 */
#include "platform/qt/painter_backend.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <vector>

#include "platform/qt/font_map.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/symbol_text.h"

namespace {

// Only the low three bits choose the style, so any integer maps to one of the eight; e.g. 9 gives
// index 1, no brush.
Qt::BrushStyle BrushStyle(int fillStyle)
{
    static constexpr std::array<Qt::BrushStyle, 8> kStyles{
        Qt::SolidPattern, Qt::NoBrush,       Qt::HorPattern,   Qt::VerPattern,
        Qt::BDiagPattern, Qt::FDiagPattern,  Qt::CrossPattern, Qt::DiagCrossPattern};
    return kStyles.at(static_cast<std::size_t>(fillStyle & 7));
}

Qt::PenStyle PenStyle(int lineStyle)
{
    static constexpr std::array<Qt::PenStyle, 5> kStyles{Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                         Qt::DashDotLine, Qt::DashDotDotLine};
    // Styles outside 0 to 4 fall back to a solid line rather than indexing past the table.
    return lineStyle >= 0 && lineStyle < 5 ? kStyles.at(static_cast<std::size_t>(lineStyle)) : Qt::SolidLine;
}

constexpr int kSolidFill = 0;

bool Finite(PixelPoint p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

bool AllFinite(const std::vector<PixelPoint>& points)
{
    for (const PixelPoint& p : points) {
        if (!Finite(p))
            return false;
    }
    return true;
}

QPolygonF ToPolygon(const std::vector<PixelPoint>& points)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PixelPoint& p : points)
        polygon << QPointF(p.X, p.Y);
    return polygon;
}


// Past this many cached width tables, the whole cache is emptied rather than trimmed.
constexpr std::size_t kWidthTablesKept = 32;

// The 256 one-byte codes in order.
constexpr std::array<char, 256> kCodes = [] {
    std::array<char, 256> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = static_cast<char>(i);
    return codes;
}();

QString ShownText(const std::string& text, const GraphFont& font)
{
    return IsSymbolFont(font.Name) ? SymbolToQString(text) : OemToQString(text);
}

}  // namespace

QFont PainterBackend::DrawingFont(const GraphFont& font) const
{
    // Only the family is taken from the font map; the size is set next, with zero or negative
    // points taken as one, e.g. 0 points at scale 2 gives 2 points.
    QFont qfont = ToQFont(FontSpec{font.Name, 10, false, false});
    qfont.setPointSizeF((font.Points > 0 ? font.Points : 1) * FontScale());
    return qfont;
}

void PainterBackend::SetForeColor(RgbColor color) { fore_ = color; }
void PainterBackend::SetFillColor(RgbColor color) { fill_ = color; }
void PainterBackend::SetFillStyle(int style) { fillStyle_ = style & 7; }

void PainterBackend::SetLine(int widthPixels, int style)
{
    lineWidth_ = widthPixels > 0 ? widthPixels : 1;
    lineStyle_ = style;
}

void PainterBackend::SetClip(const PixelRect& rect)
{
    // The rectangle's right and bottom edges are exclusive and QRect's corner form is inclusive,
    // so 1 is taken off; e.g. Left 0, Right 100 gives a clip 100 pixels wide. The painter gets it
    // on the next drawing.
    clip_ = QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
    painterClipStale_ = true;
}

void PainterBackend::DropClip()
{
    clip_.reset();
    painterClipStale_ = true;
}

void PainterBackend::PainterOpened(QPainter& painter)
{
    // A transparent background keeps hatched brushes and dashed pens from filling their gaps with
    // the background colour.
    painter.setBackgroundMode(Qt::TransparentMode);
    // Forgetting what the painter holds makes the next PainterFor set pen, brush and clip afresh.
    painterPen_.reset();
    painterBrush_.reset();
    painterClipStale_ = true;
}

QPainter* PainterBackend::PainterFor(const PenKey& pen, const std::optional<BrushKey>& brush)
{
    QPainter* painter = ActivePainter();
    if (!painter)
        return nullptr;
    // An empty optional never equals a key, so the first drawing after opening always sets the
    // pen; an invisible pen becomes no pen, so fills get no outline.
    if (painterPen_ != pen) {
        if (pen.Visible) {
            painter->setPen(QPen(ToQColor(pen.Color), pen.Width, PenStyle(pen.Style),
                                 pen.FlatEnds ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
        } else {
            painter->setPen(Qt::NoPen);
        }
        painterPen_ = pen;
    }
    // With no brush asked for, the painter keeps whatever brush it had; lines, polylines, stroked
    // paths and text do not fill.
    if (brush && painterBrush_ != brush) {
        painter->setBrush(brush->Visible ? QBrush(ToQColor(brush->Color), BrushStyle(brush->Style))
                                         : QBrush(Qt::NoBrush));
        painterBrush_ = brush;
    }
    // The clip is applied only after SetClip, DropClip or a new painter marked it stale.
    if (painterClipStale_) {
        if (clip_)
            painter->setClipRect(*clip_);
        else
            painter->setClipping(false);
        painterClipStale_ = false;
    }
    return painter;
}

QBrush PainterBackend::FillBrush() const { return QBrush(ToQColor(fill_), BrushStyle(fillStyle_)); }

void PainterBackend::Line(PixelPoint from, PixelPoint to)
{
    if (!Finite(from) || !Finite(to))
        return;
    // A line with a non-finite end is dropped entirely.
    if (QPainter* painter = PainterFor(LinePen(), std::nullopt))
        painter->drawLine(QPointF(from.X, from.Y), QPointF(to.X, to.Y));
}

// Each line is drawn on its own, as Line draws it: on a printed page a chain
// stroked as one path would cover its shared end points once rather than
// twice, which shows where the page is rendered with antialiasing.
void PainterBackend::Lines(const std::vector<PixelPoint>& points)
{
    if (points.size() < 2)
        return;
    QPainter* painter = PainterFor(LinePen(), std::nullopt);
    if (!painter)
        return;
    // A segment touching a non-finite point is skipped while the rest of the chain is drawn; e.g.
    // points A, NaN, B, C draw only B to C.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (Finite(points[i - 1]) && Finite(points[i]))
            painter->drawLine(QPointF(points[i - 1].X, points[i - 1].Y), QPointF(points[i].X, points[i].Y));
    }
}

void PainterBackend::Polyline(const std::vector<PixelPoint>& points)
{
    // Unlike Lines, one non-finite point drops the whole polyline, since it is drawn as one shape.
    if (points.size() < 2 || !AllFinite(points))
        return;
    if (QPainter* painter = PainterFor(OutlinePen(), std::nullopt))
        painter->drawPolyline(ToPolygon(points));
}

void PainterBackend::PolyBezier(const std::vector<PixelPoint>& points)
{
    if (points.size() < 4 || !AllFinite(points))
        return;
    QPainterPath path(QPointF(points[0].X, points[0].Y));
    // After the start point, each cubic takes three points, two controls and an end; leftovers
    // that make no full segment are ignored, e.g. 6 points give one curve and 2 unused.
    for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
        path.cubicTo(QPointF(points[i].X, points[i].Y), QPointF(points[i + 1].X, points[i + 1].Y),
                     QPointF(points[i + 2].X, points[i + 2].Y));
    }
    if (QPainter* painter = PainterFor(OutlinePen(), std::nullopt))
        painter->strokePath(path, painter->pen());
}

void PainterBackend::Path(const std::vector<PixelPoint>& points, PathPaint paint)
{
    if (points.size() < 2 || !AllFinite(points))
        return;
    // A fill-only path gets an invisible pen and a stroke-only path an invisible brush, so
    // drawPolygon paints just the parts asked for; any other paint gets both.
    const PenKey pen = paint == PathPaint::Fill ? PenKey{} : OutlinePen();
    const BrushKey brush = paint == PathPaint::Stroke ? BrushKey{} : FillBrushKey();
    if (QPainter* painter = PainterFor(pen, brush))
        painter->drawPolygon(ToPolygon(points));
}

void PainterBackend::FillSolid(const std::vector<PixelPoint>& points, RgbColor color)
{
    if (points.size() < 3 || !AllFinite(points))
        return;
    // A solid fill in the given colour with no outline, apart from the graph's fill settings;
    // fewer than three points enclose nothing.
    if (QPainter* painter = PainterFor(PenKey{}, BrushKey{true, color, kSolidFill}))
        painter->drawPolygon(ToPolygon(points));
}

void PainterBackend::Circle(PixelPoint centre, double radius) { Circles({centre}, radius); }

void PainterBackend::Circles(const std::vector<PixelPoint>& centres, double radius)
{
    // The circles take both the outline pen and the fill brush; a non-finite radius draws none of
    // them.
    if (!std::isfinite(radius))
        return;
    QPainter* painter = PainterFor(OutlinePen(), FillBrushKey());
    if (!painter)
        return;
    for (const PixelPoint& centre : centres) {
        if (Finite(centre))
            painter->drawEllipse(QPointF(centre.X, centre.Y), radius, radius);
    }
}

void PainterBackend::Text(PixelPoint topLeft, const std::string& text, const GraphFont& font,
                          double angleDegrees)
{
    if (!Finite(topLeft) || !std::isfinite(angleDegrees))
        return;
    QPainter* painter = PainterFor(OutlinePen(), std::nullopt);
    if (!painter)
        return;
    const QFont qfont = DrawingFont(font);
    // The font and the moved, rotated coordinates are restored afterwards, so the pen, brush and
    // clip that PainterFor knows of stay as they were.
    painter->save();
    painter->setFont(qfont);
    painter->translate(topLeft.X, topLeft.Y);
    // Qt rotates clockwise with y pointing down, so the angle is negated to turn the text
    // counterclockwise as seen.
    painter->rotate(-angleDegrees);
    // The baseline goes one ascent below the rotated origin, so topLeft is the text's top-left
    // corner; the ascent is measured on the painter's own device.
    painter->drawText(QPointF(0, QFontMetricsF(qfont, painter->device()).ascent()), ShownText(text, font));
    painter->restore();
}

PixelPoint PainterBackend::TextSize(const std::string& text, const GraphFont& font) const
{
    const QFontMetricsF metrics(DrawingFont(font), MeasuringDevice());
    // Width is the advance of the shown string; height is the font's full line height, whatever
    // the characters.
    return {metrics.horizontalAdvance(ShownText(text, font)), metrics.height()};
}

double PainterBackend::TextAscent(const GraphFont& font) const
{
    return QFontMetricsF(DrawingFont(font), MeasuringDevice()).ascent();
}

// Every typeset text asks for the tables of its two fonts, nearly always at
// a size already measured: the tables are kept by font, size and the
// resolution of the device they were measured on.
CharWidthTable PainterBackend::CharWidths(const GraphFont& font) const
{
    const QPaintDevice* device = MeasuringDevice();
    // The device's horizontal resolution is part of the key, so a table measured for the screen is
    // not reused on a printer; with no device the key uses 0.
    const WidthKey key{font.Name, font.Points, device ? device->logicalDpiX() : 0};
    if (const auto known = widthTables_.find(key); known != widthTables_.end())
        return known->second;
    const QFontMetricsF metrics(DrawingFont(font), device);
    // All 256 codes pass through the same conversion as drawn text in one string, and code i is
    // read as character i of the result.
    const QString shown = ShownText(std::string(kCodes.begin(), kCodes.end()), font);
    CharWidthTable widths{};
    for (std::size_t code = 0; code < widths.size(); ++code)
        widths[code] = metrics.horizontalAdvance(shown.at(static_cast<qsizetype>(code)));
    // A full cache is emptied before the new table goes in, so it never holds more than
    // kWidthTablesKept tables.
    if (widthTables_.size() >= kWidthTablesKept)
        widthTables_.clear();
    widthTables_.emplace(key, widths);
    return widths;
}
