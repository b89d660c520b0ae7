#pragma once
#include <string>
#include <vector>

// The catalogue of inner forms g (built-in and added from function files)
// and of the fixed outer forms f.
struct FunCatalog {
    static constexpr int NCatGMax = 9;
    std::vector<std::string> CatGText = std::vector<std::string>(NCatGMax + 1);
    std::vector<std::string> CatGForm = std::vector<std::string>(NCatGMax + 1);
    std::vector<std::string> CatGNames = std::vector<std::string>(NCatGMax + 1);
    std::vector<std::string> CatGList = std::vector<std::string>(NCatGMax + 1);
    std::vector<std::string> CatFText = std::vector<std::string>(10);
    std::vector<std::string> CatFNames = std::vector<std::string>(10);
    int NCatG = 0;
    int NCatGBuiltin = 0;
    int NCatF = 0;
};

// The functions of the last function file read, 1..FilNFun.
struct FunBuffer {
    std::vector<std::string> FilPar = std::vector<std::string>(11);
    std::vector<std::string> FilDef = std::vector<std::string>(11);
    std::vector<std::string> FilDes = std::vector<std::string>(11);
    int FilNFun = 0;
    int LoaSel = 0;
};

// Fills the catalogue at start-up.
void InitFunCatalog(FunCatalog& cat);
