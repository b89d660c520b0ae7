#include "analysis/read_data_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "analysis/check_data_file.h"
#include "state/run_state.h"
#include "support/fresh_dir.h"

namespace {

std::string Fixture(const std::string& name)
{
    return std::string(TORVAN_TEST_DATA) + "/" + name;
}

// Reads a file the way the read command does: check, then load.
RunState Loaded(const std::string& name)
{
    RunState state;
    int errFlag = 0;
    const DataFileCheck check = CheckDataFile(Fixture(name), errFlag);
    EXPECT_EQ(errFlag, 0) << check.ErrText;
    EXPECT_TRUE(ReadDataFile(state, Fixture(name), check));
    return state;
}

TEST(ReadDataFile, CommentsAndLineEndsAnywhere)
{
    for (const char* name : {"commented.dat", "commented_no_final_crlf.dat", "commented_lf.dat"}) {
        const RunState state = Loaded(name);
        const DataSet& d = state.Data;
        EXPECT_EQ(state.DatFile, Fixture(name));
        EXPECT_TRUE(state.DatOk);
        EXPECT_FALSE(d.DatHasDx);
        EXPECT_EQ(d.NDat, 3);
        EXPECT_EQ(d.DatLegX, "#x legend");
        EXPECT_EQ(d.DatLegY, "y [m]");
        EXPECT_EQ(d.DatX, (std::vector<double>{0, 1, 2.5, 3}));
        EXPECT_EQ(d.DatY, (std::vector<double>{0, 2, -300, 40}));
        EXPECT_EQ(d.DatDy, (std::vector<double>{0, 0.1, 0.2, 0.001}));
        EXPECT_EQ(d.DatDyEff, (std::vector<double>(4)));
        EXPECT_EQ(state.Curve.CurveIntervals, 50);
        EXPECT_EQ(state.Curve.CurveX.size(), 51u);
    }
}

TEST(ReadDataFile, FourColumnsAndCountDifferentFromPoints)
{
    const RunState withDx = Loaded("count_ten_zero.dat");
    EXPECT_TRUE(withDx.Data.DatHasDx);
    EXPECT_EQ(withDx.Data.DatDx, (std::vector<double>{0, 0.5, 0.5}));
    EXPECT_EQ(withDx.Data.DatDy, (std::vector<double>{0, 3, 6}));

    const RunState twelve = Loaded("declared_ten_valid_twelve.dat");
    EXPECT_EQ(twelve.Data.NDat, 12);
    EXPECT_EQ(twelve.Data.DatY[12], 144.0);
    EXPECT_EQ(twelve.Curve.CurveIntervals, 50);
}

TEST(ReadDataFile, LegendKeepsLeadingBlanksAndConvertsCharacters)
{
    const RunState state = Loaded("legend_mu.dat");
    EXPECT_EQ(state.Data.DatLegX, "  Tempo \\\\ms");
    EXPECT_EQ(state.Data.DatLegY, "V^2 [\\\\a]");
}

TEST(ReadDataFile, LoneCrStaysInsideTheLegend)
{
    EXPECT_EQ(Loaded("lone_cr.dat").Data.DatLegX, "x\ry");
}

TEST(ReadDataFile, CurveIntervalsAreTwicePointsAbove25)
{
    const auto file = (FreshTestDir("read_") / "trenta.dat").string();
    {
        std::ofstream out(file, std::ios::binary);
        out << "x\r\ny\r\n30\r\n";
        for (int i = 1; i <= 30; ++i)
            out << i << " 1 1\r\n";
    }
    RunState big;
    int errFlag = 0;
    ASSERT_TRUE(ReadDataFile(big, file, CheckDataFile(file, errFlag)));
    EXPECT_EQ(big.Curve.CurveIntervals, 60);
    EXPECT_EQ(big.Curve.CurveY.size(), 61u);
    EXPECT_EQ(big.Data.DatX.size(), 31u);
    EXPECT_EQ(big.Data.DatX[30], 30.0);
}

// What a reading may change, to tell that a refused one changed nothing.
struct Snapshot {
    bool DatOk;
    std::string DatFile, DatLegX, DatLegY;
    int NDat;
    bool DatHasDx;
    std::vector<double> DatX, DatY, DatDx, DatDy, DatDyEff, CurveX;
    int CurveIntervals;

