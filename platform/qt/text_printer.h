#pragma once
// A listing on the program's printer (a PDF file when the system has none):
// the text unchanged, one line per line of the text, in the given font, on
// as many pages as it needs.
#include <QFont>
#include <QString>
#include <QStringList>

// The lines of a text; a line ends at CR LF, LF or CR, and a line end at
// the very end opens no further line.
QStringList TextLines(const QString& text);

// False when printing failed.
bool PrintText(const QString& text, const QFont& font);
