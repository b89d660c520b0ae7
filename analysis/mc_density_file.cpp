#include "analysis/mc_density_file.h"

#include <cmath>

#include "analysis/dat_format.h"
#include "analysis/mc_histogram.h"
#include "platform/file_bytes.h"
#include "shell/file_write_message.h"
#include "shell/message_box.h"
#include "shell/number_picture.h"
#include "shell/trim_blanks.h"
#include "state/run_state.h"

namespace {

std::string Field(double v)
{
    return FmtNumField(v, "  ##.####^^^^");
}

void TellSaved(MessageBox& box, const ProgramWindow* caller, const std::string& file)
{
    MsgCall call;
    call.Caller = caller;
    call.Title = "TORVAN: Propagazione Errori";
    call.Msg = "Densita` Salvata nel File: " + file;
    call.IconNumber = kIconInformation;
    call.CmdCap = {"&Continua"};
    call.CloseAnswer = 1;
    box.GetMsg(call);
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

bool WriteMonteCarloDensity(RunState& state, MessageBox& box, const ProgramWindow* caller)
{
    PropagationState& mc = state.Prop;
    if (mc.McN <= 0 || mc.McNBin <= 0)
        return true;
    // The histogram is merged and turned into densities on copies: until
    // the file is written, a second try starts from the same counts.
    std::vector<double> x = mc.McX;
    std::vector<double> count = mc.McCount;
    int nBin = mc.McNBin;
    const std::vector<double> width = MergeSparseBins(x, count, nBin, mc.McWidth);
    mc.McFile = JoinPath(state.DatDir, kMcFileName);
    // The file is replaced without a question, so a link or a device put
    // under its name must not turn the write elsewhere.
    FileWriteReport report;
    const FileWrite written = WriteFileBytes(mc.McFile, McDensityText(mc.McFunText, x, count, width, nBin, mc.McN),
                                             &report, {.FollowLinks = false});
    if (written != FileWrite::Ok) {
        box.PlainMsg(written == FileWrite::NotRegular
                         ? "File: " + mc.McFile + " NON Regolare (Collegamento o Dispositivo): NON Scritto!"
                         : FileWriteMessage(mc.McFile, written, report),
                     "");
        return false;
    }
    for (int b = 1; b <= nBin; ++b) {
        const auto i = static_cast<std::size_t>(b);
        count[i] /= static_cast<double>(mc.McN) * width[i];
    }
    mc.McX = std::move(x);
    mc.McCount = std::move(count);
    mc.McNBin = nBin;
    // The histogram now holds densities: a second save would merge and
    // divide them again.
    mc.McN = 0;
    TellSaved(box, caller, mc.McFile);
    return true;
}
