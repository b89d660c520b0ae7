#include "shell/refresh_pace.h"

#include <chrono>
#include <utility>

double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

RefreshPace::RefreshPace(std::function<double()> seconds, double interval)
    : seconds_(std::move(seconds)), interval_(interval)
{
}

bool RefreshPace::Due()
{
    const double now = seconds_();
    // A clock that went back (a test's, or a fault) must not silence the
    // window for the rest of the run.
    if (last_ && now >= *last_ && now - *last_ < interval_)
        return false;
    last_ = now;
    return true;
}
