/*
 * Turns the printable area into a page of the requested orientation: the longer side becomes the
 * width in landscape (kOri 2) and the height in portrait.
 */
#include "graphics/page_size.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsLandscape(const std::string& orientation)
{
    std::string upper = orientation;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper == "LANDSCAPE";
}

}  // namespace

PageSize PageFromPrintable(double printableWidth, double printableHeight,
                           const std::string& orientation)
{
    // A 20 by 28 area gives 28 by 20 in landscape and 20 by 28 in portrait.
    const double longSide = std::max(printableWidth, printableHeight);
    const double shortSide = std::min(printableWidth, printableHeight);
    if (IsLandscape(orientation))
        return {longSide, shortSide, 2};
    return {shortSide, longSide, 1};
}
