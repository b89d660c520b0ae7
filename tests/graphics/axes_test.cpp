#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/graph_error.h"
#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"
#include "recorded_calls.h"

namespace {

class Axes : public PrinterPageTest {
protected:
    std::vector<std::string> Lines() const { return CallsNamed(printer.Calls, "Line "); }
};

TEST_F(Axes, HorizontalAxisTicksUpwardsOrDownwards)
{
    for (const double dy : {2.0, -2.0}) {
        printer.Calls.clear();
        dev.VeltOaxis(2, 12, 3, 5, dy, false, false, "");
        const std::vector<std::string> lines = Lines();
        ASSERT_EQ(lines.size(), 11u) << dy;
        const double end = 3 + dy / 10;
        EXPECT_TRUE(LineJoins(dev, lines[0], 2, 3, 2, end));
        for (int i = 1; i <= 5; ++i) {
            EXPECT_TRUE(LineJoins(dev, lines[2 * i - 1], 2 + 2 * (i - 1), 3, 2 + 2 * i, 3)) << i;
            EXPECT_TRUE(LineJoins(dev, lines[2 * i], 2 + 2 * i, 3, 2 + 2 * i, end)) << i;
        }
    }
}

TEST_F(Axes, VerticalAxisTicksToTheRightOrLeft)
{
    for (const double dx : {3.0, -3.0}) {
        printer.Calls.clear();
        dev.VeltVaxis(1, 9, 4, 4, dx, false, false, "");
        const std::vector<std::string> lines = Lines();
        ASSERT_EQ(lines.size(), 9u) << dx;
        const double end = 4 + dx / 10;
        EXPECT_TRUE(LineJoins(dev, lines[0], 4, 1, end, 1));
        EXPECT_TRUE(LineJoins(dev, lines[5], 4, 5, 4, 7));
        EXPECT_TRUE(LineJoins(dev, lines[8], 4, 9, end, 9));
    }
}

TEST_F(Axes, LogarithmicAxesHaveMinorTicksAtTheLogarithmsOfTwoToNine)
{
    ASSERT_TRUE(dev.VeltXMap(2, 14, -1, 2));  // 4 cm per decade
    ASSERT_TRUE(dev.VeltYMap(2, 10, 0, 2));
    dev.VeltOaxis(-1, 2, 0, 3, 2, true, false, "");
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u + 3 * 10);
    // first decade: minor ticks of 0.12 cm (0.03 user units in y) at -1 + log10(j)
    for (int j = 2; j <= 9; ++j)
        EXPECT_TRUE(LineJoins(dev, lines[j - 1], -1 + std::log10(j), 0, -1 + std::log10(j), 0.03)) << j;
    EXPECT_TRUE(LineJoins(dev, lines[9], -1, 0, 0, 0));
    EXPECT_TRUE(LineJoins(dev, lines[10], 0, 0, 0, 0.05));
    EXPECT_TRUE(LineJoins(dev, lines[11], std::log10(2.0), 0, std::log10(2.0), 0.03));

    printer.Calls.clear();
    dev.VeltVaxis(0, 2, -1, 2, 2, true, false, "");
    lines = Lines();
    ASSERT_EQ(lines.size(), 1u + 2 * 10);
    EXPECT_TRUE(LineJoins(dev, lines[1], -1, std::log10(2.0), -1 + 0.12 / 4, std::log10(2.0)));
}

TEST_F(Axes, DivisionsOutsideOneToAThousandAreAnErrorBeforeAnythingIsDrawn)
{
    for (const int n : {0, -1, 1001, std::numeric_limits<int>::max()}) {
        EXPECT_THROW(dev.VeltOaxis(2, 12, 3, n, 2, false, true, "x"), GraphError) << n;
        EXPECT_THROW(dev.VeltVaxis(2, 12, 3, n, 2, true, true, "y"), GraphError) << n;
    }
    const double nan = std::nan("");
    EXPECT_THROW(dev.VeltOaxis(nan, 12, 3, 5, 2, false, true, "x"), GraphError);
    EXPECT_THROW(dev.VeltVaxis(2, 12, std::numeric_limits<double>::infinity(), 5, 2, false, true, "y"), GraphError);
    EXPECT_TRUE(printer.Calls.empty());
    dev.VeltOaxis(2, 12, 3, 1000, 2, false, false, "");
    EXPECT_EQ(Lines().size(), 2001u);
}

