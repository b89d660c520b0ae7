/*
 * Tests RunGraphFile running a graph file onto a RecordingBackend printer with fake services. A
 * good file completes its page. Errors go either to one listing or to one message, as ShowErrList
 * chooses. A missing or non-regular file still ends the page and shows a message. The fixture
 * writes punti.dat into a fresh directory and puts a loaded data set into the state, so the tests
 * can show that a file's \DATI command leaves that data set alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "fakes/fake_main_window.h"
#include "fakes/fake_services.h"
#include "graphfiles/run_graph_file.h"
#include "platform/recording_backend.h"
#include "state/run_state.h"
#include "support/fresh_dir.h"

namespace {

class RunGraphFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = FreshTestDir("graph_run_");
        std::ofstream(dir / "punti.dat") << "% punti\r\nx\r\ny\r\n2\r\n1 2 0.1\r\n3 4 0.1\r\n";
        state.DatFile = "misure.dat";
        state.DatOk = true;
        state.Data.NDat = 7;
    }
    // Each call overwrites the same figura.gra in the fresh directory.
    std::string Write(const std::string& text)
    {
        const auto file = dir / "figura.gra";
        std::ofstream(file) << text;
        return file.string();
    }
    // The page counts as finished once the printer has recorded an "EndDocument" call.
    bool Ended() const
    {
        return std::find(printer.Calls.begin(), printer.Calls.end(), "EndDocument") != printer.Calls.end();
    }
    std::filesystem::path dir;
    RunState state;
    FakeServices fakes;
    FakeMainWindow main{state};
    RecordingBackend printer{true, {20, 28}};
};

TEST_F(RunGraphFileTest, AGoodFilePrintsItsPageAndLeavesTheDataSetAlone)
{
    RunGraphFile(state, fakes.Services, main, printer,
                 Write("\\XSCALA(2,20,0,4)\r\n\\YSCALA(2,15,0,5)\r\n\\DATI(punti.dat)\r\n"));
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(fakes.Out.Calls.empty());
    EXPECT_TRUE(fakes.Box.Calls.empty());
    EXPECT_EQ(state.DatFile, "misure.dat");
    EXPECT_TRUE(state.DatOk);
    EXPECT_EQ(state.Data.NDat, 7);
}

TEST_F(RunGraphFileTest, ErrorsAreListedOrNamedInOneMessageAfterTheOption)
{
    const std::string file = Write("\\DATI(nessuno.dat)\r\n\\LINEA(0,0\r\n");
    state.ShowErrList = true;
    RunGraphFile(state, fakes.Services, main, printer, file);
    ASSERT_EQ(fakes.Out.Calls.size(), 1u);
    EXPECT_EQ(fakes.Out.Calls[0].Caption, "TORVAN: File Grafico - Controllo File");
    // Each error becomes one line starting with "***": a missing data file is named, and a bad
    // command is quoted as written.
    EXPECT_EQ(fakes.Out.Calls[0].Text, "*** File Dati nessuno.dat NON Esiste\r\n***\\LINEA(0,0 Comando Errato\r\n");

    state.ShowErrList = false;
    // With the listing off, the same file adds nothing to Out and gives one box message naming the
    // file.
    RunGraphFile(state, fakes.Services, main, printer, file);
    EXPECT_EQ(fakes.Out.Calls.size(), 1u);
    ASSERT_EQ(fakes.Box.Calls.size(), 1u);
    EXPECT_EQ(fakes.Box.Calls[0].Msg, "Errori nel File Grafico: " + file + "!");
}

TEST_F(RunGraphFileTest, AFileThatIsGoneGivesAnEmptyPageAndAMessage)
{
    RunGraphFile(state, fakes.Services, main, printer, (dir / "sparito.gra").string());
    EXPECT_TRUE(Ended());
    ASSERT_EQ(fakes.Box.Calls.size(), 1u);
    EXPECT_EQ(fakes.Box.Calls[0].Msg, "File Grafico NON Leggibile: " + (dir / "sparito.gra").string() + "!");
}

// Something put at the name after it was chosen is named for what it is;
// a FIFO does not hold the run.
TEST_F(RunGraphFileTest, WhatIsNoFileIsNamedSo)
{
    const std::string fifo = (dir / "fifo.gra").string();
    // Opening a FIFO for reading could wait for a writer. The test expects it, like the directory,
    // to be reported as not a regular file while the page still ends.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& file : {fifo, dir.string()}) {
        fakes.Box.Calls.clear();
        printer.Calls.clear();
        RunGraphFile(state, fakes.Services, main, printer, file);
        EXPECT_TRUE(Ended()) << file;
        ASSERT_EQ(fakes.Box.Calls.size(), 1u) << file;
        EXPECT_EQ(fakes.Box.Calls[0].Msg, "File Grafico " + file + " NON e` un File Regolare!");
    }
}

}  // namespace
