/*
 * Tests the parts of error propagation: Gaussian deviates from uniform numbers, the seeded uniform
 * source, numerical derivatives and the linear error sum, Monte Carlo bin counting and sparse-bin
 * merging, the density file, and a full PropagateErrors run drawn through fake services. The
 * Propagation fixture sets up y = b·x + c with one normal and one maximum error. TempDir gives
 * each file test a fresh directory and removes it afterwards. A run leaves its histogram in the
 * propagation state, and WriteMonteCarloDensity later turns it into a density file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/check_data_file.h"
#include "analysis/linear_propagation.h"
#include "analysis/mc_density_file.h"
#include "analysis/mc_histogram.h"
#include "analysis/propagate_errors.h"
#include "analysis/propagation_report.h"
#include "analysis/read_data_file.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_services.h"
#include "model_fixture.h"
#include "state/gauss_deviate.h"
#include "support/failing_write_calls.h"
#include "support/fresh_dir.h"

namespace {

// Uniform numbers as a test scripts them.
struct ScriptedUniforms {
    // Each call consumes the next scripted value in order.
    std::deque<double> Values;
    double operator()()
    {
        const double u = Values.front();
        Values.pop_front();
        return u;
    }
};

TEST(GaussDeviate, PolarMethodReturnsV2AndKeepsV1ForTheNextCall)
{
    const struct {
        std::deque<double> Uniforms;
        double Returned, Kept;
    } cases[] = {
        {{0.75, 0.6}, 0.584365109298941, 1.4609127732473528},
        {{0.95, 0.95, 0.25, 0.5}, 0.0, -1.6651092223153954},  // the first pair lies outside the disc
        {{0.5, 0.5, 0.75, 0.5}, 0.0, 1.6651092223153954},     // the centre is rejected too
    };
    for (const auto& c : cases) {
        ScriptedUniforms uniform{c.Uniforms};
        GaussState g;
        bool haveOne = false;
        // The first call draws pairs until one is accepted and keeps a second deviate. After it
        // every scripted number must be used up.
        EXPECT_NEAR(GaussDeviate(haveOne, g, uniform), c.Returned, 1e-14) << c.Uniforms.front();
        EXPECT_TRUE(haveOne);
        EXPECT_TRUE(uniform.Values.empty());
        // The kept deviate comes back without drawing, and haveOne is cleared.
        EXPECT_NEAR(GaussDeviate(haveOne, g, uniform), c.Kept, 1e-14) << c.Uniforms.front();
        EXPECT_FALSE(haveOne);
    }
}

TEST(GaussDeviate, DrawsHaveMeanZeroAndVarianceOne)
{
    UniformSource rnd;
    rnd.Reseed(12345);
    GaussState g;
    bool haveOne = false;
    constexpr int n = 100000;
    double sum = 0, sum2 = 0;
    for (int i = 0; i < n; ++i) {
        const double d = GaussDeviate(haveOne, g, rnd);
        sum += d;
        sum2 += d * d;
    }
    const double mean = sum / n;
    // With 100000 draws the standard error of the mean is 1/√100000 ≈ 0.0032, so 0.015 is about 5
    // of them.
    EXPECT_NEAR(mean, 0.0, 0.015);  // 5 standard errors of the mean
    EXPECT_NEAR(sum2 / n - mean * mean, 1.0, 0.025);
}

TEST(UniformSource, StaysInsideTheUnitIntervalAndReseedsApart)
{
    UniformSource a, b;
    a.Reseed(1);
    b.Reseed(2);
    int same = 0;
    for (int i = 0; i < 1000; ++i) {
        const float u = a();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        same += u == b() ? 1 : 0;
    }
    // Two different seeds agree on fewer than 5 of 1000 draws.
    EXPECT_LT(same, 5);
}

TEST(LinearPropagation, StepIsAThousandthOrAFixedStepAtZero)
{
    const struct {
        double V, H;
    } cases[] = {{0, 0.001}, {2, 0.002}, {-5, -0.005}, {1e-300, 1e-303}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DerivativeStep(c.V), c.H) << c.V;
}

TEST(LinearPropagation, NormalAndMaximumErrorsCombine)
{
    // y = b·x + c at x = 2 (σ 0.1), b = 3 (maximum error 0.2), c exact.
    RunState state = StartedState();
    MenuState menus;
    ChooseModel(state, menus, 2, 1);
    state.Par.ParVal = {2, 3, 0};
    state.Par.ParErr = {0.1, -0.2, 0};
    const std::vector<double> d = PartialDerivatives(state);
    ASSERT_EQ(d.size(), 3u);
    // For y = b·x + c the derivatives are b = 3 for x, x = 2 for b and 1 for c.
    EXPECT_NEAR(d[0], 3, 1e-9);
    EXPECT_NEAR(d[1], 2, 1e-9);
    EXPECT_NEAR(d[2], 1, 1e-9);
    // The values used for the derivatives are restored afterwards.
    EXPECT_EQ(state.Par.ParVal, (std::vector<double>{2, 3, 0}));
    const LinearErrors lin = CombineLinearErrors(d, state.Par.ParErr);
    // A negative error is a maximum error. The expected figures match 1.3 = 3·(3·0.1) + 2·0.2 and
    // 0.3786 = √((3·0.1)² + (2·0.2/√3)²).
    EXPECT_NEAR(lin.MaxErr, 1.3, 1e-9);
    EXPECT_NEAR(lin.SLin, 0.3785938897, 1e-9);
}

TEST(LinearPropagation, AFailingEvaluationGivesNoDerivatives)
{
    // y = 1/(b·x + c) at x = 0, b = 1000, c = 1: x - 0.001 divides by 0.
    RunState state = StartedState();
    MenuState menus;
    ChooseModel(state, menus, 2, 3);
    state.Par.ParVal = {0, 1000, 1};
    EXPECT_TRUE(PartialDerivatives(state).empty());
    EXPECT_EQ(state.ErrFlag, kErrOk);
    // A failed evaluation leaves ErrFlag cleared and restores the values.
    EXPECT_EQ(state.Par.ParVal, (std::vector<double>{0, 1000, 1}));
}

TEST(McHistogram, BinsAreCountedInFloatingPoint)
{
    // y0 = 10, s_lin = 2: lo = 4, w = 0.2, bin 31 centred on y0.
    const struct {
        double Y;
        int Bin;
    } cases[] = {{10, 31},         {4.15, 2},        {15.85, 60},    {15.95, 0},     {3.85, 0},
                 {3.95, 1},        {1e300, 0},       {-1e300, 0},    {INFINITY, 0},  {NAN, 0},
                 {4.0 - 0.1, 1}};
    // Bin k is centred at 4 + 0.2·(k − 1), so there are 60 bins from 3.9 to 15.9. 4.15 is 0.75
    // widths above 4 and falls in bin 2. Anything outside, infinite or NaN gives 0, while the edge
    // 4.0 − 0.1 still falls in bin 1.
    for (const auto& c : cases)
        EXPECT_EQ(McBinIndex(c.Y, 4, 0.2), c.Bin) << c.Y;
}

TEST(McHistogram, RunningSpreadKeepsItsDigitsFarFromZero)
{
    const struct {
        double Centre, Half;
    } cases[] = {{1000, 1e-5}, {0, 1}, {-1e8, 0.5}};
    for (const auto& c : cases) {
        RunningSpread s;
        for (int i = 0; i < 10000; ++i)
            s.Add(c.Centre + (i % 2 == 0 ? c.Half : -c.Half));
        EXPECT_NEAR(s.Mean(), c.Centre, std::fabs(c.Centre) * 1e-15 + c.Half * 1e-9) << c.Centre;
        // Alternating c ± h has a spread of h when divided by the count. Divided by count − 1 it
        // would miss the 1e-6 tolerance by a factor of about 50.
        EXPECT_NEAR(s.Spread(), c.Half, c.Half * 1e-6) << c.Centre;
    }
    // An empty spread is 0.
    EXPECT_EQ(RunningSpread().Spread(), 0.0);
}

struct Histogram {
    std::vector<double> X, Count;
    int NBin;
};

// Bins 1..n of width 0.5 centred from 0.
Histogram MakeHistogram(const std::vector<double>& counts)
{
    // Index 0 is a placeholder, so bin b + 1 is centred at 0.5·b and bin 1 at 0.
    Histogram h{{0}, {0}, static_cast<int>(counts.size())};
    for (std::size_t b = 0; b < counts.size(); ++b) {
        h.X.push_back(0.5 * static_cast<double>(b));
        h.Count.push_back(counts[b]);
    }
    return h;
}

TEST(McHistogram, SparseBinsMergeForwardAndTheLastBackward)
{
    const struct {
        std::vector<double> Counts;
        // the bins left: centre, count, width
        std::vector<std::array<double, 3>> Bins;
    } cases[] = {
        {{0, 3, 4, 5, 20, 30, 12, 4}, {{0, 0, 0.5}, {1.0, 12, 1.5}, {2.0, 20, 0.5}, {2.5, 30, 0.5}, {3.25, 16, 1.0}}},
        // fewer than 10 samples in all: one bin from the first non-empty one
        {{0, 0, 3, 2, 0}, {{0, 0, 0.5}, {0.5, 0, 0.5}, {1.5, 5, 1.5}}},
        {{0, 0, 0, 4}, {{0, 0, 0.5}, {0.5, 0, 0.5}, {1.0, 0, 0.5}, {1.5, 4, 0.5}}},
        {{0, 0, 0}, {{0, 0, 0.5}, {0.5, 0, 0.5}, {1.0, 0, 0.5}}},
        {{0, 10, 10}, {{0, 0, 0.5}, {0.5, 10, 0.5}, {1.0, 10, 0.5}}},
    };
    for (const auto& c : cases) {
        Histogram h = MakeHistogram(c.Counts);
        // X, Count and NBin are changed in place, and the widths come back 1-based.
        const std::vector<double> width = MergeSparseBins(h.X, h.Count, h.NBin, 0.5);
        ASSERT_EQ(h.NBin, static_cast<int>(c.Bins.size())) << c.Counts.size();
        for (std::size_t b = 1; b <= c.Bins.size(); ++b) {
            EXPECT_DOUBLE_EQ(h.X[b], c.Bins[b - 1][0]) << "bin " << b;
            EXPECT_EQ(h.Count[b], c.Bins[b - 1][1]) << "bin " << b;
            EXPECT_DOUBLE_EQ(width[b], c.Bins[b - 1][2]) << "bin " << b;
        }
    }
}

TEST(McDensityFile, WritesNonEmptyBinsAsDensities)
{
    Histogram h = MakeHistogram({0, 12, 20});
    const std::vector<double> width{0, 0.5, 1.5, 0.5};
    // Density is count/(N·width) and its error √count/(N·width). 12/(100·1.5) = 0.08 with error
    // √12/150 ≈ 0.0231, and 20/(100·0.5) = 0.4. The empty bin is left out, the header gives 2
    // lines, the title uses the trimmed model text, and lines end in CRLF.
    const std::string text = McDensityText("  y = c  ", h.X, h.Count, width, h.NBin, 100);
    EXPECT_EQ(text,
              "Sim. M.C. per y = c\r\n"
              "Densita` di Probabilita`\r\n"
              " 2 \r\n"
              "   5.0000E-01   8.0000E-02   2.3094E-02\r\n"
              "   1.0000E+00   4.0000E-01   8.9443E-02\r\n");
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new directory per test, named with this prefix.
        dir = FreshTestDir("torvan_prop_");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// y = b·x + c at x = 2 (σ 0.1), b = 3 (maximum error 0.2), c = 1 exact.
struct Propagation {
    Propagation()
    {
        // Fields are initialised before this body runs, so ChooseModel sees the started catalogue.
        ChooseModel(state, menus, 2, 1);
        state.Par.ParVal = {2, 3, 1};
        state.Par.ParErr = {0.1, -0.2, 0};
        state.Grid = {120, 240};
    }
    RunState state = StartedState();
    MenuState menus;
    FakeServices fakes;
    // Declared after state so that it binds to an already built state.
    FakeMainWindow main{state};
};

using DensityFile = TempDir;

TEST_F(DensityFile, ReadsBackAsData)
{
    Propagation p;
    p.state.DatDir = dir.string();
    PropagateErrors(p.state, p.fakes.Services, p.main);
    ASSERT_EQ(p.state.Prop.McN, kMcSamples);
    WriteMonteCarloDensity(p.state, p.fakes.Box, &p.main);
    EXPECT_TRUE(p.fakes.Box.Plain.empty());
    const std::string file = (dir / "Mon_Sim.DAT").string();
    EXPECT_EQ(p.state.Prop.McFile, file);
    ASSERT_EQ(p.fakes.Box.Calls.size(), 1u);
    EXPECT_EQ(p.fakes.Box.Calls[0].Msg, "Densita` Salvata nel File: " + file);
    // The success message names main as its caller.
    EXPECT_EQ(p.fakes.Box.Calls[0].Caller, &p.main);

    int errFlag = 0;
    const DataFileCheck check = CheckDataFile(file, errFlag);
    ASSERT_EQ(errFlag, 0) << check.ErrText;
    RunState reader;
    EXPECT_TRUE(ReadDataFile(reader, file, check));
    EXPECT_EQ(reader.Data.DatLegY, "Densita` di Probabilita`");
    // Leading empty bins are left out; past the first counted bin, sparse
    // bins were merged, so every bin after it is a line of the file.
    const auto& density = p.state.Prop.McCount;
    int firstCounted = 1;
    // Skips the leading empty bins to find the first counted bin.
    while (firstCounted <= p.state.Prop.McNBin && density[static_cast<std::size_t>(firstCounted)] <= 0)
        ++firstCounted;
    EXPECT_GE(firstCounted, 2);  // bin 1 is never counted
    EXPECT_EQ(reader.Data.NDat, p.state.Prop.McNBin - firstCounted + 1);
    // The density integrates to the share of samples inside the counted bins.
    double area = 0;
    const double w = p.state.Prop.McWidth;
    for (int i = 1; i <= reader.Data.NDat; ++i) {
        EXPECT_GT(reader.Data.DatY[i], 0);
        area += reader.Data.DatY[i] * w;
    }
    // Each density times the bin width, summed, gives a share close to 1, within 0.02.
    EXPECT_NEAR(area, 1.0, 0.02);
    // The middle point lies near y0 = 3·2 + 1 = 7.
    EXPECT_NEAR(reader.Data.DatX[(reader.Data.NDat + 1) / 2], 7.0, 0.2);
}

TEST_F(DensityFile, KeepsItsBinWidthWhenXStepChangesAndReportsAFailedWrite)
{
    Propagation p;
    // The directory does not exist, so the first write must fail.
    p.state.DatDir = (dir / "missing").string();
    PropagateErrors(p.state, p.fakes.Services, p.main);
    const double w = p.state.Prop.McWidth;
    // After a run the bin width equals XStep.
    EXPECT_DOUBLE_EQ(w, p.state.Prop.XStep);
    p.state.Prop.XStep = 1000;  // as a data simulation leaves it
    WriteMonteCarloDensity(p.state, p.fakes.Box, &p.main);
    ASSERT_EQ(p.fakes.Box.Plain.size(), 1u);
    EXPECT_NE(p.fakes.Box.Plain[0].Text.find("NON Riuscita"), std::string::npos);
    EXPECT_TRUE(p.fakes.Box.Calls.empty());  // a failed write is never told as saved
    EXPECT_FALSE(std::filesystem::exists(dir / "missing" / "Mon_Sim.DAT"));
    p.state.DatDir = dir.string();
    ASSERT_TRUE(WriteMonteCarloDensity(p.state, p.fakes.Box, &p.main));
    double area = 0;
    for (int b = 2; b <= p.state.Prop.McNBin; ++b)
        area += p.state.Prop.McCount[static_cast<std::size_t>(b)] * w;
    // A successful write leaves densities in McCount. Their sum times w is over 0.9 only if the
    // histogram's width w was used, not the changed XStep.
    EXPECT_GT(area, 0.9);  // densities of the histogram's own width, not of XStep
}

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(DensityFile, AFailedWriteKeepsTheOldFileAndCanBeTriedAgain)
{
    Propagation p;
    p.state.DatDir = dir.string();
    PropagateErrors(p.state, p.fakes.Services, p.main);
    const PropagationState before = p.state.Prop;
    const std::filesystem::path file = dir / "Mon_Sim.DAT";
    std::ofstream(file, std::ios::binary) << "vecchio\r\n";
    {
        // Inside this scope the write step fails with ENOSPC.
        FailingWriteCalls full(WriteStep::Write, ENOSPC);
        EXPECT_FALSE(WriteMonteCarloDensity(p.state, p.fakes.Box, &p.main));
    }
    EXPECT_TRUE(p.fakes.Box.Calls.empty());
    ASSERT_EQ(p.fakes.Box.Plain.size(), 1u);
    EXPECT_EQ(p.fakes.Box.Plain[0].Text, "Scrittura del File: " + file.string() + " NON Riuscita!");
    // The old file keeps its contents.
    EXPECT_EQ(FileText(file), "vecchio\r\n");
    // The histogram is still the counts: the second try writes what a first
    // clean write would have written.
    EXPECT_EQ(p.state.Prop.McN, before.McN);
    EXPECT_EQ(p.state.Prop.McNBin, before.McNBin);
    EXPECT_EQ(p.state.Prop.McCount, before.McCount);
    EXPECT_TRUE(WriteMonteCarloDensity(p.state, p.fakes.Box, &p.main));
    const std::string retried = FileText(file);
    // Back to the saved counts, so the fresh write starts from the same histogram as the retry
    // did.
    p.state.Prop = before;
    std::filesystem::remove(file);
    EXPECT_TRUE(WriteMonteCarloDensity(p.state, p.fakes.Box, &p.main));
    EXPECT_EQ(retried, FileText(file));
    // Only the failed write showed a plain message.
    EXPECT_EQ(p.fakes.Box.Plain.size(), 1u);
}

TEST_F(DensityFile, IsNeverWrittenThroughALinkNorOverAnotherKindOfFile)
{
    Propagation p;
    PropagateErrors(p.state, p.fakes.Services, p.main);
    const PropagationState counts = p.state.Prop;
    const std::filesystem::path elsewhere = dir / "altrove.txt";
    std::ofstream(elsewhere, std::ios::binary) << "da non toccare";
    const std::filesystem::path linkDir = dir / "link", folderDir = dir / "cartella";
    std::filesystem::create_directories(linkDir);
    // One data directory holds a link named like the density file, the other a directory with that
    // name.
    std::filesystem::create_symlink(elsewhere, linkDir / "Mon_Sim.DAT");
    std::filesystem::create_directories(folderDir / "Mon_Sim.DAT");
    for (const auto& dataDir : {linkDir, folderDir}) {
        p.state.Prop = counts;
        p.state.DatDir = dataDir.string();
        p.fakes.Box.Plain.clear();
        // Both are refused with a message. The link, its target and the directory are left as they
        // were.
        EXPECT_FALSE(WriteMonteCarloDensity(p.state, p.fakes.Box, &p.main)) << dataDir;
        EXPECT_TRUE(p.fakes.Box.Calls.empty()) << dataDir;
        ASSERT_EQ(p.fakes.Box.Plain.size(), 1u) << dataDir;
        EXPECT_EQ(p.fakes.Box.Plain[0].Text, "File: " + (dataDir / "Mon_Sim.DAT").string() +
                                                 " NON Regolare (Collegamento o Dispositivo): NON Scritto!");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(linkDir / "Mon_Sim.DAT"));
    EXPECT_EQ(FileText(elsewhere), "da non toccare");
    EXPECT_TRUE(std::filesystem::is_empty(folderDir / "Mon_Sim.DAT"));
}

TEST(PropagateErrors, ReportsLinearAndMonteCarloResultsAndRestoresTheValues)
{
    Propagation p;
    PropagateErrors(p.state, p.fakes.Services, p.main);
    ASSERT_EQ(p.fakes.Out.Calls.size(), 1u);
    const OutShowCall& shown = p.fakes.Out.Calls[0];
    EXPECT_EQ(shown.Caption, "TORVAN: Propagazione Errori");
    EXPECT_EQ(shown.Rows, 2 + 11);
    // The rows and columns of the result window, as this run expects them.
    EXPECT_EQ(shown.Cols, 2 * 1 + 44);
    EXPECT_EQ(shown.Buttons, (std::vector<std::string>{"&Continua", "&Stampa", "Co&pia", "Salva &File"}));
    // The run itself holds the window, so the fake records no separate holds or exits.
    EXPECT_TRUE(shown.Held) << "the run holds its window";
    EXPECT_EQ(p.fakes.Out.Holds, 0);
    EXPECT_EQ(p.fakes.Out.Exits, 0);
    EXPECT_TRUE(p.fakes.Box.Plain.empty());
    EXPECT_EQ(p.state.ErrFlag, kErrOk);
    EXPECT_EQ(p.state.Par.ParVal, (std::vector<double>{2, 3, 1}));
    EXPECT_EQ(p.state.Prop.McN, kMcSamples);
    // XStep is a tenth of the linear spread: 0.3786 gives 0.03786.
    EXPECT_NEAR(p.state.Prop.XStep, 0.03785938897, 1e-10);
    // Bin 31 is centred on y0 = 7, as in the bin-counting test.
    EXPECT_NEAR(p.state.Prop.McX[31], 7.0, 1e-12);
    EXPECT_EQ(p.state.Prop.McCount[1], 0);
    // inputs and linear results at once, then one refresh per 100 samples
    EXPECT_EQ(p.fakes.Out.Drawing.RefreshCount(), 2 + 100);

    std::vector<std::string> texts;
    for (const RecordedText& t : p.fakes.Out.Drawing.Texts())
        texts.push_back(t.Text);
    const auto has = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
    EXPECT_TRUE(has("0.700000E+01")) << "y0";
    EXPECT_TRUE(has("0.130E+01 Err. Max."));
    EXPECT_TRUE(has("0.379E+00 \xE5(y)"));
    EXPECT_TRUE(has("   10000"));
    EXPECT_TRUE(has("0.200E+00 Err. Max."));
    EXPECT_TRUE(has("0.100E+00 \xE5       "));
    EXPECT_TRUE(has("\xEB" "b ="));
    EXPECT_TRUE(has("\xEB" "y'="));
}

TEST(PropagateErrors, FailuresCloseTheWindowWithTheirMessage)
{
    const struct {
        int SelG, SelF;
        std::vector<double> Val, Err;
        std::string Message;
    } cases[] = {
        {2, 1, {2, 3, 1}, {0, 0, 0}, "Errori nella Simulazione di Monte Carlo\nla funzione NON dipende dalle variabili"},
        {1, 3, {1, 0}, {0, 0.1}, "Errori nel Calcolo delle Derivate Parziali"},
        {2, 3, {0, 1000, 1}, {0.1, 0, 0}, "Errori nel Calcolo delle Derivate Parziali"},
        // A·exp(c) with c = 1 ± 1000: half the samples overflow
        {1, 7, {1, 1, 1}, {0, -1000, 0}, "Errori nella Simulazione di Monte Carlo"},
    };
    for (const auto& c : cases) {
        Propagation p;
        ChooseModel(p.state, p.menus, c.SelG, c.SelF);
        p.state.Par.ParVal = c.Val;
        p.state.Par.ParErr = c.Err;
        PropagateErrors(p.state, p.fakes.Services, p.main);
        ASSERT_EQ(p.fakes.Box.Plain.size(), 1u) << c.Message;
        EXPECT_EQ(p.fakes.Box.Plain[0].Text, c.Message);
        // Each failure closes the window once, clears ErrFlag and restores the values.
        EXPECT_EQ(p.fakes.Out.Exits, 1);
        EXPECT_EQ(p.state.ErrFlag, kErrOk);
        EXPECT_EQ(p.state.Par.ParVal, c.Val);
    }
}

TEST(PropagateErrors, TwoRunsInARowDrawDifferentSamples)
{
    Propagation first, second;
    PropagateErrors(first.state, first.fakes.Services, first.main);
    PropagateErrors(second.state, second.fakes.Services, second.main);
    // Two runs in a row must not repeat the same draws.
    EXPECT_NE(first.state.Prop.McCount, second.state.Prop.McCount);
}

TEST(PropagationReport, LongModelTextsKeepTheirEnds)
{
    const std::string t46 = "y = " + std::string(21, 'a') + std::string(21, 'b');
    ASSERT_EQ(t46.size(), 46u);
    // A 46-character text keeps its first 21 characters, then "...", then its last 21. Blanks are
    // trimmed first, and 45 characters fit unchanged.
    EXPECT_EQ(PropagationTitle(t46), "y = " + std::string(17, 'a') + "..." + std::string(21, 'b'));
    const std::string t45 = t46.substr(0, 45);
    EXPECT_EQ(PropagationTitle("  " + t45 + " "), t45);
}

}  // namespace
