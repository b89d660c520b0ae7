#pragma once
// How the formula functions tell the user about a failure: a plain message
// box with one OK button, given a text and a title. The shell passes its own
// message box; an empty notice shows nothing.
#include <functional>
#include <string>

using PlainNotice = std::function<void(const std::string& text, const std::string& title)>;
