/*
 * Tests ReadFunctionFile and CheckFunctionFile against fixture .fcn files and against files built
 * in fresh directories. Each test starts from StartedState and sets the FlgCheckFun and FlgList
 * switches, which decide how much goes into Cmp.CmpLog. It then reads a file and checks ErrFlag,
 * the logged lines and the Fil buffer. A valid file fills FilPar, FilDef and FilDes from index 1.
 * An invalid file or a check-only read leaves the buffer as it was.
 */
#include "analysis/read_function_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "analysis/eval_model.h"
#include "model_fixture.h"
#include "platform/file_lines.h"
#include "support/other_user.h"
#include "support/fresh_dir.h"

namespace {

std::string Fixture(const std::string& name)
{
    return std::string(TORVAN_TEST_DATA) + "/" + name;
}

// Looks for the text followed by CRLF, so it matches only where a log line ends. It also matches
// the tail of a longer line, since the line's start is not checked.
bool Has(const std::string& log, const std::string& line)
{
    return log.find(line + "\r\n") != std::string::npos;
}

// The structure error comes as these six lines together: for each file, all of them are expected
// or none.
const char* const kStructureLines[] = {"*** ERR. Struttura del File Funzioni NON Corretta!",
                                       "***      Successione: #",
                                       "***                   Definizione Parametri",
                                       "***                   Definizione Funzione",
                                       "***                   Descrizione Funzione",
                                       "***      Errata!"};

TEST(ReadFunctionFile, ValidatesAndListsEachFile)
{
    struct Case {
        const char* file;
        bool valid;
        int functions;  // listed and compiled
        // Whether every line of kStructureLines must appear in the log.
        bool structureError;
        std::vector<std::string> lines;  // further lines the listing holds
    };
    // An invalid file can still list functions: bad_names.fcn lists and compiles 2 yet gets
    // ErrFlag -1. eleven_functions.fcn is valid with 10, so the end line for function 11 must be
    // absent.
    const Case cases[] = {
        {"two_functions.fcn", true, 2, false, {"Parametri:   k , w", "Definizione: k*SIN(w*x)"}},
        {"seven_items.fcn", false, 2, true, {"Descrizione: parabola"}},
        {"eleven_functions.fcn", true, 10, false, {"Descrizione: function 10"}},
        {"bad_names.fcn", false, 2, false, {"* ERR. Errori nella Compilazione"}},
        {"ampersand_description.fcn", false, 1, true, {"Descrizione: line c"}},
        {"no_functions.fcn", false, 0, false, {"*** ERR. Il File NON Contiene Funzioni!"}},
        {"trailing_continuation.fcn", true, 1, false, {}},
        {"undefined_variable.fcn", false, 1, false, {"* ERR. Variabile y NON definita"}},
    };
    for (const Case& c : cases) {
        RunState state = StartedState();
        state.Cmp.FlgCheckFun = state.Cmp.FlgList = true;
        // A log seeded with "old" shows that each read starts a new log rather than appending to
        // it.
        state.Cmp.CmpLog = "old";
        ReadFunctionFile(state, Fixture(c.file), false);
        const std::string& log = state.Cmp.CmpLog;
        EXPECT_EQ(state.ErrFlag, c.valid ? 0 : -1) << c.file;
        EXPECT_EQ(log.rfind("old", 0), std::string::npos) << c.file;
        for (const char* line : kStructureLines)
            EXPECT_EQ(Has(log, line), c.structureError) << c.file << ": " << line;
        // Goes one past the largest count, so a file's last end line is followed by no further
        // one.
        for (int i = 1; i <= 11; ++i) {
            EXPECT_EQ(Has(log, "*********** Fine Funzione:  " + std::to_string(i)), i <= c.functions)
                << c.file << " function " << i;
        }
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Has(log, line)) << c.file << " lacks " << line << " in\n" << log;
        // An invalid file stores nothing, so the count stays at the fresh state's 0 even when its
        // functions were listed.
        EXPECT_EQ(state.Fil.FilNFun, c.valid ? c.functions : 0) << c.file;
    }
}

