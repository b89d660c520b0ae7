/*
 * Checks that ToQFont turns older face names into the families Qt resolves for them, while the
 * point size and bold flag of the FontSpec pass through unchanged.
 */
#include "platform/qt/font_map.h"

#include <QFontInfo>
#include <gtest/gtest.h>

TEST(FontMap, OlderFontNamesGetTheirMetricTwins)
{
    const struct {
        FontSpec spec;
        const char* family;
    } cases[] = {
        {{"Arial", 9, false, false}, "Liberation Sans"},
        {{"Courier New", 10, false, true}, "Liberation Mono"},
        {{"terminal", 12, false, true}, "Liberation Mono"},
        {{"Fixedsys", 10, true, true}, "Liberation Mono"},
        {{"Symbol", 10, false, false}, "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        const QFont font = ToQFont(c.spec);
        // QFontInfo reports the family actually matched, not the one requested, so these families
        // must be installed.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family)) << c.spec.Name;
        EXPECT_EQ(font.pointSize(), c.spec.Size);
        EXPECT_EQ(font.bold(), c.spec.Bold);
    }
}
