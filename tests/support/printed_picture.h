#pragma once
// A printed page compared with the window's picture it was printed from: the
// part of the page where the picture lies is brought to the picture's size,
// and every dark pixel of one is looked for, at most a pixel away, among the
// inked pixels of the other (text is drawn thinner at a finer resolution,
// and comes out grey when brought down to the screen's). Layouts that agree
// find nearly all; a shifted, scaled or missing part does not.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRectF>
#include <QSize>

// The part of a rendered page where a picture lies centred, scale page
// pixels to a picture pixel, brought to the picture's size.
inline QImage CentredPicture(const QImage& page, QSize picture, double scale)
{
    const double width = picture.width() * scale;
    const double height = picture.height() * scale;
    const QRectF place((page.width() - width) / 2, (page.height() - height) / 2, width, height);
    return page.copy(place.toRect())
        .scaled(picture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

inline bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }
inline bool Inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 224; }

// The share of the dark pixels of one image (of the other's size) that have
// an inked pixel at most one pixel away in the other; 0 when it has none.
inline double DarkFoundIn(const QImage& from, const QImage& in)
{
    int dark = 0;
    int found = 0;
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            if (!Dark(from, x, y))
                continue;
            ++dark;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = in.valid(x + dx, y + dy) && Inked(in, x + dx, y + dy);
            found += near;
        }
    }
    return dark == 0 ? 0 : static_cast<double>(found) / dark;
}

inline QByteArray FileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