// Text on the recording printer: every character is drawn alone, half as
// wide as its size and as high as it (8.33 dots per point at 600 dots per
// inch), at the top-left corner of its cell.
class AxisText : public Axes {
protected:
    std::vector<RecordedCall> Texts() const
    {
        std::vector<RecordedCall> texts;
        for (const std::string& call : CallsNamed(printer.Calls, "Text "))
            texts.push_back(ParseCall(call));
        return texts;
    }
    static double CharWidth(double points) { return points * 20 / 2.4 / 2; }
    double Px(double x) const { return dev.xUsr2Pixel(x); }
    double Py(double y) const { return dev.yUsr2Pixel(y); }
};

TEST_F(AxisText, HorizontalAxisCentresLabelsAndTitleBelowTheTicks)
{
    dev.VeltOaxis(2, 12, 5, 5, 2, false, true, "t");
    const std::vector<RecordedCall> texts = Texts();
    ASSERT_EQ(texts.size(), 1u + 1 + 1 + 1 + 2 + 2 + 1);  // "2" to "12", then "t"
    const double points = 1.5 * 2 * 72 / 25.4;
    const double w = CharWidth(points);
    // label "2": centred on its tick, its middle 0.5 cm below the axis
    EXPECT_EQ(texts[0].name, "Text Arial '2'");
    EXPECT_NEAR(texts[0].numbers[0] + w / 2, Px(2), 1);
    EXPECT_NEAR(texts[0].numbers[1] + w, Py(4.5), 1);
    EXPECT_NEAR(texts[0].numbers[2], points, 1e-3);
    // label "12": two characters centred on the last tick
    EXPECT_NEAR(texts[6].numbers[0] + w, Px(12), 1);
    // the title, 1 cm below the axis in the middle
    EXPECT_EQ(texts.back().name, "Text Arial 't'");
    EXPECT_NEAR(texts.back().numbers[0] + w / 2, Px(7), 1);
    EXPECT_NEAR(texts.back().numbers[1] + w, Py(4), 1);
    EXPECT_EQ(texts.back().numbers[3], 0);

    printer.Calls.clear();
    dev.VeltOaxis(2, 12, 5, 5, -2, false, true, "t");  // ticks down: labels and title above
    EXPECT_NEAR(Texts().front().numbers[1] + w, Py(5.5), 1);
    EXPECT_NEAR(Texts().back().numbers[1] + w, Py(6), 1);
}

TEST_F(AxisText, VerticalAxisPutsItsTitleBeyondTheWidestLabel)
{
    const double points = 1.5 * 3 * 72 / 25.4;
    const double w = CharWidth(points);
    const double h = 2 * w;
    struct Case {
        double dx;
        double yi, yf;
        bool ilog;
        double labelsWidth;  // in characters of the full size
    };
    // "1" to "9"; then powers whose exponents are set at three quarters
    const Case cases[] = {{3, 1, 9, false, 1}, {-3, 1, 9, false, 1}, {3, -1, 1, true, 2 + 0.75 * 2}};
    for (const Case& c : cases) {
        printer.Calls.clear();
        dev.VeltVaxis(c.yi, c.yf, 5, c.ilog ? 2 : 4, c.dx, c.ilog, true, "y");
        const std::vector<RecordedCall> texts = Texts();
        ASSERT_FALSE(texts.empty()) << c.dx;
        const RecordedCall& label = texts.front();
        const RecordedCall& title = texts.back();
        const double side = c.dx > 0 ? 1 : -1;
        const double labelWidth = c.labelsWidth * w;
        // labels end (start) at the tick length from the axis, centred on their tick
        const double labelStart = c.dx > 0 ? Px(5 - 0.3) - labelWidth : Px(5 + 0.3);
        EXPECT_NEAR(label.numbers[0], labelStart, 1) << c.dx;
        EXPECT_NEAR(label.numbers[1] + w, Py(c.yi), 1) << c.dx;
        // the title reads upwards beyond the labels (downwards on the right)
        EXPECT_EQ(title.name, "Text Arial 'y'");
        EXPECT_EQ(title.numbers[3], 90 * side) << c.dx;
        const double titleLine = Px(5 - side * 0.6) - side * (labelWidth + h);
        EXPECT_NEAR(title.numbers[0], titleLine - side * w, 1) << c.dx;
        EXPECT_NEAR(title.numbers[1], Py((c.yi + c.yf) / 2) + side * w / 2, 1) << c.dx;
    }
}

TEST_F(AxisText, ATitleOfBlanksIsNoTitle)
{
    dev.VeltOaxis(2, 12, 5, 5, 2, false, false, "   ");
    dev.VeltVaxis(2, 12, 5, 5, 2, false, false, " ");
    EXPECT_TRUE(Texts().empty());
}

}  // namespace
