#pragma once
// How the file dialog shows a file's size: bytes up to a kilobyte, then
// kilobytes, megabytes or gigabytes with one decimal. Like every number the
// program shows, it is written with the decimal point, whatever the locale
// of its widgets.
#include <cstdint>
#include <string>

std::string FileSizeText(std::uint64_t bytes);
