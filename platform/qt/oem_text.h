#pragma once
// The one crossing between the program's code-page-437 bytes and Qt's
// Unicode strings.
#include <QString>
#include <string>

QString OemToQString(const std::string& oem);

// A character that code page 437 cannot hold becomes '?', visibly, and
// *lossy (when given) is set; nothing is dropped silently.
std::string QStringToOem(const QString& text, bool* lossy = nullptr);
