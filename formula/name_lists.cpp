/*
 * Parses comma lists of names and values, packs names right-aligned into fixed-width slots,
 * validates them and looks them up by slot. PackNameList builds the slot string that CheckNameList
 * validates and FindSlot searches. Both listing functions read the flag as a listing request and
 * overwrite it with their result.
 */
#include "formula/name_lists.h"

#include "formula/compile_listing.h"

namespace {

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    // An empty or all-blank text trims to an empty view.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool IsNameCharacter(char upper)
{
    // Expects an already upper-cased character, so lower-case letters pass once they have gone
    // through UpperCaseLetter.
    return (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9') || upper == '_';
}

// The name padded with blanks to width characters.
std::string PadRight(std::string_view name, std::size_t width)
{
    std::string padded(name);
    if (padded.size() < width) padded.append(width - padded.size(), ' ');
    return padded;
}

}  // namespace

std::string RemoveBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

int CountListItems(std::string_view list)
{
    // Empty items count too: "a,,b" gives 3, while "" gives 0.
    if (list.empty()) return 0;
    int commas = 0;
    for (char c : list)
        if (c == ',') ++commas;
    return commas + 1;
}

void SplitNamesValues(std::string& text, std::string& values, char separator)
{
    // Only the first separator splits; with '=', "a, b = 1=2" gives text "a, b" and values "1=2".
    const auto at = text.find(separator);
    if (at == std::string::npos) {
        values.clear();
        text = std::string(Trim(text));
        return;
    }
    values = std::string(Trim(std::string_view(text).substr(at + 1)));
    text = std::string(Trim(std::string_view(text).substr(0, at)));
}

std::string RightAlign(std::string_view text, int width)
{
    const auto w = static_cast<std::size_t>(width);
    if (text.size() >= w) return std::string(text);
    return std::string(w - text.size(), ' ') + std::string(text);
}

void PackNameList(std::string_view list, std::string& packed, int width, int& flag, std::string& log)
{
    // The request is read before flag is reset, because one variable carries the request in and
    // the result out.
    const bool listing = flag == -1;
    flag = 0;
    packed.clear();
    const auto w = static_cast<std::size_t>(width);
    std::size_t start = 0;
    while (true) {
        const auto comma = list.find(',', start);
        const auto item = list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        std::string_view cut = item;
        // With width 4, "alpha" is cut to "alph" as an error, and "x" packs as "   x". An empty
        // item packs as four blanks, which CheckNameList reports as undefined.
        if (item.size() > w) {
            cut = item.substr(0, w);
            flag = -1;
            ListLine(log, listing,
                     "* ERR. " + std::string(item) + "Nome piu` Lungo di " + std::to_string(width) +
                         " Caratteri, Troncato a " + std::string(cut));
        }
        packed += RightAlign(cut, width);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

void CheckNameList(std::string_view packed, int count, int width, int& flag, std::string& log)
{
    const bool listing = flag == -1;
    flag = 0;
    const auto w = static_cast<std::size_t>(width);
    for (int i = 0; i < count; ++i) {
        // Slot i starts at i times width. The blanks of the right alignment are skipped to reach
        // the name.
        const auto slot = packed.substr(static_cast<std::size_t>(i) * w, w);
        const auto first = slot.find_first_not_of(' ');
        const std::string_view name = first == std::string_view::npos ? std::string_view{} : slot.substr(first);
        if (name.empty()) {
            flag = -1;
            ListLine(log, listing, "* ERR. " + PadRight(name, 10) + "Variabile " + Str(i) + " NON definita");
            continue;
        }
        bool bad = false;
        const char head = UpperCaseLetter(name[0]);
        if (head < 'A' || head > 'Z') {
            bad = true;
            ListLine(log, listing, "* ERR. " + PadRight(name, 10) + "il Nome NON Inizia con una Lettera");
        }
        // Each invalid character gets its own line, and flag becomes -1 only after all of the
        // name's checks.
        for (char c : name) {
            const char upper = UpperCaseLetter(c);
            if (IsNameCharacter(upper)) continue;
            bad = true;
            ListLine(log, listing, "* ERR. " + PadRight(name, 10) + upper + "    Carattere NON Valido");
        }
        if (bad)
            flag = -1;
        else
            ListLine(log, listing, "* " + PadRight(name, 13) + " O.K.");
    }
}

void ReplaceAll(std::string& text, std::string_view old, std::string_view replacement)
{
    std::size_t at = 0;
    while ((at = text.find(old, at)) != std::string::npos) {
        text.replace(at, old.size(), replacement);
        // Searching resumes after the inserted text, so replacing "x" by "xx" in "x" gives "xx"
        // once.
        at += replacement.size();
    }
}

int FindSlot(std::string_view packed, std::string_view slot, int width)
{
    const auto w = static_cast<std::size_t>(width);
    // Only whole slots at multiples of width are compared, so a match cannot straddle two names;
    // with width 4, "   b" in "   a   b" gives 2.
    for (std::size_t at = 0; at + w <= packed.size(); at += w)
        if (packed.substr(at, w) == slot) return static_cast<int>(at / w) + 1;
    return 0;
}
