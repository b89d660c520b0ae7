#include "analysis/mc_density_file.h"

#include <cmath>

#include "analysis/dat_format.h"
#include "analysis/mc_histogram.h"
#include "platform/file_bytes.h"
#include "shell/message_box.h"
#include "shell/number_picture.h"
#include "shell/trim_blanks.h"
#include "state/run_state.h"

namespace {

std::string Field(double v)
{
    return FmtNumField(v, "  ##.####^^^^");
}

std::string JoinPath(const std::string& dir, const std::string& name)
{
    if (dir.empty() || dir.back() == '/' || dir.back() == '\\')
        return dir + name;
    return dir + "/" + name;
}

}  // namespace

std::string McDensityText(const std::string& funText, const std::vector<double>& x,
                          const std::vector<double>& count, const std::vector<double>& width, int nBin, long n)
{
    std::string body;
    int lines = 0;
    const double total = static_cast<double>(n);
    for (int b = 1; b <= nBin; ++b) {
        const auto i = static_cast<std::size_t>(b);
        if (count[i] <= 0)
            continue;
        ++lines;
        const double scale = total * width[i];
        body += Field(x[i]) + Field(count[i] / scale) + Field(std::sqrt(count[i]) / scale) + kDatLineEnd;
    }
    return "Sim. M.C. per " + TrimBlanks(funText) + kDatLineEnd + "Densita` di Probabilita`" + kDatLineEnd + " " +
           std::to_string(lines) + " " + kDatLineEnd + body;
}

void WriteMonteCarloDensity(RunState& state, MessageBox& box)
{
    PropagationState& mc = state.Prop;
    if (mc.McN <= 0 || mc.McNBin <= 0)
        return;
    const std::vector<double> width = MergeSparseBins(mc.McX, mc.McCount, mc.McNBin, mc.McWidth);
    mc.McFile = JoinPath(state.DatDir, kMcFileName);
    const std::string text = McDensityText(mc.McFunText, mc.McX, mc.McCount, width, mc.McNBin, mc.McN);
    for (int b = 1; b <= mc.McNBin; ++b) {
        const auto i = static_cast<std::size_t>(b);
        mc.McCount[i] /= static_cast<double>(mc.McN) * width[i];
    }
    // The histogram now holds densities: a second save would merge and
    // divide them again.
    mc.McN = 0;
    if (WriteFileBytes(mc.McFile, text) != FileWrite::Ok)
        box.PlainMsg("Scrittura del File: " + mc.McFile + " NON Riuscita!", "");
}
