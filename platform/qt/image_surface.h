#pragma once
// A drawing surface on a persistent image: what is drawn stays in the image
// until it is cleared, whatever covers the window that shows it. What is
// drawn is also kept as marks, so that it can be painted again on a device
// of another resolution (a printed page) as sharp as that device allows.
//
// One painter stays open on the image from one drawing to the next (a
// report is hundreds of short texts and lines, and opening a painter costs
// more than drawing one of them); it is closed whenever the image is read.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <array>
#include <functional>
#include <memory>

class QPainter;

#include "platform/drawing_surface.h"
#include "platform/qt/qt_color.h"
#include "platform/surface_marks.h"

class ImageSurface : public DrawingSurface {
public:
    // onRefresh shows the image at once (the window that shows it).
    ImageSurface(double twipsPerPixelX, double twipsPerPixelY, std::function<void()> onRefresh = {});
    ~ImageSurface() override;
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    const QImage& Image() const;
    // Paints the image's drawing again, on a painter whose units are the
    // image's pixels.
    void Redraw(QPainter& painter) const;
    // A new size in pixels; what is drawn stays at its place, new parts take
    // the background colour.
    void Resize(QSize pixels);

    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;

    void Clear() override;
    void SetBackColor(RgbColor color) override { back_ = color; }
    RgbColor BackColor() const override { return back_; }
    void SetFont(const FontSpec& font) override;
    void SetForeColor(RgbColor color) override { fore_ = color; }
    RgbColor ForeColor() const override { return fore_; }
    void SetDrawWidth(int pixels) override { drawWidth_ = pixels; }
    int DrawWidth() const override { return drawWidth_; }
    void SetCurrentX(double twips) override { x_ = twips; }
    void SetCurrentY(double twips) override { y_ = twips; }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void Print(const std::string& text) override;
    void Line(double x1, double y1, double x2, double y2, RgbColor color) override;
    double PixelWidthTwips() const override { return twipsX_; }
    double PixelHeightTwips() const override { return twipsY_; }
    void Refresh() override;

private:
    // One character of the font alone: its advance, and the top and bottom
    // of its ink below the top of its cell. Marks are measured with these.
    struct Glyph {
        double Advance = 0;
        double InkTop = 0;
        double InkBottom = 0;
    };
    void MeasureGlyphs();
    QPainter& Painter();
    // The painter's pen, set only when it changes.
    void SetPen(const QColor& color, int width);
    void EndPainting() const;

    double twipsX_;
    double twipsY_;
    std::function<void()> onRefresh_;
    QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    SurfaceMarks marks_;
    FontSpec fontSpec_;
    QFont font_;
    // The metrics of the font on the image's resolution, which never changes.
    QFontMetricsF metrics_{font_};
    std::array<Glyph, 256> glyphs_{};
    RgbColor back_ = Rgb(255, 255, 255);
    RgbColor fore_ = Rgb(0, 0, 0);
    int drawWidth_ = 1;
    double x_ = 0;
    double y_ = 0;
};
