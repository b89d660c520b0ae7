// Typeset text on the device: the width table, the layout and the drawing of
// every character on its own, where the layout put it, in the font that
// measured it.
#include <cmath>
#include <numbers>

#include "graphics/graph_error.h"
#include "graphics/pixel_round.h"
#include "graphics/velt_cls.h"

namespace {

const std::string kSymbolFontName = "Symbol";
constexpr int kFirstMeasured = 32;

}  // namespace

void VeltCls::MakLenLett()
{
    // Control characters take no room; every other code has the width the
    // device gives it, those above 127 included.
    const double twipsPerPixel = ScrW / PixW;
    LenLett = {};
    const std::pair<int, std::string> fonts[] = {{kTextFont, FntName}, {kSymbolFont, kSymbolFontName}};
    for (const auto& [number, name] : fonts) {
        const CharWidthTable widths = VeltDev->CharWidths(GraphFont{name, FntSize});
        for (std::size_t code = kFirstMeasured; code < widths.size(); ++code) {
            const double twips = widths[code] * twipsPerPixel;
            LenLett[static_cast<std::size_t>(number)][code] = std::isfinite(twips) ? RoundPixel(twips) : 0;
        }
    }
}

void VeltCls::VeltWPrint(double x, double y, int iCentr, double iRot, double iPunti, const std::string& Text)
{
    VeltWinPrintString(xUsr2Scr(x), yUsr2Scr(y), iCentr, iRot, iPunti, false, Text);
}

void VeltCls::VeltWinPrintString(double xxx, double yyy, int iCentr, double iRot, double iPointIn, bool,
                                 const std::string& b)
{
    FntSize = static_cast<float>(iPointIn * fDevScale);
    MakLenLett();
    const double angle = iRot * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double twipsPerPixelY = ScrH / PixH;
    const GraphFont full{FntName, FntSize};
    const double H2 = VeltDev->TextSize("A", full).Y * twipsPerPixelY / 2;
    const TypesetText text = VeltTypeset(b, LenLett, H2, VeltDev->TextAscent(full) * twipsPerPixelY);

    double A = 0;
    if (iCentr == 1)
        A = -text.Width / 2;
    else if (iCentr == 2)
        A = -text.Width;
    // Half a text height towards the top of the text, then along the
    // writing direction by the alignment.
    const double X0 = xxx - H2 * s + c * A;
    const double Y0 = yyy - H2 * c - s * A;
    for (const TypesetChar& ch : text.Chars) {
        const double x = X0 + ch.Advance * c + ch.Offset * s;
        const double y = Y0 - ch.Advance * s + ch.Offset * c;
        const std::string& font = ch.Font == kSymbolFont ? kSymbolFontName : FntName;
        // A text never fails its caller: a character that has no place on
        // the surface is left out.
        try {
            VeltPrintRot(iRot, font, FntSize * ch.Factor, x, y, std::string(1, ch.Code));
        } catch (const GraphError&) {
        }
    }
}

void VeltCls::VeltPrintRot(double iRot, const std::string& font, double size, double x, double y,
                           const std::string& text)
{
    if (!std::isfinite(iRot) || !std::isfinite(size))
        throw GraphError("a text angle or size that is not a number");
    VeltDev->Text(Scr2Pixel(x, y), text, GraphFont{font, size}, iRot);
}
