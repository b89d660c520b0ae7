#pragma once
// Reading the calls that a RecordingBackend wrote down.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"

struct RecordedCall {
    std::string name;
    std::vector<double> numbers;
};

// "Path StrokeAndFill 1 2 3 4" -> name "Path StrokeAndFill", numbers 1 2 3 4
inline RecordedCall ParseCall(const std::string& line)
{
    std::istringstream in(line);
    RecordedCall call;
    std::string word;
    while (in >> word) {
        double v = 0;
        std::istringstream number(word);
        if (number >> v && number.eof())
            call.numbers.push_back(v);
        else
            call.name += (call.name.empty() ? "" : " ") + word;
    }
    return call;
}

inline std::vector<std::string> CallsNamed(const std::vector<std::string>& calls, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& c : calls) {
        if (c.starts_with(prefix))
            out.push_back(c);
    }
    return out;
}

// The centres of the circles drawn one by one ("Circle x y r") and in runs
// ("Circles r x1 y1 x2 y2 ..."), in drawing order.
inline std::vector<PixelPoint> CircleCentres(const std::vector<std::string>& calls)
{
    std::vector<PixelPoint> centres;
    for (const std::string& c : calls) {
        const RecordedCall call = ParseCall(c);
        if (call.name == "Circle" && call.numbers.size() == 3)
            centres.push_back({call.numbers[0], call.numbers[1]});
        for (std::size_t k = 1; call.name == "Circles" && k + 1 < call.numbers.size(); k += 2)
            centres.push_back({call.numbers[k], call.numbers[k + 1]});
    }
    return centres;
}

// The calls with every chain of lines ("Lines x1 y1 x2 y2 ...") written out
// as the lines it draws ("Line x1 y1 x2 y2", ...).
inline std::vector<std::string> WithChainsAsLines(const std::vector<std::string>& calls)
{
    std::vector<std::string> out;
    for (const std::string& c : calls) {
        const RecordedCall call = ParseCall(c);
        if (call.name != "Lines") {
            out.push_back(c);
            continue;
        }
        for (std::size_t k = 2; k + 1 < call.numbers.size(); k += 2) {
            std::ostringstream line;
            line << std::setprecision(10) << "Line " << call.numbers[k - 2] << ' ' << call.numbers[k - 1] << ' ' << call.numbers[k] << ' '
                 << call.numbers[k + 1];
            out.push_back(line.str());
        }
    }
    return out;
}

// The recorded line joins the two user points, to the rounding of a pixel.
inline ::testing::AssertionResult LineJoins(const VeltCls& dev, const std::string& line, double x1, double y1,
                                            double x2, double y2)
{
    const RecordedCall call = ParseCall(line);
    const double want[] = {double(dev.xUsr2Pixel(x1)), double(dev.yUsr2Pixel(y1)), double(dev.xUsr2Pixel(x2)),
                           double(dev.yUsr2Pixel(y2))};
    if (call.name != "Line" || call.numbers.size() != 4)
        return ::testing::AssertionFailure() << line;
    for (std::size_t k = 0; k < 4; ++k) {
        if (std::abs(call.numbers[k] - want[k]) > 0.51)
            return ::testing::AssertionFailure()
                   << line << " differs from " << want[0] << ' ' << want[1] << ' ' << want[2] << ' ' << want[3];
    }
    return ::testing::AssertionSuccess();
}

// A printer page of 25.4 x 19.05 cm at 600 dots per inch: 6000 x 4500 dots
// of 2.4 twips, 566.93 twips to the centimetre. User units are page cm
// unless a test maps them; the calls of the start are dropped.
class PrinterPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev.VeltGrStr(printer, "LANDSCAPE", 1));
        printer.Calls.clear();
    }
    RecordingBackend printer{true, {19.05, 25.4}};
    VeltCls dev;
};
