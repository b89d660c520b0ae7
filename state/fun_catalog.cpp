/*
 * Builds and maintains the function catalogue. Fixed tables fill the built-in inner forms and the
 * outer forms at 1-based slots, and user entries go after the built-ins in the order they are
 * appended. Once the catalogue holds NCatGMax entries, each append shifts the user entries down
 * one place, which drops the oldest, and writes the new one into the last slot. The parameter
 * names of each user entry are packed into 5-character slots by the formula library's name packer.
 */
#include "state/fun_catalog.h"

#include <array>

#include "formula/name_lists.h"

namespace {

constexpr int kBuiltinG = 5;
constexpr int kOuterForms = 9;
// This is the width of each right-aligned parameter-name slot in CatGNames, matching the built-in
// Names strings such as "    c".
constexpr int kSlotWidth = 5;

struct GEntry {
    const char* Text;
    const char* Form;
    const char* Names;
};

// "\xFD" is the superscript two, "\xFB" the square root sign.
constexpr std::array<GEntry, kBuiltinG> kBuiltinInner{{
    {"c", "c", "    c"},
    {"bx+c", "b*x+c", "    b    c"},
    {"ax\xFD+bx+c", "a*x*x+b*x+c", "    a    b    c"},
    {"[(x-m)\xFD+a]/b", "((x-m)^2+a)/b", "    m    a    b"},
    {"a/[(x\xFD-m\xFD)\xFD+b\xFDx\xFD]", "a/((x*x-m*m)^2+(b*x)^2)", "    a    m    b"},
}};

struct FEntry {
    const char* Text;
    const char* Names;
};

constexpr std::array<FEntry, kOuterForms> kOuter{{
    {"u", ""},
    {"u\xFD", ""},
    {"1/u", ""},
    {"\xFBu", ""},
    {"(x+A)/u", "    A"},
    {"A ln(u)", "    A"},
    {"A exp(u)", "    A"},
    {"A sin(u)", "    A"},
    {"A exp[-Bx] sin(u)", "    A    B"},
}};

}  // namespace

void InitFunCatalog(FunCatalog& cat)
{
    cat.NCatGBuiltin = kBuiltinG;
    cat.NCatG = kBuiltinG;
    cat.NCatF = kOuterForms;
    // Each of the four g arrays is reset to NCatGMax + 1 empty strings, so element 0 stays unused
    // and the user slots start empty.
    const auto size = static_cast<std::size_t>(FunCatalog::NCatGMax) + 1;
    for (auto* texts : {&cat.CatGText, &cat.CatGForm, &cat.CatGNames, &cat.CatGList})
        texts->assign(size, std::string());
    cat.CatFText.assign(kOuterForms + 1, std::string());
    cat.CatFNames.assign(kOuterForms + 1, std::string());
    // Table entry i goes to slot i + 1, which keeps slot 0 unused.
    for (std::size_t i = 0; i < kBuiltinInner.size(); ++i) {
        cat.CatGText[i + 1] = kBuiltinInner[i].Text;
        cat.CatGForm[i + 1] = kBuiltinInner[i].Form;
        cat.CatGNames[i + 1] = kBuiltinInner[i].Names;
    }
    for (std::size_t i = 0; i < kOuter.size(); ++i) {
        cat.CatFText[i + 1] = kOuter[i].Text;
        cat.CatFNames[i + 1] = kOuter[i].Names;
    }
}

void DropUserEntries(FunCatalog& cat)
{
    for (int i = cat.NCatGBuiltin + 1; i <= FunCatalog::NCatGMax; ++i) {
        const auto k = static_cast<std::size_t>(i);
        cat.CatGText[k].clear();
        cat.CatGForm[k].clear();
        cat.CatGNames[k].clear();
        cat.CatGList[k].clear();
    }
    cat.NCatG = cat.NCatGBuiltin;
}

bool AppendUserEntry(FunCatalog& cat, const std::string& text, const std::string& list, const std::string& form)
{
    const bool full = cat.NCatG >= FunCatalog::NCatGMax;
    if (full) {
        // With the five built-ins and NCatGMax 9, slots 7..9 move down to 6..8, so slot 6's old
        // entry is lost. NCatG stays 9, and the new entry is written into slot 9.
        for (int i = cat.NCatGBuiltin + 1; i < FunCatalog::NCatGMax; ++i) {
            const auto to = static_cast<std::size_t>(i);
            cat.CatGText[to] = std::move(cat.CatGText[to + 1]);
            cat.CatGForm[to] = std::move(cat.CatGForm[to + 1]);
            cat.CatGNames[to] = std::move(cat.CatGNames[to + 1]);
            cat.CatGList[to] = std::move(cat.CatGList[to + 1]);
        }
    } else {
        ++cat.NCatG;
    }
    const auto k = static_cast<std::size_t>(cat.NCatG);
    cat.CatGText[k] = text;
    cat.CatGForm[k] = form;
    cat.CatGList[k] = list;
    std::string packed;
    std::string unusedLog;
    int flag = 0;
    // Blanks are no part of a name, as the compiler takes the list.
    PackNameList(RemoveBlanks(list), packed, kSlotWidth, flag, unusedLog);
    cat.CatGNames[k] = std::move(packed);
    return full;
}
