/*
 * Checks the one-line preview of a composed model: the inner catalogue text is put where the outer
 * text has u, the result is led by "y = ", and a text that is too long is cut in the middle.
 */
#include "analysis/composed_preview.h"

#include <gtest/gtest.h>

#include "state/fun_catalog.h"

namespace {

TEST(ComposedPreviewText, ComposesTheCatalogueTexts)
{
    FunCatalog cat;
    InitFunCatalog(cat);
    // Each case holds the inner form number g, the outer form number f and the preview expected
    // for that pair.
    struct Case {
        int g, f;
        const char* expected;
    };
    // "\xFD" is the superscript two.
    const Case cases[] = {
        {4, 3, "y = b/[(x-m)\xFD+a]"},
        {4, 5, "y = (x+A)b/[(x-m)\xFD+a]"},
        {2, 2, "y = (bx+c)\xFD"},
        {1, 2, "y = c\xFD"},
        {2, 8, "y = A sin(bx+c)"},
        {1, 1, "y = c"},
        {1, 3, "y = 1/c"},
        {2, 3, "y = 1/(bx+c)"},
        {3, 5, "y = (x+A)/(ax\xFD+bx+c)"},
        {3, 6, "y = A ln(ax\xFD+bx+c)"},
        {2, 9, "y = A exp[-Bx] sin(bx+c)"},
        {5, 3, "y = [(x\xFD-m\xFD)\xFD+b\xFDx\xFD]/a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComposedPreviewText(cat.CatGText[c.g], cat.CatFText[c.f], c.g, c.f), c.expected)
            << "g=" << c.g << " f=" << c.f;
}

TEST(ComposedPreviewText, LongTextKeepsItsFirstAndLast28Characters)
{
    const std::string description = "a function whose description is far too long to be shown whole";
    const std::string full = "y = A sin(" + description + ")";
    const std::string shown = ComposedPreviewText(description, "A sin(u)", 6, 8);
    // The full text is longer than 60 characters, so it keeps its first 28, then "...", then its
    // last 28: 28 + 3 + 28 = 59.
    EXPECT_EQ(shown, full.substr(0, 28) + "..." + full.substr(full.size() - 28));
    EXPECT_EQ(shown.size(), 59u);

    const std::string sixty = std::string(56, 'x');
    // At exactly 60 characters ("y = " plus 56) the text is shown whole, so cutting only starts
    // above 60.
    EXPECT_EQ(ComposedPreviewText(sixty, "u", 6, 1), "y = " + sixty);
}

}  // namespace