TEST(ReadFunctionFile, JoinsContinuedLinesAndSkipsCommentsBetweenItems)
{
    RunState state = StartedState();
    ReadFunctionFile(state, Fixture("two_functions.fcn"), false);
    ASSERT_EQ(state.ErrFlag, 0);
    ASSERT_EQ(state.Fil.FilNFun, 2);
    // Index 1 holds the first function, and its continued lines are already joined.
    EXPECT_EQ(state.Fil.FilPar[1], "a,b");
    EXPECT_EQ(state.Fil.FilDef[1], "a*EXP(-b*x)");
    EXPECT_EQ(state.Fil.FilDes[1], "decaying exponential");
    EXPECT_EQ(state.Fil.FilDef[2], "k*SIN(w*x)");
    EXPECT_EQ(state.Fil.FilDes[2], "sine with frequency");
}

TEST(ReadFunctionFile, WithoutTheListingOptionOnlyStructureAndEndLinesAreListed)
{
    RunState state = StartedState();
    state.Cmp.FlgCheckFun = true;
    // With only FlgCheckFun set, the parameter line is left out while the structure error and end
    // lines still appear.
    ReadFunctionFile(state, Fixture("seven_items.fcn"), false);
    EXPECT_TRUE(Has(state.Cmp.CmpLog, kStructureLines[0]));
    EXPECT_TRUE(Has(state.Cmp.CmpLog, "*********** Fine Funzione:  2"));
    EXPECT_FALSE(Has(state.Cmp.CmpLog, "Parametri:   a,b"));
}

// A parameter line of 400 bad names lists a line for each; the listing
// keeps its first 300 lines and counts the errors left out.
TEST(ReadFunctionFile, ListingOfManyBadNamesIsCapped)
{
    const auto dir = FreshTestDir("fun_listing_");
    const std::string file = (dir / "nomi.fcn").string();
    {
        std::ofstream out(file, std::ios::binary);
        // 400 names "9z" joined by commas form one parameter line, followed by the definition "x"
        // and a description.
        for (int i = 0; i < 400; ++i)
            out << (i == 0 ? "" : ",") << "9z";
        out << "\r\nx\r\nmolti nomi\r\n";
    }
    RunState state = StartedState();
    state.Cmp.FlgCheckFun = true;
    state.Cmp.FlgList = true;
    ReadFunctionFile(state, file, false);
    EXPECT_EQ(state.ErrFlag, -1);
    const std::string& log = state.Cmp.CmpLog;
    // 301 newlines: the 300 kept lines plus the closing line that counts the errors left out.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 301);
    const std::string closing = "Errori NON Elencati\r\n";
    EXPECT_TRUE(log.ends_with(closing)) << log.substr(log.size() - 200);
    EXPECT_NE(log.find("\r\n*** ERR. Altri "), std::string::npos);
}

TEST(ReadFunctionFile, MissingFileFailsWithALineThatNamesIt)
{
    RunState state = StartedState();
    const std::string missing = Fixture("Missing.FCN");
    ReadFunctionFile(state, missing, false);
    EXPECT_EQ(state.ErrFlag, -1);
    EXPECT_EQ(state.Cmp.CmpLog, "*** ERR. Il File " + missing + " NON Puo` Essere Letto!\r\n");
}

// Whatever keeps a file from being read, the listing says what it is, and
// a FIFO at the name never holds the program.
TEST(ReadFunctionFile, WhatCannotBeReadIsListedWithItsReason)
{
    const auto dir = FreshTestDir("fun_");
    const std::string fifo = (dir / "fifo.fcn").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string longLine = (dir / "lunga.fcn").string();
    std::ofstream(longLine, std::ios::binary) << "a\r\n" << std::string(kMaxLineBytes + 1, 'x') << "\r\ndesc\r\n";
    const std::string joined = (dir / "unita.fcn").string();
    std::ofstream(joined, std::ios::binary) << "a\r\n" << std::string(20000, 'x') << "&\r\n"
                                            << std::string(20000, 'x') << "\r\ndesc\r\n";
    struct Case {
        std::string file;
        std::string line;
    };
    // A FIFO, a directory and /dev/null all get the same "not a regular file" line.
    const std::vector<Case> cases = {
        {fifo, "*** ERR. Il File " + fifo + " NON e` un File Regolare!"},
        {dir.string(), "*** ERR. Il File " + dir.string() + " NON e` un File Regolare!"},
        {"/dev/null", "*** ERR. Il File /dev/null NON e` un File Regolare!"},
        {longLine, "*** ERR. Linea 2: piu` di 32767 Caratteri"},
        {joined, "*** ERR. Linea 3: piu` di 32767 Caratteri"},
    };
    for (const Case& c : cases) {
        RunState state = StartedState();
        ReadFunctionFile(state, c.file, false);
        EXPECT_EQ(state.ErrFlag, -1) << c.file;
        // The log holds that one error line and nothing else.
        EXPECT_EQ(state.Cmp.CmpLog, c.line + "\r\n");
        EXPECT_EQ(state.Fil.FilNFun, 0) << c.file;
    }
}

