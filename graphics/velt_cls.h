#pragma once
// The graphics device: one object per graph. A caller places everything on a
// printer page in centimetres (page coordinates, origin bottom-left, y up) or
// in user units mapped linearly onto the page; the device converts to the
// twips of its surface (origin top-left, y down) and to the surface's pixels
// for the backend that draws.
//
// Coordinates and settings are single precision, as the graph files and the
// figures store them; the twips and pixel sizes of the surface are doubles.
//
// A drawing method that cannot do its step (a coordinate that is not a
// finite number, a point beyond the arrays, an unknown line type) throws
// GraphError (graphics/graph_error.h) before it draws anything; the caller
// of a figure or a graph file catches it. Text never fails its caller.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/height_grid.h"
#include "graphics/hsb_color.h"
#include "graphics/level_bands.h"
#include "graphics/plot3d_status.h"
#include "graphics/velt_text_layout.h"
#include "graphics/view_projection.h"
#include "platform/graph_backend.h"

// What Surf3D did: drew the surface, or refused a grid it cannot draw.
enum class Surf3DStatus {
    Drawn,
    BadGridSize,          // fewer than 2 or more than 32767 points along a side
    HeightsMissing,       // the height grid is smaller than nx by ny
    LevelsMissing,        // fewer levels, or level colours, than the counts ask for
    HeightNotFinite,
    LevelNotFinite,
    PositionNotFinite,    // the view puts a grid point at no finite place of the page
};

class VeltCls {
public:
    // Public variables: zero until VeltGrStr.
    GraphBackend* VeltDev = nullptr;  // not owned: the window or printer of the graph
    std::string VeltCaption;          // caption of the graph window, set before VeltGrStr
    float VeltMarkDim = 0;            // mark radius in mm
    int VeltMarkTyp = 0;              // mark type 1 to 10
    float XlLog = 0;                  // page x of the left edge, cm
    float XrLog = 0;                  // page x of the right edge, cm
    float xScaleL2S = 0;              // twips per page cm in x
    float YtLog = 0;                  // page y of the top edge, cm
    float YbLog = 0;                  // page y of the bottom edge, cm
    float yScaleL2S = 0;              // twips per page cm in y; negative
    float XlUsr = 0;                  // user x at the left edge
    float XrUsr = 0;                  // user x at the right edge
    float xScaleU2L = 0;              // page cm per user unit in x
    float YtUsr = 0;                  // user y at the top edge
    float YbUsr = 0;                  // user y at the bottom edge
    float yScaleU2L = 0;              // page cm per user unit in y
    bool VeltUseTra = false;          // dashed pens drawn by the device's own dash engine
    std::string VeltPenTra;           // dash state of the current pen
    int kVeltPen = 0;                 // line style of the current pen, 0 solid

