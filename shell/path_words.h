#pragma once
#include <string>

// Path helpers. "/" is the separator; "\" is accepted as one too, so paths
// written by the older program still split.

// The part of path after its last separator (the whole path when it has none).
std::string FileNameOnly(const std::string& path);
