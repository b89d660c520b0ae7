/*
 * Runs LineMin as a state machine. Each call either starts a search or folds in the value just
 * supplied. It then steps through Choose, Expand and Halve in Search::Run until a point needs
 * evaluating (Request) or the search ends (End). Search holds only references to the caller's
 * LinState, itest, x and f, so everything it changes persists to the next call.
 */
#include "analysis/line_min.h"

#include <cmath>

namespace {

struct Point {
    double X;
    double F;
};

Point GetA(const LinState& s) { return {s.XA, s.FA}; }
Point GetB(const LinState& s) { return {s.XB, s.FB}; }
Point GetC(const LinState& s) { return {s.XC, s.FC}; }
void SetA(LinState& s, Point p) { s.XA = p.X, s.FA = p.F; }
void SetB(LinState& s, Point p) { s.XB = p.X, s.FB = p.F; }
void SetC(LinState& s, Point p) { s.XC = p.X, s.FC = p.F; }

// What the search does next, after a stage has updated its points.
enum class Step { Request, End, Choose, Expand, Halve };

class Search {
public:
    Search(LinState& s, int& itest, double& x, double& f, int maxfun, double absacc, double relacc)
        : s_(s), itest_(itest), x_(x), f_(f), maxfun_(maxfun), absacc_(absacc), relacc_(relacc)
    {
    }

    // Loops over internal steps without returning, with Request and End as the only exits. Each
    // call therefore hands back exactly one new x to evaluate or the final answer.
    void Run(Step step)
    {
        while (true) {
            switch (step) {
            case Step::Request:
                Request();
                return;
            case Step::End:
                End();
                return;
            case Step::Choose:
                step = Choose();
                break;
            case Step::Expand:
                x_ = s_.XB + s_.D;
                s_.D = 2 * s_.D;
                step = Step::Request;
                break;
            case Step::Halve:
                // In bracketed mode D holds the far end of the bracket, so this is its midpoint.
                // When the midpoint no longer falls strictly between XB and D, the bracket cannot
                // shrink and the search ends with 3.
                x_ = (s_.XB + s_.D) / 2;
                step = (x_ - s_.XB) * (s_.D - x_) <= 0 ? Finish(3) : Step::Request;
                break;
            }
        }
    }

    Step Start(double xstep)
    {
        s_.IS = 3;
        itest_ = 1;
        s_.ITYPE = 1;
        // D starts at twice the first step. For example, x = 1 and xstep = 0.5 give a trial at
        // 1.5; an equal value there sends the next trial to 2.5.
        s_.D = 2 * xstep;
        s_.NFEV = 0;
        SetB(s_, {x_, f_});
        // A and C start at B, so that nothing of an earlier search is read.
        SetA(s_, GetB(s_));
        SetC(s_, GetB(s_));
        x_ = x_ + xstep;
        return Step::Request;
    }

    // A value f at x has been supplied.
    Step Supplied()
    {
        const Point p{x_, f_};
        switch (s_.IS) {
        case 3:
            if (f_ > s_.FB) {
                // Uphill: the trial is mirrored to the other side of B.
                SetA(s_, p);
                s_.D = -s_.D;
                x_ = 2 * s_.XB - s_.XA;
                s_.IS = 2;
            } else if (f_ == s_.FB) {
                x_ = x_ + s_.D;
                s_.D = 2 * s_.D;
            } else {
                // Downhill: B moves to the trial, and the next point mirrors the old B past it, so
                // the search continues in the same direction.
                SetA(s_, GetB(s_));
                SetB(s_, p);
                x_ = 2 * s_.XB - s_.XA;
                s_.IS = 2;
            }
            return Step::Request;
        case 2:
            // After this shift C is the oldest point and B the newest, which is the order Choose
            // expects.
            SetC(s_, GetA(s_));
            SetA(s_, GetB(s_));
            SetB(s_, p);
            return Step::Choose;
        default:
            AcceptVertex(p);
            return Step::Choose;
        }
    }

private:
    // x is the vertex XD just evaluated; it takes the place of the point it
    // improves on.
    void AcceptVertex(Point p)
    {
        // When A is the best point, B and C are swapped if FC > FB, and D takes XB as the far end
        // of the bracket.
        if (s_.FA < s_.FB) {
            if (s_.FC > s_.FB) {
                const Point b = GetB(s_);
                SetB(s_, GetC(s_));
                SetC(s_, b);
            }
            s_.D = s_.XB;
            // A vertex lying between A and B replaces B. Otherwise it replaces C when it is no
            // better than C, or it becomes the new A with the old A moved to B.
            if ((s_.XD - s_.XA) * (s_.XD - s_.XB) < 0) {
                SetB(s_, p);
            } else if (p.F >= s_.FC) {
                SetC(s_, p);
            } else {
                SetB(s_, GetA(s_));
                SetA(s_, p);
            }
        } else if (p.F < s_.FA) {
            SetC(s_, GetA(s_));
            SetA(s_, p);
        } else {
            SetB(s_, p);
        }
    }

