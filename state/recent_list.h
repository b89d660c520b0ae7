#pragma once
#include <array>
#include <string>

// The recent-file list of one file kind: entries 1..4, newest first
// (element 0 unused), shown as the "&1" .. "&4" entries of its menu.
struct RecentList {
    std::array<std::string, 5> Entry{};
    int Max = 4;  // capacity
    int N = 0;    // entries in use
    int Sel = 0;  // entry picked from the menu; 0 = use the file dialog
};
