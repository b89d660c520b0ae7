/*
 * Derives the fit panel's geometry from the model text, the longest parameter name and the
 * parameter counts. It also reads parameter names out of the packed string of 5-character slots,
 * and ParNameMaxLen uses that to size the name column. TableParameter maps each table row to a
 * parameter index.
 */
#include "analysis/fit_panel_layout.h"

#include <algorithm>
#include <cmath>

#include "shell/trim_blanks.h"

namespace {

constexpr int kSlot = 5;
constexpr int kFirstParameterSlot = 10;  // after the slots of y and x

}  // namespace

FitPanelLayout MakeFitPanelLayout(const std::string& funText, int nameMaxLen, int nFree, int nPar)
{
    FitPanelLayout layout;
    layout.Title = " " + TrimBlanks(funText) + " ";
    // An even-length title gets one more leading blank, so that it centres exactly in the odd
    // panel width: " ab " (4 characters) becomes 5.
    if (layout.Title.size() % 2 == 0)
        layout.Title.insert(0, 1, ' ');
    layout.L = std::max(nameMaxLen, 3);
    if (layout.L % 2 == 0)
        ++layout.L;
    // With L odd, both widths are odd, and so is W. For example, L = 5 and nFree = 3 give 5 + 36 +
    // 18 = 59 columns, while a single free parameter needs only L + 34.
    const int row = nFree == 1 ? layout.L + 34 : layout.L + 36 + 6 * nFree;
    layout.W = std::max({49, static_cast<int>(layout.Title.size()), row});
    layout.H = (layout.W - 1) / 2;
    layout.Rows = 11 + nPar;
    return layout;
}

std::string ParNameSlot(const std::string& parNames, int p)
{
    // Slot 1 starts at byte 10, so parameter 3 starts at 10 + 2·5 = 20. A slot that lies past the
    // end of the string is all blanks, and a short last slot is padded to 5.
    const std::size_t at = kFirstParameterSlot + static_cast<std::size_t>(p - 1) * kSlot;
    if (at >= parNames.size())
        return std::string(kSlot, ' ');
    std::string slot = parNames.substr(at, kSlot);
    slot.resize(kSlot, ' ');
    return slot;
}

int ParNameMaxLen(const std::string& parNames, int nPar)
{
    int longest = 1;
    for (int p = 1; p <= nPar; ++p)
        longest = std::max(longest, static_cast<int>(TrimBlanks(ParNameSlot(parNames, p)).size()));
    return longest;
}

int TableParameter(const std::vector<int>& parMap, int nFree, int nPar, int p)
{
    // Rows past nFree read parMap from its end. With nFree = 2 and nPar = 5, row 3 reads parMap[5]
    // and row 5 reads parMap[3].
    return parMap[static_cast<std::size_t>(p <= nFree ? p : nPar - p + nFree + 1)];
}

int CentredColumn(int h, const std::string& text)
{
    // For example, h = 24 and a 5-character text give 9.5, which becomes column 10.
    return static_cast<int>(std::nearbyint((h - static_cast<double>(text.size())) / 2));
}
