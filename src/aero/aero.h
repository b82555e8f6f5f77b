#pragma once
// The formula library: fifteen closed formulas over doubles, with the program's physical and
// empirical constants written into them. Lengths in mm unless a name says otherwise, angles in
// degrees. Every routine evaluates in checked arithmetic (aero/real.h): a division by zero, an
// invalid operation or an overflow throws the program's floating-point Error.

namespace aero {

// Lift-curve slope of a finite surface, per degree, from the 2-D slope per degree.
double LiftSlope3D(double slope2D, double aspectRatio);
double AspectRatio(double span, double area);
double TailVolume(double stabArea, double lever, double wingArea, double meanChord);
// Wing lift coefficient when its airfoil works at profileCz.
double WingCzFromProfile(double profileCz, double aspectRatio);
double AngleOfAttack(double cz, double aspectRatio, double alpha0);
// Speed in m/s at which lift coefficient cz on areaM2 carries massKg.
double FlightSpeed(double massKg, double cz, double areaM2);
double LiftCoefficient(double liftN, double areaM2, double speed);
double ReynoldsNumber(double chordM, double speed);
// Centre of pressure as a fraction of the chord behind the leading edge.
double PressureCentre(double cm0, double cz);
double DownwashAngle(double cz, double aspectRatio, double lever, double meanChord);

struct PanelShape {
    double Area = 0;   // mm²
    double Mac = 0;    // mean aerodynamic chord, mm
    double MacLe = 0;  // its leading edge behind the panel's inner leading edge, mm
};
PanelShape PanelGeometry(double span, double rootChord, double tipChord, double sweepStep);

// Airfoil drag at the reference Reynolds number 100000.
double ProfileDrag(double cz);
double ReynoldsDragCorrection(double cd, double re, double reRef);
double WingDrag(double cd0, double cz, double aspectRatio);
// Areas in mm², as the computation passes them.
double TotalDrag(double wingCd, double wingArea, double stabArea);

}  // namespace aero
