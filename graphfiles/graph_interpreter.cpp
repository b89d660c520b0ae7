#include "graphfiles/graph_interpreter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "analysis/read_plot_data_file.h"
#include "formula/compile_definition.h"
#include "formula/data_number.h"
#include "formula/eval_formula.h"
#include "graphfiles/gra_par_table.h"
#include "graphfiles/graph_lines.h"
#include "graphfiles/rewrite_fun_expr.h"
#include "graphfiles/split_graph_args.h"
#include "graphics/graph_error.h"
#include "graphics/velt_cls.h"
#include "platform/file_lines.h"
#include "shell/error_listing.h"
#include "shell/trim_blanks.h"
#include "state/data_set.h"
#include "state/err_flag.h"

namespace {

constexpr int kFunctionPoints = 200;

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool FitsInt16(double v)
{
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

// A point of a polyline to draw: the base-10 logarithm of |v| under a
// logarithm flag; nothing when that logarithm does not exist.
std::optional<double> Plotted(double v, bool log)
{
    if (!log)
        return v;
    if (v == 0 || !std::isfinite(v))
        return std::nullopt;
    return std::log10(std::fabs(v));
}

class GraphRun {
public:
    GraphRun(VeltCls& dev, std::string baseDir) : dev_(dev), baseDir_(std::move(baseDir)) {}

    // cut: the line is longer than a line is read, and only its beginning
    // is known; such a command is not run.
    void Line(const std::string& line, bool cut = false)
    {
        if (line.empty() || line.front() != '\\')
            return;
        lineError_ = false;
        message_ = "***" + line + " Comando Errato";
        if (cut)
            lineError_ = true;
        else
            Command(line);
        if (lineError_) {
            listing_.Add(message_ + "\r\n");
            result_.ErrorsFound = true;
        }
    }

    GraphRunResult Result() const
    {
        GraphRunResult result = result_;
        result.Listing = listing_.Text();
        return result;
    }

private:
    void Command(const std::string& line)
    {
        const auto open = line.find('(');
        if (open == std::string::npos) {
            lineError_ = true;
            return;
        }
        const std::string name = Upper(TrimBlanks(std::string_view(line).substr(1, open - 1)));
        std::string args = line.substr(open + 1);
        while (!args.empty() && args.back() == ' ')
            args.pop_back();
        if (args.empty() || args.back() != ')') {
            lineError_ = true;
            return;
        }
        args.pop_back();
        message_ = "*** Parametri di " + name + " Errati";
        try {
            if (!Dispatch(name, args)) {
                message_ = "***" + line + " Comando Errato";
                lineError_ = true;
            }
        } catch (const GraphError&) {
            // The device refused the step before drawing: degenerate
            // arguments such as an axis of no divisions.
            lineError_ = true;
        }
    }

    // False when name is none of the commands.
    bool Dispatch(const std::string& name, const std::string& args)
    {
        if (name == "PARAMETRI")
            DefineParamList(params_, args);
        else if (name == "XLOG")
            LogFlag(args, xLog_);
        else if (name == "YLOG")
            LogFlag(args, yLog_);
        else if (name == "XSCALA")
            Map(args, &VeltCls::VeltXMap);
        else if (name == "YSCALA")
            Map(args, &VeltCls::VeltYMap);
        else if (name == "AREA")
            Area(args);
        else if (name == "LINEA")
            Linea(args);
        else if (name == "XASSE")
            Axis(args, true);
        else if (name == "YASSE")
            Axis(args, false);
        // A pending title is always replaced by the next axis command's own
        // title, even an empty one: an axis shows exactly what its line says,
        // as the figure texts written by the program expect.
        else if (name == "XLEGENDA")
            xTitle_ = args;
        else if (name == "YLEGENDA")
            yTitle_ = args;
        else if (name == "SCRIVI")
            Scrivi(args);
        else if (name == "TIPO_SIMBOLO")
            TipoSimbolo(args);
        else if (name == "TIPO_LINEA")
            TipoLinea(args);
        else if (name == "SIMBOLO")
            Simbolo(args);
        else if (name == "DATI" || name == "SPEZZATA" || name == "CURVA")
            DataCommand(name, args);
        else if (name == "FUNZIONE")
            Funzione(args);
        else
            return false;
        return true;
    }

    std::optional<GraphArgs> Split(const std::string& args, int nNum, int nInt)
    {
        GraphArgs split = SplitGraphArgs(params_, args, nNum, nInt);
        if (split.Err) {
            lineError_ = true;
            return std::nullopt;
        }
        return split;
    }

    void LogFlag(const std::string& args, int& flag)
    {
        const std::string text = TrimBlanks(args);
        if (text.empty()) {
            flag = 0;
            return;
        }
        const auto value = ParseDatNumber(text);
        if (!value || !FitsInt16(RoundHalfEven(*value))) {
            lineError_ = true;
            return;
        }
        flag = static_cast<int>(RoundHalfEven(*value));
    }

    void Map(const std::string& args, bool (VeltCls::*map)(double, double, double, double))
    {
        const auto a = Split(args, 4, 0);
        if (a && !(dev_.*map)(a->Numbers[0], a->Numbers[1], a->Numbers[2], a->Numbers[3]))
            lineError_ = true;
    }

    // The clip rectangle ends up in pixels; corners that map to no finite
    // place of the page are refused here.
    void Area(const std::string& args)
    {
        const auto a = Split(args, 4, 0);
        if (!a)
            return;
        const auto& n = a->Numbers;
        if (!FinitePoint(n[0], n[1]) || !FinitePoint(n[2], n[3])) {
            lineError_ = true;
            return;
        }
        dev_.VeltClip(n[0], n[1], n[2], n[3]);
    }

    bool FinitePoint(double x, double y) const
    {
        return std::isfinite(dev_.xUsr2Scr(x)) && std::isfinite(dev_.yUsr2Scr(y)) &&
               std::fabs(dev_.xUsr2Scr(x)) < kFarTwips && std::fabs(dev_.yUsr2Scr(y)) < kFarTwips;
    }

    void Linea(const std::string& args)
    {
        const auto a = Split(args, 4, 0);
        if (!a)
            return;
        const auto& n = a->Numbers;
        if (dev_.kVeltPen > 0 && dev_.VeltUseTra) {
            // Every line starts the dash pattern from the pen's own state.
            std::string pattern = dev_.VeltPenTra;
            dev_.VeltTraLine(n[0], n[1], n[2], n[3], pattern);
        } else {
            dev_.VeltLine(n[0], n[1], n[2], n[3]);
        }
    }

    void Axis(const std::string& args, bool horizontal)
    {
        const auto a = Split(args, 5, 1);
        if (!a)
            return;
        const auto& n = a->Numbers;
        // The title and the function range are taken before the axis is
        // drawn: an axis that cannot be drawn still sets them.
        if (horizontal) {
            xTitle_ = a->Rest;
            funX1_ = std::min(n[0], n[1]);
            funX2_ = std::max(n[0], n[1]);
        } else {
            yTitle_ = a->Rest;
        }
        const double divisions = RoundHalfEven(n[3]);
        if (!FitsInt16(divisions)) {
            lineError_ = true;
            return;
        }
        const bool labels = a->Integers[0] != 0;
        if (horizontal)
            dev_.VeltOaxis(n[0], n[1], n[2], static_cast<int>(divisions), n[4], xLog_ != 0, labels, xTitle_);
        else
            dev_.VeltVaxis(n[0], n[1], n[2], static_cast<int>(divisions), n[4], yLog_ != 0, labels, yTitle_);
    }

    void Scrivi(const std::string& args)
    {
        const auto a = Split(args, 2, 3);
        if (!a)
            return;
        if (!FinitePoint(a->Numbers[0], a->Numbers[1])) {
            lineError_ = true;
            return;
        }
        dev_.VeltWPrint(a->Numbers[0], a->Numbers[1], a->Integers[0], a->Integers[1], a->Integers[2], a->Rest);
    }

    void TipoSimbolo(const std::string& args)
    {
        const auto a = Split(args, 1, 1);
        if (a)
            dev_.VeltMakeMark(a->Numbers[0], a->Integers[0]);
    }

    void TipoLinea(const std::string& args)
    {
        const auto a = Split(args, 1, 1);
        if (a)
            dev_.VeltPen(a->Numbers[0], a->Integers[0]);
    }

    void Simbolo(const std::string& args)
    {
        const auto a = Split(args, 2, 0);
        if (a)
            dev_.VeltMark(a->Numbers[0], a->Numbers[1]);
    }

    std::string DataPath(const std::string& name) const
    {
        if (baseDir_.empty() || name.empty() || name.front() == '/')
            return name;
        return baseDir_ + "/" + name;
    }

    // The points are read into a data set of the command's own: the
    // program's data set is not touched by a graph file.
    void DataCommand(const std::string& command, const std::string& name)
    {
        DataSet data;
        std::string fault;
        if (ReadPlotDataFile(data, DataPath(name), &fault) != kErrOk) {
            // Named as written: where case tells files apart, the upper-cased name is another file.
            message_ = "*** File Dati " + name + " " + fault;
            lineError_ = true;
            return;
        }
        if (data.NDat == 0)
            return;
        if (command == "DATI") {
            dev_.PlotData(data.DatX, data.DatDx, data.DatY, data.DatDy, data.NDat, data.DatHasDx, xLog_ != 0,
                          yLog_ != 0);
            return;
        }
        std::vector<double> x, y;
        for (int i = 1; i <= data.NDat; ++i) {
            const auto px = Plotted(data.DatX[static_cast<std::size_t>(i)], xLog_ != 0);
            const auto py = Plotted(data.DatY[static_cast<std::size_t>(i)], yLog_ != 0);
            if (!px || !py) {
                lineError_ = true;
                return;
            }
            x.push_back(*px);
            y.push_back(*py);
        }
        if (command == "SPEZZATA")
            dev_.VeltDraw(x, y, data.NDat);
        else
            dev_.VeltCurve(x, y, data.NDat);
    }

    void Funzione(const std::string& expr)
    {
        if (funX2_ - funX1_ == 0) {
            message_ = "*** Funzione " + expr + " NON Calcolabile (Intervallo x NON Definito)";
            lineError_ = true;
            return;
        }
        const std::string rewritten = RewriteFunExpr(params_, expr);
        CmpFormula cmp;
        int flag = 0;
        CompileDefinition(cmp, "y@x@ @ @" + rewritten, flag);
        if (flag != 0) {
            message_ = "*** Funzione " + rewritten + " Errata";
            lineError_ = true;
            return;
        }
        SizeWork(cmp);
        FunctionCurve curve;
        // Samples whose value cannot be computed, and samples computed but
        // so far off the page that no drawing can place them: the user is
        // told which, since the second is no fault of the formula.
        int failed = 0, offPage = 0;
        for (int i = 1; i <= kFunctionPoints; ++i) {
            // Under XLOG the axis ends are exponents: x = 10^e is sampled
            // evenly in e, so the curve lands where the axis puts x.
            const double e = funX1_ + (i - 1) * (funX2_ - funX1_) / (kFunctionPoints - 1);
            const double x = xLog_ != 0 ? std::pow(10.0, e) : e;
            cmp.CmpValues[1] = x;
            int err = 0;
            const double y = EvalFormula(cmp, err, PlainNotice{});
            const auto py = Plotted(y, yLog_ != 0);
            if (err != 0 || !std::isfinite(x) || !std::isfinite(y) || !py) {
                curve.Break();
                ++failed;
                continue;
            }
            if (!FinitePoint(e, *py)) {
                curve.Break();
                ++offPage;
                continue;
            }
            curve.Add(xLog_ != 0 ? e : x, *py);
        }
        for (const auto& run : curve.Runs)
            dev_.VeltDraw(run.first, run.second, static_cast<int>(run.first.size()));
        // One listing line for the command, never one message per sample.
        if (failed > 0 || offPage > 0) {
            message_ = "*** Funzione " + rewritten + SampleCounts(failed, offPage);
            lineError_ = true;
        }
    }

    static std::string SampleCounts(int failed, int offPage)
    {
        std::string text;
        if (failed > 0)
            text = " NON Calcolabile in " + std::to_string(failed) + " Punti";
        if (offPage > 0)
            text += (text.empty() ? " " : ", ") + std::string("Fuori Pagina in ") + std::to_string(offPage) + " Punti";
        return text;
    }

    // The runs of consecutive samples that could be computed; a sample that
    // could not breaks the curve there rather than joining across it.
    struct FunctionCurve {
        std::vector<std::pair<std::vector<double>, std::vector<double>>> Runs;
        bool open = false;
        void Add(double x, double y)
        {
            if (!open)
                Runs.emplace_back();
            open = true;
            Runs.back().first.push_back(x);
            Runs.back().second.push_back(y);
        }
        void Break() { open = false; }
    };

    // Twips beyond any page: a point this far out is not drawn.
    static constexpr double kFarTwips = 1e9;

    VeltCls& dev_;
    std::string baseDir_;
    GraParTable params_;
    GraphRunResult result_;
    ErrorListing listing_{"*** "};
    int xLog_ = 0, yLog_ = 0;
    std::string xTitle_, yTitle_;
    double funX1_ = 0, funX2_ = 0;
    bool lineError_ = false;
    std::string message_;
};

}  // namespace

GraphRunResult RunGraphLines(VeltCls& dev, const std::vector<std::string>& logical, const std::string& baseDir)
{
    GraphRun run(dev, baseDir);
    for (const std::string& line : logical)
        run.Line(line);
    return run.Result();
}

std::optional<GraphRunResult> RunGraphLinesOfFile(VeltCls& dev, const std::string& file, ReadRefusal* refusal)
{
    FileLineReader reader(file);
    if (refusal)
        *refusal = reader.File().Refusal();
    if (!reader.IsOpen())
        return std::nullopt;
    const auto slash = file.find_last_of("/\\");
    GraphRun run(dev, slash == std::string::npos ? std::string() : file.substr(0, slash));
    GraphLineJoiner joiner;
    std::string_view physical;
    while (reader.Next(physical))
        if (joiner.Add(physical, reader.Cut()))
            run.Line(joiner.Line(), joiner.Cut());
    if (joiner.Finish())
        run.Line(joiner.Line(), joiner.Cut());
    if (reader.Failed())
        return std::nullopt;
    return run.Result();
}
