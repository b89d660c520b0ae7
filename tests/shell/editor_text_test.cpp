/*
 * These tests cover how file bytes become editor area text and how the text becomes bytes again.
 * The editing area is chosen by file size, and loading accepts CR LF or LF line ends, piece by
 * piece, while noting the first line that is too long. Saving writes CR LF, with different
 * last-line rules for the TextBox and PlainText areas, and an unchanged file saves to identical
 * bytes.
 */
#include "shell/editor_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EditorText, FilesOfUpTo40000BytesGoToTheTextBox)
{
    // The 40000-byte bound is inclusive.
    EXPECT_EQ(AreaForSize(0), EdiArea::TextBox);
    EXPECT_EQ(AreaForSize(40000), EdiArea::TextBox);
    EXPECT_EQ(AreaForSize(40001), EdiArea::PlainText);
}

struct LoadCase {
    const char* Name;
    std::string File;
    std::string TextBox;
    std::string Plain;
};

TEST(EditorText, LoadingMakesLinesOfEitherLineEnd)
{
    // The areas differ only on an unended last line: TextBox gives it a line end and PlainText
    // keeps it as is. A lone CR is content in both.
    const LoadCase cases[] = {
        {"empty file", "", "", ""},
        {"CR LF lines", "a\r\nb\r\n", "a\nb\n", "a\nb\n"},
        {"LF lines", "a\nb\n", "a\nb\n", "a\nb\n"},
        {"last line without end", "a\r\nb", "a\nb\n", "a\nb"},
        {"blank lines kept", "\r\n\r\nx\r\n", "\n\nx\n", "\n\nx\n"},
        {"lone CR stays in its line", "a\rb\r\n", "a\rb\n", "a\rb\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadAreaText(EdiArea::TextBox, c.File), c.TextBox) << c.Name;
        EXPECT_EQ(LoadAreaText(EdiArea::PlainText, c.File), c.Plain) << c.Name;
    }
}

// A file is loaded as it is read, a piece at a time: a CR LF split between
// two pieces is still one line end.
TEST(EditorText, LoadingInPiecesGivesTheTextOfTheWholeFile)
{
    // The file mixes CR LF, a lone CR, CR CR LF and a final CR, so some cut positions split a CR
    // from its LF.
    const std::string file = "a\r\nb\rc\r\r\n\r\nd\r";
    for (const EdiArea area : {EdiArea::TextBox, EdiArea::PlainText}) {
        // The cut runs from 0 to the size inclusive, so each of the two pieces is sometimes empty.
        for (std::size_t cut = 0; cut <= file.size(); ++cut) {
            AreaTextLoader loader(area);
            loader.Add(std::string_view(file).substr(0, cut));
            loader.Add(std::string_view(file).substr(cut));
            EXPECT_EQ(loader.Finish(), LoadAreaText(area, file)) << cut;
        }
    }
}

// The first line longer than the editor takes is named, however the file
// comes in pieces; a CR LF is a line end, not part of the line.
TEST(EditorText, TheFirstLineTooLongIsNamed)
{
    // Lengths are in bytes and exclude the line end; fits is exactly the maximum and over is one
    // byte more.
    const std::string fits(kEditorMaxLineBytes, 'a');
    const std::string over(kEditorMaxLineBytes + 1, 'b');
    const struct {
        const char* Name;
        std::string File;
        int LongLine;
    } cases[] = {
        {"longest line with CR LF", fits + "\r\n" + fits, 0},
        {"one byte over", "x\n" + over + "\r\n", 2},
        {"a CR inside the line counts", "x\r\ny\n" + fits + "\r", 3},
        {"the first of two", "\n\n" + over + "\n" + over, 3},
    };
    for (const auto& c : cases) {
        // The file is cut at its start, at its middle and before its last byte.
        for (const std::size_t cut : {std::size_t{0}, c.File.size() / 2, c.File.size() - 1}) {
            AreaTextLoader loader(EdiArea::PlainText);
            loader.Add(std::string_view(c.File).substr(0, cut));
            loader.Add(std::string_view(c.File).substr(cut));
            loader.Finish();
            EXPECT_EQ(loader.LongLine(), c.LongLine) << c.Name << ", cut at " << cut;
        }
    }
}

struct SaveCase {
    const char* Name;
    std::string Area;
    std::string TextBox;
    std::string Plain;
};

TEST(EditorText, SavingWritesCrLf)
{
    // TextBox drops a last line made only of spaces and ends the last line, while PlainText keeps
    // both as typed. A tab never counts as a blank.
    const SaveCase cases[] = {
        {"empty text, empty file", "", "", ""},
        {"last line gets its line end", "a\nb", "a\r\nb\r\n", "a\r\nb"},
        {"ended text unchanged", "a\nb\n", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"last line of blanks dropped", "a\n   ", "a\r\n", "a\r\n   "},
        {"blank lines inside kept", "a\n  \n\nb\n", "a\r\n  \r\n\r\nb\r\n", "a\r\n  \r\n\r\nb\r\n"},
        {"a tab is no blank", "a\n\t", "a\r\n\t\r\n", "a\r\n\t"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveFileBytes(EdiArea::TextBox, c.Area), c.TextBox) << c.Name;
        EXPECT_EQ(SaveFileBytes(EdiArea::PlainText, c.Area), c.Plain) << c.Name;
    }
}

TEST(EditorText, AFileSavedUnchangedIsTheSameFile)
{
    // Bytes above 127 and a comment line have to come back byte for byte from either area.
    const std::string file = "x\r\n% legenda \x82\xE6\r\n2\r\n1 2 3\r\n";
    for (const EdiArea area : {EdiArea::TextBox, EdiArea::PlainText})
        EXPECT_EQ(SaveFileBytes(area, LoadAreaText(area, file)), file);
}

}  // namespace
