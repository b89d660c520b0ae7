#include "platform/oem_path.h"

#include <gtest/gtest.h>

TEST(OemPath, FileSystemNamesComeBackInTheCodePageOrNotAtAll)
{
    const struct {
        const char* utf8;
        std::optional<std::string> oem;
    } cases[] = {
        {"/home/dati", "/home/dati"},
        {"/home/perch\xC3\xA9", "/home/perch\x82"},  // e acute
        {"/misure/\xCE\xB1", "/misure/\xE0"},         // alpha, three bytes in the code page's Greek
        {"/euro\xE2\x82\xAC", std::nullopt},          // no euro sign in the code page
        {"/broken\xC3", std::nullopt},                // a sequence cut short
        {"/stray\x80", std::nullopt},                 // a continuation byte alone
        {"/a\xC0\x80.dat", std::nullopt},            // a NUL written over-long would cut the name
        {"/e\xE0\x83\xA9", std::nullopt},           // e acute written over-long in three bytes
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::u8string utf8(reinterpret_cast<const char8_t*>(c.utf8));
        EXPECT_EQ(OemFromPath(std::filesystem::path(utf8)), c.oem) << c.utf8;
        if (c.oem) {
            EXPECT_EQ(OemPath(*c.oem).string(), c.utf8) << "back to the same name";
        }
    }
}
