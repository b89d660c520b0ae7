/*
 * FileSizeText writes whole bytes below 1024, then KB, MB or GB in steps of 1024 with one decimal
 * and a point, so 1587 / 1024 gives "1.5 KB".
 */
#include "shell/file_size_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FileSizeText, BytesThenOneDecimalWithThePoint)
{
    const struct {
        std::uint64_t Bytes;
        const char* Text;
    } cases[] = {
        {0, "0 byte"},
        {1023, "1023 byte"},
        {1024, "1.0 KB"},
        {1587, "1.5 KB"},
        {1024 * 1024, "1.0 MB"},
        {5'452'595, "5.2 MB"},
        {3ULL << 30, "3.0 GB"},
        {5000ULL << 30, "5000.0 GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileSizeText(c.Bytes), c.Text) << c.Bytes;
}

}  // namespace
