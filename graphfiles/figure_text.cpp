/*
 * Builds the graph-command text of a standard figure and the differences data file, each line
 * ended with CR LF through Add. FigureText writes, in order: the header comments, the page and
 * logical coordinates with their scaling, the four axes, the clip area, then the model as FUNZIONE
 * or the zero line, and last the data. The differences figure cannot name its data file. It only
 * leaves a commented-out DATI line with instructions to save the file produced by DifferencesText
 * and insert its name.
 */
#include "graphfiles/figure_text.h"

#include "analysis/composed_formula_text.h"
#include "analysis/fit_panel_layout.h"
#include "graphfiles/fig_kind.h"
#include "graphfiles/figure_plan.h"
#include "graphfiles/general_number.h"
#include "shell/number_picture.h"
#include "shell/trim_blanks.h"
#include "state/run_state.h"

namespace {

constexpr const char* kEol = "\r\n";

// The name is trimmed of the blanks around it before it is written.
std::string ParName(const RunState& state, int p) { return TrimBlanks(ParNameSlot(state.Par.ParNames, p)); }

void Add(std::string& text, const std::string& line) { text += line + kEol; }

// The model's parameters with their values, as the graph language's
// assignment list; nothing for a model without parameters, so that the
// formula's own line follows.
std::string ParameterLine(const RunState& state)
{
    std::string line;
    for (int p = 1; p <= state.Par.NPar; ++p) {
        // The first parameter opens the command and later ones are separated by commas: parameters
        // a and b give \PARAMETRI(a = ..., b = ...).
        line += p == 1 ? "\\PARAMETRI(" : ", ";
        line += ParName(state, p) + " = " + FmtNumField(state.Par.ParVal[p], "#.#######^^^^");
    }
    return line.empty() ? line : line + ")";
}

std::string YLegend(const RunState& state, int kind)
{
    return kind == kFigDifferences ? state.Data.DatLegY + " (Mis.-Calc.)" : state.Data.DatLegY;
}

}  // namespace

std::string FigureHeader(const RunState& state, int kind)
{
    std::string h;
    Add(h, "%File Dati: " + state.DatFile);
    if (kind == kFigDataModel || kind == kFigDifferences) {
        Add(h, "%Funzione : " + state.Mod.FunText);
        Add(h, "%Parametri: ");
        const int width = state.Par.ParNameMaxLen;
        for (int p = 1; p <= state.Par.NPar; ++p) {
            std::string name = ParName(state, p);
            // Names are right-aligned to ParNameMaxLen so the equals signs line up; with width 5,
            // "k" gets four leading blanks.
            if (static_cast<int>(name.size()) < width)
                name.insert(0, width - name.size(), ' ');
            Add(h, "%          " + name + " = " + FmtNumField(state.Par.ParVal[p], "#.####^^^^"));
        }
    }
    return h;
}

std::string FigureText(const RunState& state, const FigurePlan& plan, const PlotBox& box)
{
    const int kind = plan.Kind;
    std::string t;
    Add(t, "%File Grafico " + FigKindName(kind));
    t += FigureHeader(state, kind);
    Add(t, "%Coordinate Fisiche");
    // The box fields are float, so they go out with 7 significant digits; the plan's double ranges
    // below get 15.
    Add(t, "\\PARAMETRI(Xcmi=" + GeneralNumber(box.Xcmi) + ", Ycmi=" + GeneralNumber(box.Ycmi) +
               ", Xcmf=" + GeneralNumber(box.Xcmf) + ", Ycmf=" + GeneralNumber(box.Ycmf) + ")");
    Add(t, "%Coordinate Logiche");
    Add(t, "\\PARAMETRI(Xi=" + GeneralNumber(plan.Xi) + ", Yi=" + GeneralNumber(plan.Yi) +
               ", Xf=" + GeneralNumber(plan.Xf) + ", Yf=" + GeneralNumber(plan.Yf) + ")");
    Add(t, "%Scala le Coordinate Fisiche in Coordinate Logiche");
    Add(t, "\\XSCALA(Xcmi, Xcmf, Xi, Xf)");
    Add(t, "\\YSCALA(Ycmi, Ycmf, Yi, Yf)");
    Add(t, "%Divisioni degli Assi");
    Add(t, "\\PARAMETRI(nDivX=" + std::to_string(plan.nDivX) + ", nDivY=" + std::to_string(plan.nDivY) + ")");
    Add(t, "%Disegna gli Assi");
    // The axes at Yi and Xi have labels (integer 1) and a legend; those at Yf and Xf repeat the
    // divisions with 0 for labels and no legend, closing the box.
    Add(t, "\\XASSE(Xi, Xf, Yi, nDivX, 3, 1," + state.Data.DatLegX + ")");
    Add(t, "\\XASSE(Xi, Xf, Yf, nDivX, -3, 0)");
    Add(t, "\\YASSE(Yi, Yf, Xi, nDivY, 3, 1," + YLegend(state, kind) + ")");
    Add(t, "\\YASSE(Yi, Yf, Xf, nDivY, -3, 0)");
    Add(t, "%Limita l'Area del Disegno");
    // AREA clips everything drawn after it, the model and the data, to the plot box.
    Add(t, "\\AREA(Xi, Yi, Xf, Yf)");
    if (kind == kFigDataModel) {
        Add(t, "%Disegna la Funzione");
        const std::string parameters = ParameterLine(state);
        if (!parameters.empty())
            Add(t, parameters);
        // ComposedFormulaText works on a local copy, so whatever it does to the model leaves
        // state.Mod as it was.
        Model model = state.Mod;
        Add(t, "\\FUNZIONE(" + ComposedFormulaText(state.Cat, model) + ")");
    }
    Add(t, "%Seleziona il Simbolo");
    Add(t, "\\TIPO_SIMBOLO(1.5,5)");
    // The differences figure draws a line at y=0 in place of the data, which live in a separate
    // file.
    if (kind == kFigDifferences) {
        Add(t, "%Disegna la Linea dello Zero ");
        Add(t, "\\LINEA(Xi, 0, Xf, 0)");
        Add(t, "%Attenzione: per Disegnare i Dati");
        Add(t, "%1) Salvare il File Dati delle Differenze");
        Add(t, "%2) Inserire nella Riga Successiva il Nome del File");
        Add(t, "%\\DATI(inserire il nome del File Differenze)");
        Add(t, "%3) e Rimuovere il %");
    } else {
        Add(t, "%Disegna i Dati");
        Add(t, "\\Dati(" + state.DatFile + ")");
    }
    return t;
}

std::string DifferencesText(const RunState& state, const FigurePlan& plan)
{
    const DataSet& data = state.Data;
    std::string d;
    Add(d, "%File Dati Differenze Dati-Funzione");
    d += FigureHeader(state, kFigDifferences);
    // An empty line separates the header comments from the legends, the count and the points.
    Add(d, "");
    Add(d, data.DatLegX);
    Add(d, data.DatLegY);
    // The count line has a single item, so a reader of this file finds no x-uncertainty column.
    Add(d, " " + std::to_string(data.NDat));
    // Each point line is x, the difference and its uncertainty, in the same picture as the
    // header's parameter values.
    for (int i = 1; i <= data.NDat; ++i)
        Add(d, FmtNumField(data.DatX[i], "#.####^^^^") + " " + FmtNumField(plan.R[i], "#.####^^^^") + " " +
                   FmtNumField(plan.E[i], "#.####^^^^"));
    return d;
}