TEST(ReadFunctionFile, FileTheUserMayNotReadIsListedSo)
{
    const auto dir = FreshTestDir("fun_");
    // Others may search and list the directory, so the file is reached and only its own empty
    // permissions refuse the read.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
                                          std::filesystem::perms::others_exec);
    const std::string file = (dir / "segreta.fcn").string();
    std::ofstream(file, std::ios::binary) << "a\r\na*x\r\nretta\r\n";
    std::filesystem::permissions(file, std::filesystem::perms::none);
    AsOrdinaryUser([&] {
        RunState state = StartedState();
        ReadFunctionFile(state, file, false);
        EXPECT_EQ(state.Cmp.CmpLog, "*** ERR. Il File " + file + " NON Puo` Essere Letto: Permesso di Lettura NEGATO!\r\n");
    });
}

TEST(ReadFunctionFile, InvalidFileAndCheckModeKeepTheBuffer)
{
    RunState state = StartedState();
    state.Cmp.FlgCheckFun = true;
    ReadFunctionFile(state, Fixture("two_functions.fcn"), false);
    // Both reads must leave the two functions from the first read: bad_names.fcn because it is
    // invalid, eleven_functions.fcn because checkOnly is true.
    for (bool checkOnly : {false, true}) {
        ReadFunctionFile(state, Fixture(checkOnly ? "eleven_functions.fcn" : "bad_names.fcn"), checkOnly);
        EXPECT_EQ(state.Fil.FilNFun, 2);
        EXPECT_EQ(state.Fil.FilDes[1], "decaying exponential");
    }
}

TEST(ReadFunctionFile, CurrentUserModelIsCompiledAgainAfterTheChecks)
{
    RunState state = StartedState();
    AppendUserEntry(state.Cat, "square", "s", "s*x*x");
    MenuState menus;
    ChooseModel(state, menus, 6, 1);
    // With s = 3 at x = 2 the model s*x*x gives 3*2*2 = 12, so the model still evaluates after the
    // file's own compilations.
    state.Par.ParVal = {0, 3};
    state.Cmp.FlgCheckFun = true;
    ReadFunctionFile(state, Fixture("eleven_functions.fcn"), false);
    EXPECT_EQ(EvalModel(state, 2), 12);
    EXPECT_EQ(state.ErrFlag, 0);
}

TEST(CheckFunctionFile, ListsEverythingAndRestoresTheSwitches)
{
    RunState state = StartedState();
    // No switches are set, yet the listing holds the parameter line and the compile error. The
    // check sets the switches itself and turns both off again.
    const FunctionFileCheck bad = CheckFunctionFile(state, Fixture("bad_names.fcn"));
    EXPECT_FALSE(bad.Valid);
    EXPECT_TRUE(Has(bad.Listing, "Parametri:   a,,b"));
    EXPECT_TRUE(Has(bad.Listing, "* ERR. Errori nella Compilazione"));
    EXPECT_FALSE(state.Cmp.FlgCheckFun || state.Cmp.FlgList);
    EXPECT_EQ(state.Fil.FilNFun, 0);

    const FunctionFileCheck good = CheckFunctionFile(state, Fixture("two_functions.fcn"));
    EXPECT_TRUE(good.Valid);
    EXPECT_TRUE(Has(good.Listing, "O.K."));
    // Even a valid check stores no functions in the buffer.
    EXPECT_EQ(state.Fil.FilNFun, 0);
}

}  // namespace