    // Starts a graph on a window or the printer: the page is the printer's
    // printable area in the orientation asked for ("LANDSCAPE" in any case,
    // anything else portrait), a window shows it magnified by fScale / 2.
    // False when the device cannot start the graph; nothing is drawn then.
    [[nodiscard]] bool VeltGrStr(GraphBackend& VeltOut, const std::string& VeltOri, float fScale);
    void VeltRefresh();
    void VeltHide();
    void VeltShow();
    void VeltColor(RgbColor Color);
    void VeltFillColor(RgbColor Color);
    // Styles wrap round: only the low three bits count.
    void VeltFillStyle(int iFillStyle);
    // The outline of the rectangle of two opposite user corners; a window
    // first erases its inside to white. iGrid has no effect.
    void VeltBox(double xi, double yi, double xf, double yf, double iGrid);
    // Clips all later drawing to the rectangle of two opposite user corners.
    void VeltClip(double xi, double yi, double xf, double yf);
    // The polyline through the first np points (x[0], y[0]) ... With the
    // dash engine and a dashed pen the pattern runs on across its corners,
    // starting from the pen's state; otherwise one polyline in the device's
    // line style.
    void VeltDraw(const std::vector<double>& x, const std::vector<double>& y, int np);
    // The natural cubic spline through the first nPt points in pixels, the
    // pixel x being its parameter, drawn as Bezier segments; nothing for
    // fewer than two points. Neighbours in one pixel column (or any points
    // that leave the spline without a solution) throw GraphError.
    void VeltCurve(const std::vector<double>& x, const std::vector<double>& y, int nPt);
    // One straight line between user points, in the device's line style.
    void VeltLine(double xi, double yi, double xf, double yf);
    // The straight lines from each of the first np points (x[0], y[0]) ...
    // to the next, looking exactly as VeltLine draws them one by one, handed
    // to the device in one call. A point that is not a finite number throws
    // GraphError before any of them is drawn.
    void VeltLines(const std::vector<double>& x, const std::vector<double>& y, int np);
    // One segment dashed after the dash state LinPat (graphics/pen_pattern.h),
    // which is left as it stands at the segment's end. A segment of no
    // length draws nothing and leaves the state as it was.
    void VeltTraLine(double xi, double yi, double xf, double yf, std::string& LinPat);
    // One straight line between points in device twips.
    void VeltLineScr(double xi, double yi, double xf, double yf);
    // One mark of type VeltMarkTyp and radius VeltMarkDim mm centred on a
    // user point (graphics/mark_shape.h), outlined solid; colours, fill and
    // line are as before afterwards. A point that is not a finite number
    // throws GraphError.
    void VeltMark(double x, double y);
    // x rounded in place to 4 decimals, and its text (".5", "-.25", "3").
    std::string basnum2str(double& x);
    // A horizontal axis from user x xi to xf at user y, in nx intervals,
    // ticks dy mm long (upwards when positive; minor ticks on a logarithmic
    // axis, whose ends are exponents), tick labels when iscript and the
    // title xlab, on the side opposite the ticks. Fewer than 1 or more than
    // kMaxAxisDivisions intervals (graphics/axis_ticks.h), or ends that are
    // not finite, throw GraphError before anything is drawn.
    void VeltOaxis(double xi, double xf, double y, int nx, double dy, bool ilog, bool iscript,
                   const std::string& xlab);
    // A pen fdim tenths of a millimetre wide of line type itra (1 solid,
    // 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot; 6 to 10 repeat them). With
    // the dash engine a dashed pen gets a fresh dash state in VeltPenTra
    // and the device's line style stays; otherwise the device draws the
    // style itself. A type below 1 throws GraphError.
    void VeltPen(double fdim, int itra);
    // Typeset text (graphics/velt_text_layout.h) at a user point: alignment
    // iCentr 0 starts, 1 centres, 2 ends the text there, at the middle of its
    // height; iRot degrees counter-clockwise; iPunti points.
    void VeltWPrint(double x, double y, int iCentr, double iRot, double iPunti, const std::string& Text);
    // A vertical axis, as VeltOaxis: ticks to the right when dx > 0, labels
    // then right-aligned on the left and the title beyond them, reading
    // upwards.
    void VeltVaxis(double yi, double yf, double x, int ny, double dx, bool ilog, bool iscript,
                   const std::string& yLab);
    // Maps the page interval XiL..XfL (cm) onto the user interval XiU..XfU;
    // a decreasing interval mirrors the axis. An interval of length 0 (or a
    // mapping that does not give finite numbers) is refused with false and
    // the mapping stays as it was.
    [[nodiscard]] bool VeltXMap(double XiL, double XfL, double XiU, double XfU);
    [[nodiscard]] bool VeltYMap(double YiL, double YfL, double YiU, double YfU);
    void VeltMakeMark(double fdim, int jMark);
    // The tick labels of an axis (graphics/tick_labels.h) in xsc(0 to ndx);
    // none for a count of intervals that no axis can have.
    void Makescale(double xi, double xf, std::vector<std::string>& xsc, int ndx, bool ilog, double& xmaxlen,
                   bool isy);
    // Rotates a 16-bit value left by ish bit positions (a negative count
    // rotates right).
    static void Shift(std::int16_t& inn, int ish);

    double xLog2Scr(double xLog) const;
    double xScr2Log(double xScr) const;
    double xUsr2Log(double xUsr) const;
    double xLog2Usr(double xLog) const;
    double xUsr2Scr(double xUsr) const;
    double xScr2Usr(double xScr) const;
    double yLog2Scr(double yLog) const;
    double yScr2Log(double yScr) const;
    double yUsr2Log(double yUsr) const;
    double yLog2Usr(double yLog) const;
    double yUsr2Scr(double yUsr) const;
    double yScr2Usr(double yScr) const;

    // Clears the graph window to its background colour.
    void VeltClear();
    // Ends the graph: the printer prints the page; a window keeps its
    // picture. False when the printer failed.
    [[nodiscard]] bool VeltGrEnd();

