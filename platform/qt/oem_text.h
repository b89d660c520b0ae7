#pragma once
// The one crossing between the program's code-page-437 bytes and Qt's
// Unicode strings.
#include <QString>
#include <string>

QString OemToQString(const std::string& oem);

// Text of one-byte codes through the table of their Unicode characters (all
// of them in the Basic Multilingual Plane).
QString BytesToQString(const std::string& bytes, char32_t (*toUnicode)(unsigned char));

// A character that code page 437 cannot hold becomes '?', visibly, and
// *lossy (when given) is set; nothing is dropped silently.
std::string QStringToOem(const QString& text, bool* lossy = nullptr);
