#pragma once
// The flying-wing results as the report command writes them, "label : value unit" a line: each label
// and each unit that has words, in both wordings.

#include "words/words.h"

namespace words::flying_wing {

// Between a label and its value.
inline constexpr Both Separator{" : ", ": "};
inline constexpr Both RootAirfoil{"Profil d'emplanture", "Root airfoil"};
inline constexpr Both TipAirfoil{"Profil de saumon", "Tip airfoil"};
inline constexpr Both Span{"Envergure b", "Span b"};
inline constexpr Both Area{"Surface S", "Area S"};
inline constexpr Both AspectRatio{"Allongement A", "Aspect ratio A"};
inline constexpr Both Taper{"Effilement λ", "Taper λ"};
inline constexpr Both Sweep{"Flèche au quart de corde φ", "Quarter-chord sweep φ"};
inline constexpr Both Mac{"Corde moyenne aérodynamique", "Mean aerodynamic chord"};
inline constexpr Both MacLe{"B.A. de la CMA", "Leading edge of the MAC"};
inline constexpr Both MacY{"Position de la CMA", "Place of the MAC"};
inline constexpr Both NeutralPoint{"Foyer", "Neutral point"};
inline constexpr Both Margin{"Marge statique σ", "Static margin σ"};
inline constexpr Both Lift{"Cz de calcul", "Design CL"};
inline constexpr Both Cg{"C.G.", "CG"};
inline constexpr Both CgPct{"C.G. en % de la CMA", "CG in % of the MAC"};
inline constexpr Both K1{"K1", "K1"};
inline constexpr Both K2{"K2", "K2"};
inline constexpr Both Twist{"Vrillage aérodynamique α", "Aerodynamic twist α"};
inline constexpr Both Washout{"Vrillage géométrique", "Geometric washout"};
inline constexpr Both RequiredCm0{"Cm0 requis σ × Cz", "Cm0 required σ × CL"};
inline constexpr Both AirfoilCm0{"Cm0 des profils", "Cm0 of the airfoils"};
inline constexpr Both Trim{"Équilibre", "Trim"};

// Units; a number alone has none.
inline constexpr Both None{"", ""};
inline constexpr Both Mm{" mm", " mm"};
inline constexpr Both Dm2{" dm²", " dm²"};
inline constexpr Both Degrees{" °", " °"};
inline constexpr Both Percent{" %", " %"};
inline constexpr Both BehindLe{" mm derrière le B.A.", " mm behind the leading edge"};
inline constexpr Both FromAxis{" mm de l'axe", " mm from the centre line"};
inline constexpr Both TipDown{" ° (B.A. du saumon vers le bas)", " ° (tip leading edge down)"};

// %s is replaced by the name asked for.
inline constexpr Both UnknownAirfoil{"profil inconnu dans le catalogue : « %s »", "airfoil not in the catalogue: “%s”"};

}  // namespace words::flying_wing