    std::int32_t xUsr2Pixel(double fx) const;
    std::int32_t yUsr2Pixel(double fy) const;
    std::int32_t yScr2Pixel(double yScr) const;
    std::int32_t xScr2Pixel(double xScr) const;
    float yPixel2Usr(double yPixel) const;
    float xPixel2Usr(double xPixel) const;

    // VeltWPrint at a point in device twips; ibold has no effect.
    void VeltWinPrintString(double xxx, double yyy, int iCentr, double iRot, double iPointIn, bool ibold,
                            const std::string& b);
    // Rebuilds the width table of the text font and the Symbol font at the
    // current text size.
    void MakLenLett();
    // Prints the window's picture centred on a page of the graph's
    // orientation. False when printing failed.
    [[nodiscard]] bool VeltPrintScreen();
    // Flood fill from a user point up to the colour LimitColor, with the
    // device's fill colour and style, inside the clip. False when nothing
    // could be filled: the printer has no picture to read, or the point lies
    // on the border or outside the clip.
    bool VeltFill(double x, double y, RgbColor LimitColor);
    // A data set (points 1 to NumPnt of the arrays): error bars with caps in
    // y, and in x when kXpntErr, then a mark on every point, each axis linear
    // or logarithmic (graphics/error_bar.h). Arrays shorter than that throw
    // GraphError before anything is drawn.
    void PlotData(const std::vector<double>& Xpnt, const std::vector<double>& ErrXpnt,
                  const std::vector<double>& Ypnt, const std::vector<double>& ErrYpnt, int NumPnt,
                  bool kXpntErr, bool iXLog, bool iYLog);
    // Draws the surface of heights z(i, j) (i = 1..nx, j = 1..ny) over a base
    // of Vx by Vy user units, seen along theta and phi (view_projection.h)
    // with the centre of the base at (Xoc, Yoc). Every grid cell is filled
    // and outlined in the current pen, row after row, later cells covering
    // earlier ones. A cell is white, or the colour HSBColSur with Col3d;
    // Gray3d shades it by its inclination to the line of sight. With levels
    // (nValLev > 0, ValLev ascending) and more level colours than levels the
    // cells are split into bands of colours HSBColLev(1..nValLev + 1); with
    // as many colours as levels each level is drawn as a line of its colour;
    // with fewer colours the levels are not shown. Vz is the height of the
    // box of the frames and does not change the surface. The fill colour and
    // style are as before when it returns. A grid it cannot draw is refused
    // before anything is drawn.
    [[nodiscard]] Surf3DStatus Surf3D(float Xoc, float Yoc, float theta, float phi, float Vx, float Vy, float Vz,
                                      const HeightGrid& z, int nx, int ny, bool Gray3d, bool Col3d,
                                      const Hsb& HSBColSur, const std::vector<float>& ValLev, int nValLev,
                                      const std::vector<Hsb>& HSBColLev, int nColLev);

