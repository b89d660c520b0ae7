#pragma once
#include <string>

#include "state/recent_list.h"

// The one mechanism of the recent-file lists of data, function and graph
// files.

// Puts name on top of the list after a successful read. The older entries
// move down one place and, with the list full, the oldest drops out. No
// duplicate is removed: a file read again stands twice.
void InsertRecent(RecentList& list, const std::string& name);

// Whether menu entry index (0-based) is shown: entries appear as the list
// fills and are never hidden again.
bool RecentEntryVisible(const RecentList& list, int index);

// The caption of menu entry index (0-based): "&" followed by its number, a
// blank and the file name (an "&" of the name doubled, so it is shown).
std::string RecentCaption(const RecentList& list, int index);