    Step Choose()
    {
        if (s_.FA <= s_.FB) {
            s_.ITYPE = 2;
            s_.D = s_.XB;
            if (s_.FA == s_.FB) {
                x_ = (s_.XA + s_.XB) / 2;
                return (s_.XA - x_) * (x_ - s_.XB) > 0 ? Step::Request : Finish(3);
            }
        }
        // XD is the parabola's curvature times (XA - XB). For f = (x - 1)² with A = (0, 1), B =
        // (3, 4) and C = (1, 0), XD = -1 - 2 = -3 and XD·(XA - XB) = 9 > 0. The next step then
        // gives the vertex ((3) - (-3)/(-3))/2 = 1.
        s_.XD = (s_.FC - s_.FA) / (s_.XC - s_.XA) - (s_.FC - s_.FB) / (s_.XC - s_.XB);
        // No positive curvature, or points that coincide (a division by 0
        // gives no number): no parabola to trust.
        if (!(s_.XD * (s_.XA - s_.XB) > 0)) {
            s_.IS = 2;
            return s_.ITYPE == 2 ? Step::Halve : Step::Expand;
        }
        s_.XD = ((s_.XA + s_.XB) - (s_.FA - s_.FB) / s_.XD) / 2;
        const double move = std::fabs(s_.XD - x_);
        // The vertex is compared with the last trial x. A move within absacc, or within
        // relacc·|vertex|, ends the search with itest = 2.
        if (move <= std::fabs(absacc_) || move <= std::fabs(relacc_ * s_.XD))
            return Finish(2);
        s_.IS = 1;
        x_ = s_.XD;
        // t < 0 places the vertex on C's side of B, so it is evaluated at once. t = 0 or a NaN
        // ends the search with 3. Otherwise the vertex is either tried or replaced by an expansion
        // or a halving, depending on its distance.
        const double t = (s_.XB - s_.XD) * (s_.XC - s_.XB);
        if (t < 0)
            return Step::Request;
        if (!(t > 0))
            return Finish(3);
        s_.IS = 2;
        if (s_.ITYPE == 1)
            return std::fabs(s_.XB - s_.XD) > std::fabs(s_.D) ? Step::Expand : Step::Request;
        return std::fabs(s_.D - s_.XD) > std::fabs(s_.XD - s_.XB) ? Step::Request : Step::Halve;
    }

    Step Finish(int itest)
    {
        itest_ = itest;
        return Step::End;
    }

    void Request()
    {
        ++s_.NFEV;
        // Evaluation maxfun + 1 is never requested; the search ends with 4 and reports its best
        // point instead.
        if (s_.NFEV <= maxfun_) {
            itest_ = 1;
            return;
        }
        itest_ = 4;
        End();
    }

    void End()
    {
        // Returns the lower of A and B, taking A on a tie.
        x_ = s_.XA;
        f_ = s_.FA;
        if (s_.FA > s_.FB) {
            x_ = s_.XB;
            f_ = s_.FB;
        }
    }

    LinState& s_;
    int& itest_;
    double& x_;
    double& f_;
    const int maxfun_;
    const double absacc_;
    const double relacc_;
};

}  // namespace

void LineMin(LinState& s, int& itest, double& x, double& f, int maxfun, double absacc, double relacc, double xstep)
{
    Search search(s, itest, x, f, maxfun, absacc, relacc);
    // itest = 3 starts a fresh search; any other value means f holds the value at the x last
    // requested.
    search.Run(itest == 3 ? search.Start(xstep) : search.Supplied());
}
