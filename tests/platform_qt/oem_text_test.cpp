/*
 * Checks that OEM bytes turn into a QString and back unchanged, and that a character missing from
 * the OEM set becomes ? with lossy set.
 */
#include "platform/qt/oem_text.h"

#include <gtest/gtest.h>

TEST(OemText, RoundTripAndVisibleReplacement)
{
    const std::string oem = "Densita` \xE6m \xFD";
    EXPECT_EQ(OemToQString(oem), QString::fromUtf8("Densita` µm ²"));
    bool lossy = true;
    EXPECT_EQ(QStringToOem(OemToQString(oem), &lossy), oem);
    EXPECT_FALSE(lossy);

    EXPECT_EQ(QStringToOem(QString::fromUtf8("5 €"), &lossy), "5 ?");
    EXPECT_TRUE(lossy);
}