    // The frame of a 3D picture drawn with the same view and box: grid lines
    // on the floor z = 0 and the back walls x = 0 and y = 0 at the tick
    // positions Tx(1..nTx), Ty, Tz (in box units, 0 to Vx, Vy, Vz), short
    // tick marks, tick labels and axis titles. S(0) is the title of an
    // axis, S(1..) its tick labels: one per tick when nS = nT, otherwise one
    // between each two ticks; a label array too short for that grows with
    // empty labels. Labels are plain text at 12 points, titles typeset at 14;
    // blank ones are not drawn. Scr3d has no effect. The text size is as
    // before when it returns.
    [[nodiscard]] Plot3DStatus VeltFrame3d(float Xoc, float Yoc, float theta, float phi, float Vx, float Vy,
                                           float Vz, const std::vector<float>& Tx, const std::vector<float>& Ty,
                                           const std::vector<float>& Tz, int nTx, int nTy, int nTz,
                                           std::vector<std::string>& Sx, std::vector<std::string>& Sy,
                                           std::vector<std::string>& Sz, int nSx, int nSy, int nSz, bool Scr3d);
    // VeltFrame3d over the three planes filled first: grey-shaded by their
    // inclination to the line of sight with Gray3d, in the hue and
    // saturation of HSFrmCol with Col3d (element 0 the wall x = 0, 1 the
    // wall y = 0, 2 the floor; their brightness is not used). Neither flag:
    // no fill.
    [[nodiscard]] Plot3DStatus Frame3D(float Xoc, float Yoc, float theta, float phi, float Vx, float Vy, float Vz,
                                       const std::vector<float>& Tx, const std::vector<float>& Ty,
                                       const std::vector<float>& Tz, int nTx, int nTy, int nTz,
                                       std::vector<std::string>& Sx, std::vector<std::string>& Sy,
                                       std::vector<std::string>& Sz, int nSx, int nSy, int nSz, bool Scr3d,
                                       bool Gray3d, bool Col3d, const std::array<Hsb, 3>& HSFrmCol);
    // A 3D bar chart of z(1..nx, 1..ny): one column per cell of an nx by ny
    // division of the base, seen as for Surf3D, each showing its faces
    // turned to +y, +x and up, filled white (grey-shaded by inclination with
    // Gray3d) and outlined in the current pen, row after row. Right for
    // viewers above the base on the side of increasing x and y. Vz and
    // Col3d have no effect. The fill colour and style are as before after.
    [[nodiscard]] Plot3DStatus VeltLego3d(float Xoc, float Yoc, float theta, float phi, float Vx, float Vy,
                                          float Vz, const HeightGrid& z, int nx, int ny, bool Gray3d, bool Col3d);
    // The contour map of z(1..nx, 1..ny) over the user rectangle xmin..xmax
    // by ymin..ymax (graphics/contour_lines.h): each level VLev(1..nl),
    // ascending, in its colour CLev(1..nl) and the current pen. The fore
    // colour is as before after every segment.
    [[nodiscard]] Plot3DStatus VeltContour(float xmin, float xmax, float ymin, float ymax, const HeightGrid& z,
                                           int nx, int ny, const std::vector<float>& VLev,
                                           const std::vector<RgbColor>& CLev, int nl);

private:
    // The band fill of one triangle of Surf3D, corners in device pixels; the
    // bands of a shaded surface take the brightness shade / 512.
    void VeltLevFill3d(const LevelCorner& c1, const LevelCorner& c2, const LevelCorner& c3,
                       const std::vector<float>& ValLev, const std::vector<Hsb>& HSBColLev, bool Gray3d,
                       double shade);
    // The level lines of one triangle of Surf3D, corners in user units, in
    // the current pen and the colour of each level.
    void VeltLevLine3d(const LevelCorner& c1, const LevelCorner& c2, const LevelCorner& c3,
                       const std::vector<float>& ValLev, const std::vector<Hsb>& HSBColLev);
    // The floor and the two back walls of Frame3D, filled without outline.
    void FillFramePlanes(const ViewProjection& view, double bz, float Vx, float Vy, float Vz, bool Gray3d,
                         bool Col3d, const std::array<Hsb, 3>& HSFrmCol);
    // Device pixels per user unit along each axis, unrounded.
    double xPixelsPerUnit() const;
    double yPixelsPerUnit() const;

    // Marks of the current type and size centred on points in device twips,
    // in their order, in one setting of the device's colours, fill and line,
    // which are as before afterwards.
    void DrawMarks(const std::vector<PixelPoint>& centres);

    // The edge of the plot area (the clip rectangle, or the surface) that
    // the small values of an axis point to, in device twips.
    double xLowEdgeScr() const;
    double yLowEdgeScr() const;

    std::optional<PixelRect> ClipPixels;  // the last clip rectangle
    bool iPrinter = false;
    int kOri = 0;  // 1 portrait, 2 landscape
    std::string FntName;
    float fDevScale = 0;  // magnification of page objects (fonts) on the device
    float TwCm = 0;       // twips per centimetre
    double ScrW = 0, ScrH = 0;
    double XlScr = 0, XrScr = 0, YtScr = 0, YbScr = 0;
    double PixW = 0, PixH = 0;
    int DevLineStyle = 0;  // the device's line style, kept by a pen of the dash engine
    std::array<std::string, 5> DashEl;  // dash states of styles 1 to 4 of the current pen
    LenLettTable LenLett{};
    float FntSize = 0;  // the device's text size in points

    // A device point in pixels, not rounded; throws GraphError when it is
    // not finite.
    PixelPoint Scr2Pixel(double xScr, double yScr) const;
    // A user point in device twips; throws GraphError when it is not finite.
    PixelPoint Usr2Scr(double x, double y) const;
    void VeltPrintRot(double iRot, const std::string& font, double size, double x, double y,
                      const std::string& text);
};
