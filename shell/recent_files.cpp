#include "shell/recent_files.h"

void InsertRecent(RecentList& list, const std::string& name)
{
    if (list.N < list.Max && list.N + 1 < static_cast<int>(list.Entry.size()))
        ++list.N;
    for (int i = list.N; i >= 2; --i)
        list.Entry[i] = list.Entry[i - 1];
    list.Entry[1] = name;
}

bool RecentEntryVisible(const RecentList& list, int index)
{
    return index >= 0 && index < list.N;
}

std::string RecentCaption(const RecentList& list, int index)
{
    // An "&" of the file name is doubled so that the menu shows it as
    // written instead of taking it for an access key.
    std::string caption = "&";
    caption += std::to_string(index + 1);
    caption += ' ';
    for (const char c : list.Entry[index + 1]) {
        if (c == '&')
            caption += '&';
        caption += c;
    }
    return caption;
}
