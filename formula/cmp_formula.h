#pragma once
#include <string>
#include <vector>

// The one compiled formula of a run, with its compile log.
struct CmpFormula {
    std::string CmpCode;
    std::string CmpSlotMap;
    std::vector<double> CmpValues = std::vector<double>(2);
    std::vector<double> CmpWork = std::vector<double>(2);
    int CmpLastSlot = 0;
    int CmpGNPar = 0;
    std::string CmpLog;
    bool FlgCheckFun = false;
    bool FlgList = false;
};
