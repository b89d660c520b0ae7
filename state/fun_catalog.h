#pragma once
// The catalogue of the model's forms: inner forms g (five built in, up to
// four user functions added from function files, the oldest first) and the
// nine fixed outer forms f. Arrays are 1-based; element 0 is unused.
//
// Texts are code page 437: the built-in texts use 253 for a superscript two
// and 251 for a square root.
#include <string>
#include <vector>

struct FunCatalog {
    static constexpr int NCatGMax = 9;  // 5 built-in + 4 user entries
    std::vector<std::string> CatGText = std::vector<std::string>(NCatGMax + 1);  // shown in the g list
    std::vector<std::string> CatGForm = std::vector<std::string>(NCatGMax + 1);  // formula in x
    std::vector<std::string> CatGNames = std::vector<std::string>(NCatGMax + 1);  // 5-character slots
    std::vector<std::string> CatGList = std::vector<std::string>(NCatGMax + 1);  // a user entry's comma list
    std::vector<std::string> CatFText = std::vector<std::string>(10);  // shown in the f list
    std::vector<std::string> CatFNames = std::vector<std::string>(10);  // extra names: none, A, or A and B
    int NCatG = 0;
    int NCatGBuiltin = 0;
    int NCatF = 0;
};

// The functions of the last valid function file, 1..FilNFun.
struct FunBuffer {
    static constexpr int kMaxFunctions = 10;
    std::vector<std::string> FilPar = std::vector<std::string>(kMaxFunctions + 1);
    std::vector<std::string> FilDef = std::vector<std::string>(kMaxFunctions + 1);
    std::vector<std::string> FilDes = std::vector<std::string>(kMaxFunctions + 1);
    int FilNFun = 0;
    int LoaSel = 0;  // the function chosen in the load dialog, 0 = none
};

// Fills the five built-in inner forms and the nine outer forms; no user
// entries.
void InitFunCatalog(FunCatalog& cat);

// Every user entry leaves the catalogue.
void DropUserEntries(FunCatalog& cat);

// Appends a user entry: text is its description, list its parameter comma
// list (packed into 5-character slots for CatGNames) and form its
// definition. With the catalogue full the oldest user entry is dropped first
// and the others move down one place; returns whether that happened.
bool AppendUserEntry(FunCatalog& cat, const std::string& text, const std::string& list, const std::string& form);
