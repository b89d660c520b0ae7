#pragma once
// The parallel projection that the 3D methods share. A box of Vx by Vy on
// the base (x along one side, y along the other) with heights z above it is
// seen from the direction (sin theta cos phi, sin theta sin phi, cos theta):
// theta tilts the line of sight from the vertical (0 looks straight down, 90
// horizontally), phi turns the viewer round the box from +x towards +y.
// The centre of the base is drawn at (Xoc, Yoc) of the page in user units;
// heights are drawn upwards, shortened by sin theta. At phi = 0 the x side
// points down the page towards the viewer and the y side to the right.

// A position on the page of the graph, in user units.
struct UserPoint {
    double X = 0;
    double Y = 0;
};

class ViewProjection {
public:
    // Angles in degrees.
    ViewProjection(double Xoc, double Yoc, double theta, double phi, double Vx, double Vy);

    // The point (x, y, z) of the box, in the user units of the base.
    UserPoint Project(double x, double y, double z) const;
    // Grid point (i, j) of nx by ny points spread evenly over the base (i, j
    // from 1), at height z; stepped by index, so a base side of length 0
    // gives no division.
    UserPoint GridPoint(int i, int j, int nx, int ny, double z) const;

    // The page extents of the box sides and where its corner (0, 0, 0) is
    // drawn without height, for the methods that step along the sides.
    double Ax() const { return ax_; }
    double Bx() const { return bx_; }
    double Ay() const { return ay_; }
    double By() const { return by_; }
    double X0() const { return X0_; }
    double Y0() const { return Y0_; }
    double SinTheta() const { return sinTheta_; }

private:
    double sinTheta_, cosTheta_, sinPhi_, cosPhi_;
    double ax_, bx_;  // page extent of the x side, horizontal and vertical
    double ay_, by_;  // the same for the y side
    double X0_, Y0_;  // where x = y = z = 0 is drawn
};
