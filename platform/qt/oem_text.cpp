/*
 * Converts between code page 437 bytes and QString: each byte becomes one character through a
 * table, and each code point going back becomes one byte, or '?'.
 */
#include "platform/qt/oem_text.h"

#include "platform/cp437.h"

#include <QList>

QString OemToQString(const std::string& oem) { return BytesToQString(oem, Cp437ToUnicode); }

QString BytesToQString(const std::string& bytes, char32_t (*toUnicode)(unsigned char))
{
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes)
        out.append(QChar(static_cast<char16_t>(toUnicode(static_cast<unsigned char>(c)))));
    return out;
}

std::string QStringToOem(const QString& text, bool* lossy)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    if (lossy)
        *lossy = false;
    // toUcs4 yields whole code points, so a character outside the Basic Multilingual Plane becomes
    // one '?', not two.
    for (const uint ch : text.toUcs4()) {
        if (const auto code = UnicodeToCp437(ch)) {
            out.push_back(static_cast<char>(*code));
        } else {
            out.push_back('?');
            if (lossy)
                *lossy = true;
        }
    }
    return out;
}
