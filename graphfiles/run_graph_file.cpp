/*
 * Runs one graph file on a given output. A VeltCls device starts the graph with the options'
 * orientation and GraZoom[3], the interpreter runs the file's lines, and the outcome is reported
 * over the given window. The graph is then ended. When the graph cannot be started, nothing is
 * read or reported.
 */
#include "graphfiles/run_graph_file.h"

#include "graphfiles/graph_interpreter.h"
#include "graphics/velt_cls.h"
#include "shell/message_box.h"
#include "shell/output_window.h"
#include "shell/read_refusal_text.h"
#include "shell/shell_services.h"
#include "state/run_state.h"

namespace {

constexpr const char* kListingTitle = "TORVAN: File Grafico - Controllo File";

void Warn(MessageBox& box, const ProgramWindow& over, const std::string& text)
{
    WarnContinue(box, &over, kListingTitle, text);
}

std::string UnreadableText(const std::string& file, ReadRefusal refusal)
{
    // None, Missing and Failed share the plain unreadable message; every other refusal is named
    // through ReadRefusalText.
    if (refusal == ReadRefusal::None || refusal == ReadRefusal::Missing || refusal == ReadRefusal::Failed)
        return "File Grafico NON Leggibile: " + file + "!";
    return "File Grafico " + file + " " + ReadRefusalText(refusal) + "!";
}

}  // namespace

void RunGraphFile(RunState& state, ShellServices& services, const ProgramWindow& over, GraphBackend& out,
                  const std::string& file)
{
    VeltCls dev;
    dev.VeltCaption = kGraphFileCaption;
    if (!dev.VeltGrStr(out, state.FigLandscape ? "LANDSCAPE" : "PORTRAIT", state.GraZoom[3]))
        return;
    ReadRefusal refusal = ReadRefusal::None;
    const auto result = RunGraphLinesOfFile(dev, file, &refusal);
    // A file removed or replaced by something else after it was chosen
    // leaves an empty graph and says why.
    if (!result)
        Warn(services.Box, over, UnreadableText(file, refusal));
    else if (result->ErrorsFound && state.ShowErrList)
        services.Out.OutShow(&over, 25, 80, {"&Continua", "&Stampa", "Co&pia"}, kListingTitle, result->Listing);
    else if (result->ErrorsFound)
        Warn(services.Box, over, "Errori nel File Grafico: " + file + "!");
    // The graph is ended even after an unreadable file or an error listing, so an empty or partial
    // graph is closed too; a false return is reported as a print error.
    if (!dev.VeltGrEnd())
        Warn(services.Box, over, "Errore di Stampa del File Grafico: " + file + "!");
}
