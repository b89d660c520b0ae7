/*
 * Reads a function file whose items come in groups of three (parameters, definition, description),
 * and refuses an unreadable file or an overlong line before anything is checked. Each group is
 * then listed into CmpLog through CheckFunction and, with FlgCheckFun, compiled. Compiling
 * overwrites the shared compiled formula, so RestoreCurrentModel compiles the selected user model
 * again afterwards. Only in load mode, and only with no error, are the items copied into the
 * 1-based slots of FunBuffer. CheckFunctionFile runs the same path in check mode with both
 * switches forced on, then puts them back.
 */
#include "analysis/read_function_file.h"

#include <algorithm>
#include <string>

#include "analysis/fun_format.h"
#include "formula/compile_definition.h"
#include "formula/compile_listing.h"
#include "formula/formula_def.h"
#include "platform/file_lines.h"
#include "shell/error_listing.h"
#include "shell/read_refusal_text.h"
#include "state/err_flag.h"
#include "state/run_state.h"

namespace {

// Items per function, in the order parameters, definition, description; the item at (i-1)*3 starts
// function i.
constexpr int kItemsPerFunction = 3;

// Lists with the listing flag forced on, so the line appears even when FlgList is off.
void LogLine(std::string& log, const std::string& line)
{
    ListLine(log, true, line);
}

void ListStructureError(std::string& log)
{
    for (const char* line : {"*** ERR. Struttura del File Funzioni NON Corretta!", "***      Successione: #",
                             "***                   Definizione Parametri",
                             "***                   Definizione Funzione",
                             "***                   Descrizione Funzione", "***      Errata!"})
        LogLine(log, line);
}

// Lists function i and, with FlgCheckFun, compiles it; false when it does
// not compile.
bool CheckFunction(CmpFormula& cmp, int i, const std::string& parameters, const std::string& definition,
                   const std::string& description)
{
    std::string& log = cmp.CmpLog;
    const bool listing = cmp.FlgList;
    ListLine(log, listing, "");
    ListLine(log, listing, "*********** Funzione:     " + Str(i));
    ListLine(log, listing, "Parametri:   " + parameters);
    ListLine(log, listing, "Definizione: " + definition);
    ListLine(log, listing, "Descrizione: " + description);
    if (!cmp.FlgCheckFun)
        return true;
    ListLine(log, listing, "Controllo Funzione:");
    // Starts at -1, so the function counts as failed unless CompileDefinition sets it to 0.
    int flag = -1;
    CompileDefinition(cmp, UserFunctionDefinition(parameters, definition), flag);
    ListLine(log, listing, flag != 0 ? "* ERR. Errori nella Compilazione" : "O.K.");
    // The closing lines are listed whatever FlgList says, but only for functions that were
    // compiled.
    LogLine(log, "*********** Fine Funzione: " + Str(i));
    LogLine(log, "");
    return flag == 0;
}

void RestoreCurrentModel(RunState& state)
{
    const int g = state.Mod.SelG;
    // Only a selected model in the user range (NCatGBuiltin, NCatG] is compiled again: with 20
    // built-in and 23 in all, g = 22 is restored while g = 5 is left alone.
    const bool userFunction = state.Mod.FunDefined && g > state.Cat.NCatGBuiltin && g <= state.Cat.NCatG;
    if (!userFunction)
        return;
    const auto k = static_cast<std::size_t>(g);
    RestoreModelFormula(state.Cmp, true, state.Cat.CatGNames[k], state.Cat.CatGList[k], state.Cat.CatGForm[k]);
}

}  // namespace

void ReadFunctionFile(RunState& state, const std::string& file, bool checkOnly)
{
    CmpFormula& cmp = state.Cmp;
    cmp.CmpLog.clear();
    FileLineReader reader(file);
    FunctionFileItems read(static_cast<std::size_t>(FunBuffer::kMaxFunctions * kItemsPerFunction));
    std::string_view line;
    int longLine = 0;  // the first line an item was too long at
    // The whole file is read before any decision, so the first cut line is known even when the
    // lines after it are fine.
    while (reader.Next(line)) {
        read.Add(line, reader.Cut());
        if (read.Cut() && longLine == 0)
            longLine = reader.Number();
    }
    // A missing file keeps the words it always had: it cannot be read.
    ReadRefusal refusal = reader.Failed() ? ReadRefusal::Failed : reader.File().Refusal();
    if (refusal == ReadRefusal::Missing)
        refusal = ReadRefusal::Failed;
    // A refused file ends here with ErrFlag failed, before any function is listed, and the buffer
    // keeps its functions; a cut line does the same just below.
    if (refusal != ReadRefusal::None) {
        LogLine(cmp.CmpLog, "*** ERR. Il File " + file + " " + ReadRefusalText(refusal) + "!");
        state.ErrFlag = kErrFail;
        return;
    }
    if (longLine != 0) {
        LogLine(cmp.CmpLog, "*** ERR. Linea " + std::to_string(longLine) + ": piu` di " +
                                std::to_string(kMaxLineBytes) + " Caratteri");
        state.ErrFlag = kErrFail;
        return;
    }
    const std::vector<std::string>& items = read.Items();
    int error = kErrOk;
    // A count that is not a whole number of groups is an error, but the complete groups are still
    // listed and checked; Count() covers every item read, while n below comes from the stored
    // items.
    if (read.Count() % kItemsPerFunction != 0) {
        ListStructureError(cmp.CmpLog);
        error = kErrFail;
    }
    // For example, 7 items give 2 functions, and the seventh item is ignored after the structure
    // error above.
    const int n = std::min(static_cast<int>(items.size()) / kItemsPerFunction, FunBuffer::kMaxFunctions);
    if (n == 0) {
        LogLine(cmp.CmpLog, "*** ERR. Il File NON Contiene Funzioni!");
        error = kErrFail;
    }
    for (int i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>((i - 1) * kItemsPerFunction);
        if (!CheckFunction(cmp, i, items[at], items[at + 1], items[at + 2]))
            error = kErrFail;
    }
    if (cmp.FlgCheckFun && n > 0)
        RestoreCurrentModel(state);

    cmp.CmpLog = CapListingLines(cmp.CmpLog, "*** ERR. ");
    state.ErrFlag = error;
    // Check mode and an invalid file stop here, so the listing and ErrFlag are their only result.
    if (checkOnly || error != kErrOk)
        return;
    FunBuffer& fil = state.Fil;
    // Slots above n keep their old contents.
    fil.FilNFun = n;
    for (int i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>((i - 1) * kItemsPerFunction);
        const auto k = static_cast<std::size_t>(i);
        fil.FilPar[k] = items[at];
        fil.FilDef[k] = items[at + 1];
        fil.FilDes[k] = items[at + 2];
    }
}

FunctionFileCheck CheckFunctionFile(RunState& state, const std::string& file)
{
    CmpFormula& cmp = state.Cmp;
    const bool checkFun = cmp.FlgCheckFun;
    const bool list = cmp.FlgList;
    // Both switches are forced on for this reading and restored afterwards; ErrFlag and CmpLog
    // keep the check's result, which is returned.
    cmp.FlgCheckFun = true;
    cmp.FlgList = true;
    ReadFunctionFile(state, file, true);
    cmp.FlgCheckFun = checkFun;
    cmp.FlgList = list;
    return {state.ErrFlag == kErrOk, cmp.CmpLog};
}
