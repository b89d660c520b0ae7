/*
 * Checks the function catalogue: InitFunCatalog fills five built-in G forms and nine F forms in
 * arrays used from index 1, and user G entries follow the built-in ones up to index 9.
 */
#include "state/fun_catalog.h"

#include <gtest/gtest.h>

namespace {

TEST(FunCatalog, StartsWithTheBuiltInForms)
{
    FunCatalog cat;
    InitFunCatalog(cat);
    EXPECT_EQ(cat.NCatGBuiltin, 5);
    EXPECT_EQ(cat.NCatG, 5);
    EXPECT_EQ(cat.NCatF, 9);
    EXPECT_EQ(cat.CatGText[3], "ax\xFD+bx+c");
    EXPECT_EQ(cat.CatGForm[5], "a/((x*x-m*m)^2+(b*x)^2)");
    EXPECT_EQ(cat.CatGNames[4], "    m    a    b");
    EXPECT_EQ(cat.CatFText[4], "\xFBu");
    EXPECT_EQ(cat.CatFNames[9], "    A    B");
    EXPECT_EQ(cat.CatFNames[1], "");
}

TEST(FunCatalog, FullCatalogueDropsItsOldestUserEntry)
{
    FunCatalog cat;
    InitFunCatalog(cat);
    // Four appends fill indices 6 to 9 and return false; the fifth returns true because it drops
    // f1 and shifts the others down one.
    for (const char* name : {"f1", "f2", "f3", "f4"})
        EXPECT_FALSE(AppendUserEntry(cat, name, "a", "a*x"));
    EXPECT_EQ(cat.NCatG, 9);
    EXPECT_TRUE(AppendUserEntry(cat, "f5", "p,qqqq", "p+qqqq*x"));
    EXPECT_EQ(cat.NCatG, 9);
    EXPECT_EQ(cat.CatGText[6], "f2");
    EXPECT_EQ(cat.CatGText[8], "f4");
    EXPECT_EQ(cat.CatGText[9], "f5");
    EXPECT_EQ(cat.CatGList[9], "p,qqqq");
    EXPECT_EQ(cat.CatGForm[9], "p+qqqq*x");
    // The list "p,qqqq" becomes the names in five-character right-aligned fields.
    EXPECT_EQ(cat.CatGNames[9], "    p qqqq");

    // The count returns to 5 and the user slots are cleared.
    DropUserEntries(cat);
    EXPECT_EQ(cat.NCatG, 5);
    EXPECT_EQ(cat.CatGText[6], "");
    EXPECT_EQ(cat.CatGText[5], "a/[(x\xFD-m\xFD)\xFD+b\xFDx\xFD]");
}

}  // namespace
