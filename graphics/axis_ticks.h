#pragma once
// Where the ticks of an axis go, along the axis in device twips. The axis
// from Start to End is cut into Divisions equal intervals with a major tick
// at each end; a logarithmic axis has one decade per interval and minor
// ticks at the logarithms of 2 to 9 inside each.
#include <vector>

// The most intervals an axis draws: more ticks than that cannot be told
// apart on any page and would only keep the program busy.
constexpr int kMaxAxisDivisions = 1000;

// An axis needs at least one interval and at most kMaxAxisDivisions.
bool AxisDivisionsOk(int divisions);

std::vector<double> MajorTicks(double start, double end, int divisions);
std::vector<double> MinorLogTicks(double start, double end, int divisions);

// Page-cm geometry of an axis drawn with a tick length of tickMm
// millimetres (its sign gives the side of the ticks) on a window or the
// printer. Offsets are perpendicular to the axis, from the axis line,
// towards the ticks when positive.
struct AxisLayout {
    double Side = 0;          // 1 ticks up or right, -1 down or left, 0 no ticks
    double LabelPoints = 0;   // size of labels and title, before the device's magnification
    double Tick = 0;          // major tick length, cm
    double MinorTick = 0;     // minor tick length, cm
    double LabelOffset = 0;   // centre line of the labels
    double TitleOffset = 0;   // centre line of the title (horizontal axis)
};

AxisLayout AxisLayoutFor(double tickMm, bool printer);
