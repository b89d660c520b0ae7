#pragma once
// The pace at which a long computation repaints its progress. A repaint of
// a window costs more than many steps of the computation, so the states it
// reaches are shown at most once per interval of a steady clock: the first
// at once, a later one when the interval has passed since the last shown.
// The final state is the caller's to show, whatever the pace.
#include <functional>
#include <optional>

// Seconds of a steady clock, which never runs backwards (across midnight or
// a change of the system time).
double SteadySeconds();

class RefreshPace {
public:
    // At most ten repaints a second.
    static constexpr double kInterval = 0.1;

    explicit RefreshPace(std::function<double()> seconds = SteadySeconds, double interval = kInterval);

    // True when a state reached now is to be shown; it then counts as shown.
    bool Due();

private:
    std::function<double()> seconds_;
    double interval_;
    std::optional<double> last_;
};
