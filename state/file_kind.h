#pragma once
// The three kinds of file that the user chooses.
enum FileKindCode : int { kNoKind = 0, kDataFiles = 1, kFunctionFiles = 2, kGraphFiles = 3 };
