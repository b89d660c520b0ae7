/*
 * Builds the line the model choice shows for a composed model: Composed puts g's text into f's,
 * and ComposedPreviewText puts "y = " in front and shortens a long result.
 */
#include "analysis/composed_preview.h"

namespace {

constexpr std::size_t kMaxLength = 60;
constexpr std::size_t kKeptEnd = 28;
constexpr int kReciprocal = 3;

std::string Composed(const std::string& g, const std::string& f, int selG, int selF)
{
    const auto pf = f.find('/');
    const auto pg = g.find('/');
    if (pf != std::string::npos && pg != std::string::npos) {
        const std::string flipped = g.substr(pg + 1) + "/" + g.substr(0, pg);
        // When both texts hold a fraction, g "N/D" becomes "D/N". The reciprocal form is that
        // alone; any other form keeps its text before its "/" in front.
        return selF == kReciprocal ? flipped : f.substr(0, pf) + flipped;
    }
    const auto pu = f.find('u');
    if (pu == std::string::npos) return g;
    const bool enclose = selF >= 2 && selF <= 5 && selG >= 2;
    return f.substr(0, pu) + (enclose ? "(" + g + ")" : g) + f.substr(pu + 1);
}

}  // namespace

std::string ComposedPreviewText(const std::string& gText, const std::string& fText, int selG, int selF)
{
    const std::string text = "y = " + Composed(gText, fText, selG, selF);
    if (text.size() <= kMaxLength) return text;
    // A 70-character text keeps 28 + 3 + 28 = 59 characters.
    return text.substr(0, kKeptEnd) + "..." + text.substr(text.size() - kKeptEnd);
}
