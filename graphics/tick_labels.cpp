#include "graphics/tick_labels.h"

#include "graphics/axis_ticks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr int kLabelDecimals = 4;
// The exponent is set at three quarters of the size, after "10".
constexpr double kExponentFactor = 0.75;
constexpr double kPowerBaseLength = 2;

// The shortest decimal text that reads back as x, without exponent, with no
// zero before the point of a number below 1 in magnitude.
std::string ShortestText(double x)
{
    // 309 digits before the point, 17 significant after it, sign and point
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed);
    std::string text(buffer.data(), result.ptr);
    if (text.starts_with("0."))
        text.erase(0, 1);
    else if (text.starts_with("-0."))
        text.erase(1, 1);
    return text;
}

// Rounds x in place to the given decimals, halves away from zero; a value
// too large to be scaled already has no decimals to lose and stays as it is.
std::string RoundedText(double& x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::floor(std::abs(x) * scale + 0.5);
    if (std::isfinite(scaled) && std::isfinite(x)) {
        const double sign = x > 0 ? 1 : (x < 0 ? -1 : 0);
        x = scaled == 0 ? 0.0 : sign * scaled / scale;  // never "-0"
    }
    return ShortestText(x);
}

// Labels are rounded to 4 decimals, which tells apart the labels of any step
// of at least 0.0001. A smaller step is rounded to 4 significant digits
// instead, so that its labels never collapse to one value.
int RoundingDecimals(double step)
{
    const double size = std::abs(step);
    if (!(size < 1e-4) || size == 0)
        return kLabelDecimals;
    const int decimals = 3 - static_cast<int>(std::floor(std::log10(size)));
    return std::min(decimals, 300);
}

int DecimalsOf(const std::string& text)
{
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Pads a label to d decimals and puts back the zero before the point. A
// label that has more decimals than the step (start 0.125, step 0.25) keeps
// them.
std::string PaddedLabel(std::string label, int d)
{
    if (d > 0) {
        if (label.find('.') == std::string::npos)
            label += '.';
        const int missing = d - DecimalsOf(label);
        if (missing > 0)
            label.append(static_cast<std::size_t>(missing), '0');
        if (label.starts_with('.'))
            label.insert(0, "0");
        else if (label.starts_with("-."))
            label.insert(1, "0");
    }
    return label;
}

// The exponent of a logarithmic label in its shortest form, padded to the
// label length: blanks in front, or after the minus sign.
std::string PaddedExponent(const std::string& label, std::size_t length)
{
    double value = 0;
    std::from_chars(label.data(), label.data() + label.size(), value);
    std::string e = ShortestText(value);
    if (e.size() < length) {
        const std::size_t at = e.starts_with('-') ? 1 : 0;
        e.insert(at, length - e.size(), ' ');
    }
    return e;
}

}  // namespace

std::string RoundedNumberText(double& x) { return RoundedText(x, kLabelDecimals); }

TickLabels MakeTickLabels(double xi, double xf, int ndx, bool ilog, bool isy)
{
    TickLabels scale;
    if (!AxisDivisionsOk(ndx))
        return scale;
    const double step = (xf - xi) / ndx;
    const int rounding = RoundingDecimals(step);
    // The labels step by the exact step, not by its rounded text, so that
    // 0 to 1 in 3 intervals ends on "1.0000", not on ".9999".
    double shownStep = step;
    const int d = DecimalsOf(RoundedText(shownStep, rounding));

    std::size_t length = 0;
    for (int i = 0; i <= ndx; ++i) {
        double value = xi + i * step;
        scale.Labels.push_back(PaddedLabel(RoundedText(value, rounding), d));
        length = std::max(length, scale.Labels.back().size());
    }
    if (isy && !ilog) {
        for (std::string& label : scale.Labels)
            label.insert(0, length - label.size(), ' ');
    }
    scale.MaxLen = static_cast<double>(length);
    if (ilog) {
        for (std::string& label : scale.Labels)
            label = "10^{" + PaddedExponent(label, length) + "}";
        scale.MaxLen = kPowerBaseLength + kExponentFactor * static_cast<double>(length);
    }
    return scale;
}
