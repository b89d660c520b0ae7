#pragma once
#include <string>
#include <vector>

// Path helpers. "/" is the separator; "\" is accepted as one too, so paths
// written by the older program still split.

// The part of path after its last separator (the whole path when it has none).
std::string FileNameOnly(const std::string& path);

// Directory, name and extension of path (leading and trailing blanks
// ignored). dir keeps its final separator, or the drive's ":" of an old path
// without one ("C:prova"); ext is the text after the last "." of the last
// component, without the point, empty when that component has none.
void SplitPath(const std::string& path, std::string& dir, std::string& name, std::string& ext);

// path with "." and ext added when its last component has no extension, as
// the save dialogs of desktop systems complete a name typed without one;
// path unchanged otherwise.
std::string WithExtension(const std::string& path, const std::string& ext);

// The directory that holds path, without its final separator; the root
// directory stays "/".
std::string FileDirectory(const std::string& path);

// The blank-separated words of line in words[1..n] (words[0] unused, the old
// content is lost). Only the blank separates words. An empty or all-blank
// line gives n = 1 with an empty words[1]; callers rely on n >= 1.
void SplitWords(const std::string& line, std::vector<std::string>& words, int& n);
