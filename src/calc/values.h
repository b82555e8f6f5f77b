#pragma once
// The values of a computation run, named as the program's documentation names them. Each group has
// a visitor that walks its members with their names, for anything that lists them (the report
// command's JSON output, tests).

namespace calc {

// Shared results: written by every run that reaches them, kept between runs, read by the report
// and the drawing.
struct Results {
    double WingSpan = 0;              // mm, both sides
    double StabSpan = 0;              // mm, both sides
    double WingMeanChord = 0;         // mm, area / span
    double NeutralPointFraction = 0;  // of the mean aerodynamic chord
    double NeutralPointPct = 0;
    double CgPct = 0;
    double CgFraction = 0;
    double NeutralPointMm = 0;  // behind the wing root leading edge
    double CgMm = 0;            // behind the wing root leading edge
};

// Working values of the geometry stage.
struct Geometry {
    double WingArea = 0;  // mm², both sides
    double StabArea = 0;
    double WingAcMm = 0;
    double StabAcMm = 0;  // behind the tail root leading edge
    double TailLever = 0;
    double WingAspectRatio = 0;
    double StabAspectRatio = 0;
    double StabAreaEffective = 0;
    double StabVolume = 0;
    double WingLiftSlope = 0;  // per degree
    double StabLiftSlope = 0;
    double DownwashGradient = 0;
    double TailEfficiency = 0;
    double StaticMarginPct = 0;
};

// One balance at a given airfoil lift coefficient (angles in degrees).
struct Trim {
    double WingCz = 0;
    double WingAlpha = 0;
    double Weight = 0;       // N
    double WingLoading = 0;  // g/dm²
    double PressureCentreMm = 0;
    double CgAftLeMm = 0;
    double StabAcAftWingMm = 0;
    double WingLift = 0;      // N
    double TrueAirSpeed = 0;  // m/s
    double StabLift = 0;      // N
    double StabCz = 0;
    double StabAlpha = 0;
    double Downwash = 0;
    double StabSetting = 0;
    double LongitudinalDihedral = 0;
};

// Airfoil, lift setting and glide performance.
struct Performance {
    double ProfileAlpha0 = 0;
    double ProfileCm0 = 0;
    double ProfileCzMax = 0;
    double ProfileCz = 0;
    double MeanReynolds = 0;
    double WingProfileCd = 0;
    double WingCd = 0;
    double TotalCd = 0;
    double GlideRatio = 0;
    double GlideAngle = 0;  // degrees below the horizontal
    double MinWingSetting = 0;
    double Sensitivity = 0;  // airfoil lift coefficient per degree of longitudinal dihedral
};

// Everything one run works out besides the shared results. The run's values are those of the
// first balance; the second, one unit of lift coefficient higher, only yields the sensitivity.
struct RunValues {
    Geometry geometry;
    Trim trim;
    Trim secondTrim;
    Performance performance;
};

template <class F>
void forEachValue(const Results& r, F&& f) {
    f("WingSpan", r.WingSpan);
    f("StabSpan", r.StabSpan);
    f("WingMeanChord", r.WingMeanChord);
    f("NeutralPointFraction", r.NeutralPointFraction);
    f("NeutralPointPct", r.NeutralPointPct);
    f("CgPct", r.CgPct);
    f("CgFraction", r.CgFraction);
    f("NeutralPointMm", r.NeutralPointMm);
    f("CgMm", r.CgMm);
}

template <class F>
void forEachValue(const Geometry& g, F&& f) {
    f("WingArea", g.WingArea);
    f("StabArea", g.StabArea);
    f("WingAcMm", g.WingAcMm);
    f("StabAcMm", g.StabAcMm);
    f("TailLever", g.TailLever);
    f("WingAspectRatio", g.WingAspectRatio);
    f("StabAspectRatio", g.StabAspectRatio);
    f("StabAreaEffective", g.StabAreaEffective);
    f("StabVolume", g.StabVolume);
    f("WingLiftSlope", g.WingLiftSlope);
    f("StabLiftSlope", g.StabLiftSlope);
    f("DownwashGradient", g.DownwashGradient);
    f("TailEfficiency", g.TailEfficiency);
    f("StaticMarginPct", g.StaticMarginPct);
}

template <class F>
void forEachValue(const Trim& t, F&& f) {
    f("WingCz", t.WingCz);
    f("WingAlpha", t.WingAlpha);
    f("Weight", t.Weight);
    f("WingLoading", t.WingLoading);
    f("PressureCentreMm", t.PressureCentreMm);
    f("CgAftLeMm", t.CgAftLeMm);
    f("StabAcAftWingMm", t.StabAcAftWingMm);
    f("WingLift", t.WingLift);
    f("TrueAirSpeed", t.TrueAirSpeed);
    f("StabLift", t.StabLift);
    f("StabCz", t.StabCz);
    f("StabAlpha", t.StabAlpha);
    f("Downwash", t.Downwash);
    f("StabSetting", t.StabSetting);
    f("LongitudinalDihedral", t.LongitudinalDihedral);
}

template <class F>
void forEachValue(const Performance& p, F&& f) {
    f("ProfileAlpha0", p.ProfileAlpha0);
    f("ProfileCm0", p.ProfileCm0);
    f("ProfileCzMax", p.ProfileCzMax);
    f("ProfileCz", p.ProfileCz);
    f("MeanReynolds", p.MeanReynolds);
    f("WingProfileCd", p.WingProfileCd);
    f("WingCd", p.WingCd);
    f("TotalCd", p.TotalCd);
    f("GlideRatio", p.GlideRatio);
    f("GlideAngle", p.GlideAngle);
    f("MinWingSetting", p.MinWingSetting);
    f("Sensitivity", p.Sensitivity);
}

}  // namespace calc
