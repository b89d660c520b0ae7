#pragma once
// Why a file cannot be read, in the words that follow its name in a
// message: "Il File X NON e` un File Regolare!".
#include <string>

#include "platform/readable_file.h"

// "NON Esiste", "NON Puo` Essere Letto: Permesso di Lettura NEGATO",
// "NON e` un File Regolare" or "NON Puo` Essere Letto"; empty for a file
// that could be opened.
std::string ReadRefusalText(ReadRefusal refusal);

// Whether the file (a name in code page 437) can be read, tried by opening
// it: a folder, a FIFO or a device is something, but no file to be read, and
// a file the user may not read is there all the same.
ReadRefusal ReadRefusalOf(const std::string& file);
