// Tick-label texts of the axes.
#include "graphics/tick_labels.h"
#include "graphics/velt_cls.h"

std::string VeltCls::basnum2str(double& x) { return RoundedNumberText(x); }

// Delegates to MakeTickLabels, moves its labels into xsc and reports the longest label length
// through xmaxlen.
void VeltCls::Makescale(double xi, double xf, std::vector<std::string>& xsc, int ndx, bool ilog,
                        double& xmaxlen, bool isy)
{
    TickLabels scale = MakeTickLabels(xi, xf, ndx, ilog, isy);
    xsc = std::move(scale.Labels);
    xmaxlen = scale.MaxLen;
}
