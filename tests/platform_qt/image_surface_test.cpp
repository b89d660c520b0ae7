#include "platform/qt/image_view.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "platform/qt/font_map.h"

namespace {

const RgbColor kRed = Rgb(255, 0, 0);

// Pixels of the given colour inside a rectangle of the image.
int CountColour(const QImage& image, QRect r, RgbColor colour)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixelColor(x, y) == ToQColor(colour);
    return n;
}

TEST(ImageSurface, PrintsAndDrawsInTwipsAtTheCurrentPosition)
{
    ImageSurface s(15, 15);
    s.Resize(QSize(200, 100));
    s.SetFont({"Arial", 9, false, false});
    s.Clear();
    const FontSpec arial{"Arial", 9, false, false};
    const QFontMetricsF metrics(ToQFont(arial), &s.Image());
    EXPECT_NEAR(s.TextWidth("Hello"), metrics.horizontalAdvance("Hello") * 15, 1e-9);
    EXPECT_NEAR(s.TextHeight("A"), metrics.height() * 15, 1e-9);

    // A code page 437 byte is measured as its own character (sigma), not as a
    // Latin-1 one.
    EXPECT_NEAR(s.TextWidth("\xE5"), metrics.horizontalAdvance(QChar(0x03C3)) * 15, 1e-9);

    s.SetForeColor(kRed);
    s.SetCurrentX(1500);  // 100 pixels
    s.SetCurrentY(300);
    s.Print("Hi");
    EXPECT_NEAR(s.CurrentX(), 1500 + s.TextWidth("Hi"), 1e-9);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 300);
    const QImage& img = s.Image();
    // Drawn right of x = 100 pixels, below y = 20, none left of it.
    EXPECT_EQ(CountColour(img, QRect(0, 0, 100, 100), kRed), 0);
    EXPECT_GT(CountColour(img, QRect(100, 20, 100, 40), kRed), 0);

    s.SetDrawWidth(1);
    s.Line(0, 1350, 2985, 1350, Rgb(0, 0, 255));  // y = 90 pixels
    EXPECT_EQ(CountColour(img, QRect(0, 90, 200, 1), Rgb(0, 0, 255)), 200);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 2985);

    // Growing the image keeps the drawing.
    s.Resize(QSize(300, 150));
    EXPECT_EQ(CountColour(s.Image(), QRect(0, 90, 200, 1), Rgb(0, 0, 255)), 200);
    EXPECT_EQ(s.Image().pixelColor(250, 140), ToQColor(s.BackColor()));

    s.Clear();
    EXPECT_EQ(CountColour(s.Image(), QRect(0, 0, 300, 150), s.BackColor()), 300 * 150);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
}

class CountingView : public ImageView {
public:
    using ImageView::ImageView;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        ImageView::paintEvent(event);
    }
};

TEST(ImageView, RefreshRepaintsAtOnceWithoutTheEventLoop)
{
    CountingView view(15, 15);
    view.Surface().Resize(QSize(50, 50));
    view.resize(50, 50);
    view.show();
    QCoreApplication::processEvents();  // the window is shown and exposed
    const int before = view.paints;
    view.Surface().Line(0, 0, 300, 300, kRed);
    view.Surface().Refresh();
    EXPECT_EQ(view.paints, before + 1);
    EXPECT_EQ(view.grab().toImage().pixelColor(5, 5), ToQColor(kRed));
}

}  // namespace