    explicit Snapshot(const RunState& s)
        : DatOk(s.DatOk), DatFile(s.DatFile), DatLegX(s.Data.DatLegX), DatLegY(s.Data.DatLegY), NDat(s.Data.NDat),
          DatHasDx(s.Data.DatHasDx), DatX(s.Data.DatX), DatY(s.Data.DatY), DatDx(s.Data.DatDx), DatDy(s.Data.DatDy),
          DatDyEff(s.Data.DatDyEff), CurveX(s.Curve.CurveX), CurveIntervals(s.Curve.CurveIntervals)
    {
    }
    bool operator==(const Snapshot&) const = default;
};

void Write(const std::string& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Writes text over the file's own bytes and sets its modification time back,
// as touch -m -d would. The change time is the system's: it moves on with
// the write and with the setting of the time, but only at the clock's coarse
// tick, so the time is set back until the change time shows a tick later.
void RewriteInPlaceKeepingTime(const std::string& file, const std::string& text)
{
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    std::fstream(file, std::ios::binary | std::ios::in | std::ios::out) << text;
    const timespec times[2] = {before.st_atim, before.st_mtim};
    for (struct stat after {};;) {
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        ASSERT_EQ(after.st_size, before.st_size);
        if (after.st_ctim.tv_sec != before.st_ctim.tv_sec || after.st_ctim.tv_nsec != before.st_ctim.tv_nsec)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The reading must find the file that the check found. Whatever happened to
// it in between, a refused reading leaves the data set as it was.
TEST(ReadDataFile, FileChangedAfterTheCheckIsRefusedAndChangesNothing)
{
    const std::string points13 = [] {
        std::string text = "t\r\nN\r\n13\r\n";
        for (int i = 1; i <= 13; ++i)
            text += std::to_string(i) + " " + std::to_string(100 + i) + " 1\r\n";
        return text;
    }();
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> change;
        bool read;
    };
    const std::vector<Case> cases = {
        {"unchanged", [](const std::string&) {}, true},
        {"rewritten with fewer points",
         [](const std::string& file) { Write(file, "t\r\nN\r\n13\r\n1 2 3\r\n4 5 6\r\n"); }, false},
        {"truncated", [&](const std::string& file) { std::filesystem::resize_file(file, points13.size() / 3); },
         false},
        {"removed", [](const std::string& file) { std::filesystem::remove(file); }, false},
        {"replaced by another file of the same size",
         [&](const std::string& file) {
             std::string other = points13;
             other[other.size() - 5] = '7';  // 113 becomes 117
             Write(file + ".new", other);
             std::filesystem::rename(file + ".new", file);
         },
         false},
        // Same inode, size and modification time: the number of points
        // tells, and so does the change time.
        {"one point spoilt in place, time put back",
         [&](const std::string& file) {
             std::string spoilt = points13;
             spoilt[spoilt.size() - 3] = 'x';
             RewriteInPlaceKeepingTime(file, spoilt);
         },
         false},
        // As many good points as before: only the change time tells.
        {"one value changed in place, time put back",
         [&](const std::string& file) {
             std::string changed = points13;
             changed[changed.size() - 5] = '7';  // 113 becomes 117
             RewriteInPlaceKeepingTime(file, changed);
         },
         false},
    };
    const auto dir = FreshTestDir("read_");
    for (const Case& c : cases) {
        RunState state = Loaded("count_ten_zero.dat");
        state.Data.DatDyEff[1] = 0.25;
        const Snapshot before(state);
        const std::string file = (dir / "tredici.dat").string();
        Write(file, points13);
        int errFlag = 0;
        const DataFileCheck check = CheckDataFile(file, errFlag);
        ASSERT_EQ(errFlag, 0) << c.name;
        ASSERT_EQ(check.Valid, 13) << c.name;
        c.change(file);
        EXPECT_EQ(ReadDataFile(state, file, check), c.read) << c.name;
        if (c.read) {
            EXPECT_EQ(state.Data.NDat, 13) << c.name;
            EXPECT_EQ(state.Data.DatY[13], 113.0) << c.name;
            EXPECT_EQ(state.DatFile, file) << c.name;
        } else {
            EXPECT_TRUE(Snapshot(state) == before) << c.name;
        }
    }
}

}  // namespace
