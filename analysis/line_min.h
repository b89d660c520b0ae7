#pragma once
// One-dimensional minimisation by parabolic interpolation, driven by reverse
// communication: the search never calls the function itself. The caller
// starts a search with itest = 3 and f = the value at x; while the search
// answers itest = 1 the caller evaluates the function at the returned x,
// puts the value in f and calls again with itest unchanged. The search ends
// with itest = 2 (the parabola's vertex is within the accuracy asked for),
// 3 (no further progress is possible) or 4 (maxfun evaluations used); x and
// f then hold the better of its two best points.
//
// The search first steps by xstep, mirrors the step when it went uphill, and
// expands by doubling steps until the minimum is bracketed; from then on it
// moves to the vertex of the parabola through its three points, or halves
// the bracket when the three points show no positive curvature.
//
// All of a search lives in its LinState, which the caller keeps between the
// calls; a new search (itest = 3) sets it afresh, so nothing carries over.

struct LinState {
    int IS = 0;     // the stage: 3 first trial, 2 one more point, 1 the vertex
    int ITYPE = 0;  // 1 still expanding, 2 minimum bracketed
    double D = 0;   // the expansion step, or in bracketed mode the far end of the bracket
    int NFEV = 0;   // evaluations requested in this search
    // Three points A, B, C of the search (abscissa, value), and XD: first
    // the curvature term, then the vertex of the parabola.
    double XA = 0, FA = 0, FB = 0, XB = 0, XC = 0, FC = 0, XD = 0;
};

// absacc and relacc bound the last move |vertex - x| absolutely and relative
// to the vertex; the call that would request evaluation maxfun + 1 ends the
// search with itest = 4.
void LineMin(LinState& s, int& itest, double& x, double& f, int maxfun, double absacc, double relacc, double xstep);
