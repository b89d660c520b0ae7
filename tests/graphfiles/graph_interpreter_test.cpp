/*
 * Runs graph-file lines on one device and drives a second device by hand with the Velt calls those
 * lines stand for, then compares the two recording windows call for call. Further tests check the
 * listing of failing lines, how function samples that fail are counted, and how data commands
 * behave on bad, huge or special files, including how much they read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "graphfiles/graph_interpreter.h"
#include "graphfiles/graph_lines.h"
#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"

namespace {

// The bytes this process has read from files so far.
long long BytesReadByThisProcess()
{
    // Linux keeps per-process I/O counters in /proc/self/io. rchar counts every byte passed
    // through read calls, cached or not. The function returns 0 when the file or the key is
    // absent.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

// Two devices on recording windows: one runs the graph text, the other is
// driven by hand with the calls the text stands for.
class GraphRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both devices start on the same landscape page at zoom 2. Their calls are then cleared,
        // so only what the graph lines draw is compared.
        ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2));
        ASSERT_TRUE(expected.VeltGrStr(expectedWindow, "LANDSCAPE", 2));
        window.Calls.clear();
        expectedWindow.Calls.clear();
    }
    GraphRunResult Run(std::vector<std::string> lines)
    {
        // An empty line is put before the given lines, so the first of them stands at index 1.
        lines.insert(lines.begin(), "");
        // Relative data file names such as comments.dat are looked up under TORVAN_TEST_DATA.
        return RunGraphLines(dev, GraphLogicalLines(lines), TORVAN_TEST_DATA);
    }
    // 200 samples of f over [x1, x2], as FUNZIONE draws them.
    template <class F>
    void ExpectedFunction(double x1, double x2, F f)
    {
        std::vector<double> x, y;
        for (int i = 1; i <= 200; ++i) {
            // Samples run from x1 to x2 inclusive in 199 equal steps. On 0..10 each step is
            // 10/199, about 0.0503.
            x.push_back(x1 + (i - 1) * (x2 - x1) / 199);
            y.push_back(f(x.back()));
        }
        expected.VeltDraw(x, y, 200);
    }
    RecordingBackend window{false, {20, 28}};
    RecordingBackend expectedWindow{false, {20, 28}};
    VeltCls dev;
    VeltCls expected;
};

TEST_F(GraphRunTest, AFigureWithParametersDrawsWhatTheDeviceCallsDraw)
{
    // Command names match in any case and with spaces around the arguments. The parameter names
    // Xcmi, Xf, a and nDivX stand for their values, and -.5E+00 is read as -0.5. The last argument
    // of XASSE keeps its comma. The YASSE line ending in & continues on the next line, whose
    // leading spaces are dropped from the label.
    const GraphRunResult r = Run({
        "% figura di prova",
        "\\PARAMETRI(Xcmi=3, Xcmf=24, Xi=0, Xf=10, a=2, nDivX=5)",
        "  \\xscala( Xcmi,Xcmf, Xi , Xf )   ",
        "\\YSCALA(2,15,-1,5)",
        "\\AREA(Xi,-1,Xf,5)",
        "\\Linea(0,0,10,a)",
        "\\TIPO_SIMBOLO(2,3)",
        "\\SIMBOLO(5,-.5E+00)",
        "\\XLEGENDA(ignorata)",
        "\\XASSE(Xi,Xf,-1,nDivX,3,1,Tempo, s)",
        "\\YASSE(-1,5,0,6,-3,1,&",
        "  Spazio)",
        "\\SCRIVI(5,4,1,0,12,\\a = 2, \\b)",
        "\\TIPO_LINEA(1,2)",
        "\\FUNZIONE(a*x/ Xf - 1)",
    });
    EXPECT_EQ(r.Listing, "");
    EXPECT_FALSE(r.ErrorsFound);

    ASSERT_TRUE(expected.VeltXMap(3, 24, 0, 10));
    ASSERT_TRUE(expected.VeltYMap(2, 15, -1, 5));
    expected.VeltClip(0, -1, 10, 5);
    expected.VeltLine(0, 0, 10, 2);
    expected.VeltMakeMark(2, 3);
    expected.VeltMark(5, -0.5);
    // XLEGENDA draws nothing, so no call stands for it. The XASSE that follows both sets the range
    // 0..10 that FUNZIONE samples and is drawn as this axis.
    expected.VeltOaxis(0, 10, -1, 5, 3, false, true, "Tempo, s");
    expected.VeltVaxis(-1, 5, 0, 6, -3, false, true, "Spazio");
    expected.VeltWPrint(5, 4, 1, 0, 12, "\\a = 2, \\b");
    expected.VeltPen(1, 2);
    ExpectedFunction(0, 10, [](double x) { return 2 * x / 10 - 1; });
    // The whole recorded sequences must match, in order and in every number.
    EXPECT_EQ(window.Calls, expectedWindow.Calls);
}

TEST_F(GraphRunTest, DataCommandsSkipCommentsAndReadNumbersInFreeFormat)
{
    const GraphRunResult r = Run({
        "\\XSCALA(2,20,0,4)",
        "\\YSCALA(2,15,0,10)",
        "\\DATI(comments.dat)",
        "\\DATI(commas.dat)",
        "\\DATI(" TORVAN_TEST_DATA "/dx.dat)",
        "\\SPEZZATA(comments.dat)",
        "\\YLOG(1)",
        "\\CURVA(comments.dat)",
    });
    EXPECT_EQ(r.Listing, "");

    ASSERT_TRUE(expected.VeltXMap(2, 20, 0, 4));
    ASSERT_TRUE(expected.VeltYMap(2, 15, 0, 10));
    const std::vector<double> x{0, 1, 2, 3}, y{0, 2, 4, 9}, dy{0, 0.1, 0.1, 0.2}, none(4);
    // comments.dat and commas.dat give the same three points, so comments, blank lines and commas
    // as separators change nothing.
    expected.PlotData(x, none, y, dy, 3, false, false, false);
    expected.PlotData(x, none, y, dy, 3, false, false, false);
    // dx.dat holds two points with x uncertainties, passed here with the flag that comes with
    // them.
    expected.PlotData({0, 1, 3}, {0, 0.1, 0.1}, {0, 2, 4}, {0, 0.2, 0.2}, 2, true, false, false);
    expected.VeltDraw({1, 2, 3}, {2, 4, 9}, 3);
    // Under YLOG(1), CURVA is given log10 of the y values 2, 4 and 9.
    expected.VeltCurve({1, 2, 3}, {std::log10(2.0), std::log10(4.0), std::log10(9.0)}, 3);
    EXPECT_EQ(window.Calls, expectedWindow.Calls);
}

TEST_F(GraphRunTest, FunctionUnderXlogSamplesTheExponentRange)
{
    // The axis is written with its ends reversed, 2 then 0. The function range is still taken low
    // to high, and under XLOG the samples are exponents, so y = x is drawn as 10 to the exponent.
    const GraphRunResult r = Run({
        "\\XSCALA(2,20,0,2)",
        "\\YSCALA(2,15,0,100)",
        "\\XLOG(1)",
        "\\XASSE(2, 0, 0, 2, 3, 0,)",
        "\\FUNZIONE(x)",
    });
    EXPECT_EQ(r.Listing, "");

    ASSERT_TRUE(expected.VeltXMap(2, 20, 0, 2));
    ASSERT_TRUE(expected.VeltYMap(2, 15, 0, 100));
    expected.VeltOaxis(2, 0, 0, 2, 3, true, false, "");
    ExpectedFunction(0, 2, [](double e) { return std::pow(10.0, e); });
    EXPECT_EQ(window.Calls, expectedWindow.Calls);
}

TEST_F(GraphRunTest, EveryLineThatCannotRunIsListedAndTheRunGoesOn)
{
    // No line stops the run. The last LINEA draws and adds nothing to the listing.
    const GraphRunResult r = Run({
        "\\LINEA 0,0,10,10",
        "\\XSCALA(1,2,3)",
        "\\XSCALA(5, 5, 0, 1)",
        "\\FUNZIONE(x*2)",
        "\\CERCHIO(1,2)",
        "\\LINEA(0,0,1,1) x",
        "\\PARAMETRI(k=2, 9z=4)",
        "\\LINEA(0,0,K,1)",
        "\\XASSE(0,10,0,0,3,1,t)",
        "\\XASSE(0,10,0,5,3,40000,t)",
        "\\DATI(manca.dat)",
        "\\DATI(" TORVAN_TEST_DATA ")",
        "\\XLOG(1)",
        "\\SPEZZATA(with_zero.dat)",
        "\\XLOG(abc)",
        "\\XLOG()",
        "\\XASSE(0,10,0,5,3,1,t)",
        "\\FUNZIONE(k*QQ(x))",
        "\\FUNZIONE(k/x)",
        "\\TIPO_LINEA(1,0)",
        "\\LINEA(0,0,1,1)",
    });
    EXPECT_TRUE(r.ErrorsFound);
    // Syntax faults quote the raw line, while bad arguments name only the command. FUNZIONE before
    // any XASSE has no x range. K is not the parameter k, which FUNZIONE shows substituted as 2.
    // k/x fails only at its first sample, x = 0, on the axis 0..10.
    EXPECT_EQ(r.Listing,
              "***\\LINEA 0,0,10,10 Comando Errato\r\n"
              "*** Parametri di XSCALA Errati\r\n"
              "*** Parametri di XSCALA Errati\r\n"
              "*** Funzione x*2 NON Calcolabile (Intervallo x NON Definito)\r\n"
              "***\\CERCHIO(1,2) Comando Errato\r\n"
              "***\\LINEA(0,0,1,1) x Comando Errato\r\n"
              "*** Parametri di LINEA Errati\r\n"
              "*** Parametri di XASSE Errati\r\n"
              "*** Parametri di XASSE Errati\r\n"
              "*** File Dati manca.dat NON Esiste\r\n"
              "*** File Dati " TORVAN_TEST_DATA " NON e` un File Regolare\r\n"
              "*** Parametri di SPEZZATA Errati\r\n"
              "*** Parametri di XLOG Errati\r\n"
              "*** Funzione 2*QQ(x) Errata\r\n"
              "*** Funzione 2/x NON Calcolabile in 1 Punti\r\n"
              "*** Parametri di TIPO_LINEA Errati\r\n");
}

// A sample whose value cannot be computed is a fault of the formula; one
// that is computed but lies too far off the page to be placed is not, and
// is counted apart. On XASSE(0, 10), 100 x overflows the exponential for
// x > 7.0978 (samples 143 to 200: 58 of them); the scale puts 1.4e7 at the
// edge of any page, which EXP(x*100) passes after x = 0.164 (samples 5 to
// 142: 138), and EXP(x*10) after x = 1.64 (samples 34 to 200: 167).
TEST_F(GraphRunTest, FunctionSamplesThatFailAreCountedApartFromThoseOffThePage)
{
    const GraphRunResult r = Run({
        "\\XSCALA(2,20,0,10)",
        "\\YSCALA(2,15,0,100)",
        "\\XASSE(0,10,0,5,3,1,t)",
        "\\FUNZIONE(EXP(x*100))",
        "\\FUNZIONE(EXP(x*10))",
        "\\FUNZIONE(LOG(x-5))",
    });
    // LOG(x-5) fails where x is at most 5: sample i sits at (i-1)*10/199, which passes 5 only from
    // i = 101, leaving 100 samples.
    EXPECT_EQ(r.Listing,
              "*** Funzione EXP(x*100) NON Calcolabile in 58 Punti, Fuori Pagina in 138 Punti\r\n"
              "*** Funzione EXP(x*10) Fuori Pagina in 167 Punti\r\n"
              "*** Funzione LOG(x-5) NON Calcolabile in 100 Punti\r\n");
}

// An x axis takes the function range before it is drawn, so an axis that
// cannot be drawn (no divisions, or more than 16 bits of them) still sets it.
TEST_F(GraphRunTest, AnXAxisThatCannotBeDrawnStillSetsTheFunctionRange)
{
    const GraphRunResult r = Run({
        "\\XSCALA(2,20,0,10)",
        "\\YSCALA(2,15,0,10)",
        "\\XASSE(0,10,0,0,3,1,t)",
        "\\FUNZIONE(x)",
        "\\XASSE(10,2,0,1E6,3,1,t)",
        "\\FUNZIONE(x)",
    });
    EXPECT_EQ(r.Listing, "*** Parametri di XASSE Errati\r\n*** Parametri di XASSE Errati\r\n");

    ASSERT_TRUE(expected.VeltXMap(2, 20, 0, 10));
    ASSERT_TRUE(expected.VeltYMap(2, 15, 0, 10));
    ExpectedFunction(0, 10, [](double x) { return x; });
    // The reversed axis 10 to 2 with a million divisions still gives the range 2..10, sampled low
    // to high.
    ExpectedFunction(2, 10, [](double x) { return x; });
    EXPECT_EQ(window.Calls, expectedWindow.Calls);
}

TEST_F(GraphRunTest, ADataFileShortOfNumbersIsListedAndDrawsNothing)
{
    for (const char* command : {"DATI", "SPEZZATA", "CURVA"}) {
        const std::string c = command;
        // Each command is tried on three files that are short of numbers in different ways.
        const GraphRunResult r = Run({"\\" + c + "(not_numeric.dat)", "\\" + c + "(fewer_points.dat)",
                                      "\\" + c + "(missing_number.dat)"});
        EXPECT_EQ(r.Listing,
                  "*** File Dati not_numeric.dat Errato\r\n"
                  "*** File Dati fewer_points.dat Errato\r\n"
                  "*** File Dati missing_number.dat Errato\r\n")
            << c;
        // The window is not cleared between commands, so an empty list shows that none of the nine
        // runs drew anything.
        EXPECT_TRUE(window.Calls.empty()) << c;
    }
}

// Reading the points costs what the points cost: a data command does not read
// on through the rest of its file, however large that is, nor through a line
// too long to be a line of a data file.
TEST_F(GraphRunTest, ADataCommandStopsReadingOnceItHasItsPointsOrFails)
{
    struct Case {
        const char* name;
        std::string head;
        std::string listing;
    };
    const std::vector<Case> cases = {
        {"points then a tail", "x\ny\n2\n1 2 0.1\n2 4 0.1\n", ""},
        {"one long line", "", "*** File Dati " + ::testing::TempDir() + "graph_sparse.dat Errato\r\n"},
    };
    const std::string file = ::testing::TempDir() + "graph_sparse.dat";
    for (const Case& c : cases) {
        {
            std::FILE* f = std::fopen(file.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(c.head.data(), 1, c.head.size(), f);
            std::fclose(f);
        }
        // 64 << 20 is 64 MiB. truncate extends the file with zero bytes.
        constexpr off_t kTail = off_t{64} << 20;
        ASSERT_EQ(::truncate(file.c_str(), kTail), 0);
        const long long before = BytesReadByThisProcess();
        const GraphRunResult r = Run({"\\SPEZZATA(" + file + ")"});
        const long long read = BytesReadByThisProcess() - before;
        ::unlink(file.c_str());
        EXPECT_EQ(r.Listing, c.listing) << c.name;
        // 4 << 20 is 4 MiB, a small share of the 64 MiB file.
        EXPECT_LT(read, 4 << 20) << c.name;
    }
}

TEST_F(GraphRunTest, TheListingKeepsItsFirstErrorsAndCountsTheRest)
{
    const std::vector<std::string> lines(1000, "\\CERCHIO(1,2)");
    const GraphRunResult r = Run(lines);
    std::string expected;
    for (int i = 0; i < 300; ++i)
        expected += "***\\CERCHIO(1,2) Comando Errato\r\n";
    // The first 300 faults are listed word for word, and the other 700 are only counted on a
    // closing line.
    EXPECT_EQ(r.Listing, expected + "*** Altri 700 Errori NON Elencati\r\n");
}

TEST_F(GraphRunTest, ADataCommandNeverReadsAFifo)
{
    const std::string fifo = ::testing::TempDir() + "graph_fifo";
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A blocking open of a FIFO for reading waits for a writer, and none exists here. The run is
    // expected to return with an error instead.
    const GraphRunResult r = Run({"\\DATI(" + fifo + ")"});
    ::unlink(fifo.c_str());
    EXPECT_TRUE(r.ErrorsFound);
}

}  // namespace
