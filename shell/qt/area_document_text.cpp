#include "shell/qt/area_document_text.h"

#include "shell/editor_chars.h"

// Converts the code-page text in a single pass. Each byte goes through AreaChar, and each LF
// becomes either a paragraph break or U+2028, depending on the block counters.
QString AreaDocumentText(const std::string& oem)
{
    // Each byte becomes exactly one UTF-16 unit, so the buffer's length is final and is filled
    // without growing.
    QString text(static_cast<qsizetype>(oem.size()), Qt::Uninitialized);
    QChar* out = text.data();
    int lines = 0;
    std::size_t chars = 0;
    for (const char c : oem) {
        if (c != '\n') {
            // Every character of the code page lies in the Basic Multilingual Plane.
            *out++ = QChar(static_cast<char16_t>(AreaChar(static_cast<unsigned char>(c))));
            ++chars;
            continue;
        }
        // The counters reset only at a block end; 128 lines of 10 characters end a block on the
        // 128th LF, while a single 5000-character line ends its block at its own LF.
        const bool blockEnd = ++lines == kBlockLines || chars >= kBlockChars;
        *out++ = blockEnd ? QChar(u'\n') : QChar(QChar::LineSeparator);
        if (blockEnd) {
            lines = 0;
            chars = 0;
        }
    }
    return text;
}
