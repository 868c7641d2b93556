// Angles (in radians, growing from +x towards +y) and the error function.
#pragma once

namespace MathE {

/// The signed shortest turn from `b` to `a`, in [-π, π]. Half a turn counts as +π.
double TwoAngles(double a, double b);
/// The size of the shortest turn between `a` and `b`, correcting at most one whole turn.
double TwoAngles2(double a, double b);
/// The signed shortest turn from `a` to `b`, correcting at most one whole turn.
double TwoAnglesSign(double a, double b);
/// The direction from (x1, y1) to (x2, y2) in [0, 2π]: straight to the right is 2π. Mind the order of the arguments.
double CalcAngle(double x1, double x2, double y1, double y2);
/// The error function, to within 1.5e-7.
double erf(double x);

}  // namespace MathE

/// The two ends of a segment.
struct Line {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};
