#pragma once
// The edit area's text as its document takes it. A document keeps every
// paragraph as a block with its own bookkeeping, a few hundred bytes and
// some time each, far more than the text of a short line: a file of short
// lines took many times its size and seconds to show. The lines are
// therefore given to the document in blocks of several lines, joined inside
// a block by Qt's line separator (U+2028), which the area shows and edits
// as a line end and hands back as one. A block ends after kBlockLines lines
// or at the first line end once it holds kBlockChars characters, so that
// laying out the block in view stays quick.
#include <QString>
#include <cstddef>
#include <string>

constexpr int kBlockLines = 128;
constexpr std::size_t kBlockChars = 4096;

// The document's text for the area's text (code page 437, lines separated
// by LF).
QString AreaDocumentText(const std::string& oem);
