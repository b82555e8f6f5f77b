#pragma once
// Every message of the airfoil import, in one place. Each "%s" is replaced in turn by
// catalogue::airfoil::Fill; a message about the file names its line first.

#include <string_view>

#include "words/words.h"

namespace catalogue::airfoil::msg {

inline constexpr std::string_view TooLarge =
    "Le fichier fait plus de 1 Mo : ce n'est pas un fichier de coordonnées de profil";
inline constexpr std::string_view NoName = "Ligne 1 : le fichier est vide ; attendu : le nom du profil";
// line, text
inline constexpr std::string_view NotANumber =
    "Ligne %s : « %s » n'est pas un nombre ; attendu : deux nombres x y, avec « . » comme séparateur décimal";
inline constexpr std::string_view NotFinite =
    "Ligne %s : « %s » n'est pas une valeur finie ; attendu : deux nombres x y";
// line
inline constexpr std::string_view NotAPair = "Ligne %s : attendu : deux nombres x y, séparés par des blancs";
// line, upper count, lower count, points found
inline constexpr std::string_view MissingPoints =
    "Ligne %s : le fichier annonce %s points d'extrados et %s d'intrados, mais n'en donne que %s";
// line, upper count, lower count
inline constexpr std::string_view ExtraPoint =
    "Ligne %s : point en trop ; attendu : %s points d'extrados et %s d'intrados, comme annoncé en ligne 2";
// line, surface, count
inline constexpr std::string_view TooFewPoints =
    "Ligne %s : %s n'a que %s points ; attendu : au moins 10 points par surface";
// The same for none or one point.
inline constexpr std::string_view TooFewPoint =
    "Ligne %s : %s n'a que %s point ; attendu : au moins 10 points par surface";
inline constexpr std::string_view Upper = "l'extrados";
inline constexpr std::string_view Lower = "l'intrados";
// line
inline constexpr std::string_view StrayPoint =
    "Ligne %s : le point est loin de tous les autres ; attendu : les points du contour d'un seul profil";
// line
inline constexpr std::string_view NoChord =
    "Ligne %s : le bord d'attaque est confondu avec le bord de fuite ; attendu : un profil de corde non "
    "nulle";
inline constexpr std::string_view Backwards =
    "Ligne %s : le point revient en arrière le long de la corde ; attendu : chaque surface d'un bord à "
    "l'autre, sans retour";
inline constexpr std::string_view Crossing =
    "Ligne %s : l'extrados passe sous l'intrados ; attendu : des surfaces qui ne se croisent pas";

// What the import tells without refusing. line, count
inline constexpr std::string_view IgnoredLine = "1 ligne après le contour ignorée (ligne %s)";
inline constexpr std::string_view IgnoredLines = "%s lignes après le contour ignorées, à partir de la ligne %s";
// line; count, first line
inline constexpr std::string_view HeaderLine = words::French(words::Id::AirfoilHeaderLine);
inline constexpr std::string_view HeaderLines = words::French(words::Id::AirfoilHeaderLines);
// the name taken from the file's
inline constexpr std::string_view NameFromFile = words::French(words::Id::AirfoilNameFromFile);
// percent of the chord
inline constexpr std::string_view UpperShort = words::French(words::Id::AirfoilUpperShort);
inline constexpr std::string_view LowerShort = words::French(words::Id::AirfoilLowerShort);
// surface, count
inline constexpr std::string_view FewPoints =
    "%s n'a que %s points, moins de 20 : alpha0 et cm0 en dépendent davantage";
inline constexpr std::string_view UpperCapital = "L'extrados";
inline constexpr std::string_view LowerCapital = "L'intrados";
// percent of the chord
inline constexpr std::string_view ThickTrailingEdge =
    "Bord de fuite épais (%s % de la corde, plus de 1 %) : la théorie du profil mince y est un guide peu "
    "sûr";
inline constexpr std::string_view ThickSectionNote =
    "Profil épais (%s % de la corde, plus de 25 %) : la théorie du profil mince y est un guide peu sûr";
// chord angle, alpha0 from the file's x axis
inline constexpr std::string_view Chord =
    "Corde (du bord de fuite au point le plus éloigné, comme la prend un incidencemètre) : %s° par "
    "rapport à l'axe x du fichier, positif bord d'attaque relevé ; Alpha 0 rapporté à cet axe : %s°";

// The entry added to the catalogue.
inline constexpr std::string_view NameEmpty = "Le profil doit avoir un nom";
inline constexpr std::string_view NameSemicolon =
    "Le nom « %s » contient « ; », qui sépare les champs du catalogue : choisissez un autre nom";
inline constexpr std::string_view NameControl =
    "Le nom « %s » contient un caractère de contrôle : choisissez un autre nom";
inline constexpr std::string_view NameTaken =
    "Le profil « %s » est déjà dans le catalogue : choisissez un autre nom";
// field, text
inline constexpr std::string_view ValueMissing = "%s : une valeur est attendue";
inline constexpr std::string_view ValueNotANumber = "%s : « %s » n'est pas un nombre";
inline constexpr std::string_view CzMaxNotPositive = "cZ max : « %s » doit être plus grand que 0";
inline constexpr std::string_view Alpha0Field = "Alpha 0";
inline constexpr std::string_view Cm0Field = "cMo";
inline constexpr std::string_view CzMaxField = "cZ max";

}  // namespace catalogue::airfoil::msg
