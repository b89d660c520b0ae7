#include "platform/file_lines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <vector>

#include "support/fresh_dir.h"

namespace {

using Lines = std::vector<std::string>;

// Every line of file as the reader gives it; a cut line ends in "<cut>".
Lines ReadAll(const std::string& file)
{
    FileLineReader reader(file);
    Lines lines;
    std::string_view line;
    while (reader.Next(line))
        lines.push_back(std::string(line) + (reader.Cut() ? "<cut>" : ""));
    return lines;
}

TEST(FileLineReader, LineEndsAndLinesLongerThanTheBound)
{
    const std::string big(kMaxLineBytes, 'x');
    // Past the reader's buffer too, so that a line spans two reads.
    const std::string huge(200000, 'y');
    struct Case {
        const char* name;
        std::string text;
        Lines lines;
    };
    std::vector<Case> cases = {
        {"empty", "", {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"no final end", "a\r\nb", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"empty line", "a\n\r\nb", {"a", "", "b"}},
        {"lone CR", "a\rb\r\n\r", {"a\rb", "\r"}},
        {"CR before CR LF", "a\r\r\n", {"a\r"}},
        {"two empty", "\r\n\r\n", {"", ""}},
        {"longest whole", big + "\r\nz", {big, "z"}},
        {"longest whole, last", big, {big}},
        {"one byte more", big + "x\r\nz", {big + "<cut>", "z"}},
        {"far longer", "a\n" + huge + "\r\n" + huge + "\nz", {"a", huge.substr(0, kMaxLineBytes) + "<cut>",
                                                             huge.substr(0, kMaxLineBytes) + "<cut>", "z"}},
    };
    // A CR LF whose CR ends one read of the file and whose LF starts the next.
    std::string across;
    Lines acrossLines;
    for (int i = 0; i < 32767; ++i) {
        across += "a\n";
        acrossLines.push_back("a");
    }
    across += "q\r\nz";
    acrossLines.insert(acrossLines.end(), {"q", "z"});
    cases.push_back({"CR LF across reads", across, acrossLines});
    const auto dir = FreshTestDir("lines_");
    for (const Case& c : cases) {
        const auto file = (dir / c.name).string();
        std::ofstream(file, std::ios::binary) << c.text;
        EXPECT_EQ(ReadAll(file), c.lines) << c.name;
    }
}

// Only a regular file is read: a FIFO would hold the program, and the
// reader tells what stands at the name instead.
TEST(FileLineReader, MissingFileDirectoryFifoAndDeviceHaveNoLines)
{
    const auto dir = FreshTestDir("lines_");
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::pair<std::string, ReadRefusal>> cases = {
        {(dir / "missing").string(), ReadRefusal::Missing},
        {dir.string(), ReadRefusal::NotRegular},
        {fifo, ReadRefusal::NotRegular},
        {"/dev/null", ReadRefusal::NotRegular},
    };
    for (const auto& [file, refusal] : cases) {
        FileLineReader reader(file);
        EXPECT_FALSE(reader.IsOpen()) << file;
        EXPECT_TRUE(reader.File().Refusal() == refusal) << file;
        std::string_view line;
        EXPECT_FALSE(reader.Next(line)) << file;
        EXPECT_FALSE(reader.Failed()) << file;
    }
}

}  // namespace
