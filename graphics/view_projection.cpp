/*
 * Projects a Vx by Vy grid in parallel onto the user plane, centred on (Xoc, Yoc). Theta and phi
 * are given in degrees and set the tilt and turn of the grid. A height z adds z times sin theta to
 * user y.
 */
#include "graphics/view_projection.h"

#include <cmath>

namespace {

// The degree-to-radian factor of the figures already drawn, kept so that a
// figure comes out where it always did.
constexpr double kRadiansPerDegree = 3.1415926 / 180;

}  // namespace

ViewProjection::ViewProjection(double Xoc, double Yoc, double theta, double phi, double Vx, double Vy)
    : sinTheta_(std::sin(theta * kRadiansPerDegree)),
      cosTheta_(std::cos(theta * kRadiansPerDegree)),
      sinPhi_(std::sin(phi * kRadiansPerDegree)),
      cosPhi_(std::cos(phi * kRadiansPerDegree))
{
    ax_ = -Vx * sinPhi_;
    bx_ = -Vx * cosTheta_ * cosPhi_;
    ay_ = Vy * cosPhi_;
    by_ = -Vy * cosTheta_ * sinPhi_;
    // ax_, bx_ and ay_, by_ are the user displacements of the whole x and y sides. Halving them
    // shifts the origin so that the grid centre lands on (Xoc, Yoc).
    X0_ = Xoc - ax_ / 2 - ay_ / 2;
    Y0_ = Yoc - bx_ / 2 - by_ / 2;
}

UserPoint ViewProjection::Project(double x, double y, double z) const
{
    return {X0_ - x * sinPhi_ + y * cosPhi_,
            Y0_ - x * cosTheta_ * cosPhi_ - y * cosTheta_ * sinPhi_ + z * sinTheta_};
}

UserPoint ViewProjection::GridPoint(int i, int j, int nx, int ny, double z) const
{
    // Grid point (i, j) lies at fractions (i - 1)/(nx - 1) and (j - 1)/(ny - 1) along the sides,
    // the same mapping that Project uses.
    return {X0_ + (j - 1) * ay_ / (ny - 1) + (i - 1) * ax_ / (nx - 1),
            Y0_ + (j - 1) * by_ / (ny - 1) + (i - 1) * bx_ / (nx - 1) + z * sinTheta_};
}
