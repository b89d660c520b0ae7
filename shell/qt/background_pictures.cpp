/*
 * Paints one of three gradient fills over a new pixmap of the requested size. The index chooses
 * which painter function fills it, and each function covers the whole rectangle.
 */
#include "shell/qt/background_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

void PaintSky(QPainter& p, const QRect& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(236, 242, 250));
    g.setColorAt(1.0, QColor(150, 178, 214));
    p.fillRect(r, g);
}

void PaintSand(QPainter& p, const QRect& r)
{
    // The radius is 70% of the width; in a 1000 x 800 picture that is 700, while the corners lie
    // about 640 from the centre, so they come close to the outer colour.
    QRadialGradient g(r.center(), r.width() * 0.7);
    g.setColorAt(0.0, QColor(252, 246, 232));
    g.setColorAt(1.0, QColor(214, 190, 150));
    p.fillRect(r, g);
}

void PaintMeadow(QPainter& p, const QRect& r)
{
    // The gradient runs diagonally from the top-left corner to the bottom-right corner.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(232, 244, 232));
    g.setColorAt(0.5, QColor(196, 224, 198));
    g.setColorAt(1.0, QColor(140, 186, 150));
    p.fillRect(r, g);
}

}  // namespace

QPixmap BackgroundPicture(int index, const QSize& size)
{
    QPixmap picture(size);
    QPainter p(&picture);
    const QRect r(QPoint(0, 0), size);
    switch (index) {
    case 1:
        PaintSand(p, r);
        break;
    case 2:
        PaintMeadow(p, r);
        break;
    // Any index other than 1 or 2, including out-of-range ones, gives the sky.
    default:
        PaintSky(p, r);
        break;
    }
    return picture;
}
