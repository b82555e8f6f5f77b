/*
 * Pairs message ids with their two wordings in a table that is indexed by the id's number, an
 * order checked at compile time. Pattern looks a wording up and Fill puts the arguments into it;
 * Message::text runs both for the language it is given, so a Message can be stored or handed on
 * before a language is chosen. ArgumentsOf goes the other way, from a finished text back to its
 * arguments. A front end can hold wordings of its own in Both, which does not use the table.
 */
#pragma once
// Every text the core makes for the user, held once with its French and English wording. French is
// the program's own language; a front end (window, report command) picks the language, the core
// only names the message and its arguments:
//
//   core: Message{Id, arguments}  ->  edge: Text(message, language)  ->  what the user reads
//
// Each "%s" of a wording is replaced in turn by the next argument. Both wordings of one message
// take the same arguments in the same order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace words {

// Pattern and Both::in test for French and take any other value as English, so a third language
// would read as English until both are changed.
enum class Language { French, English };

// "fr" and "en"; anything else is no language of the program's.
std::optional<Language> LanguageFromCode(std::string_view code);
// From a locale name such as "en_GB.UTF-8": French for French and for no language at all (empty,
// "C", "POSIX"), English for every other.
Language LanguageFromLocale(std::string_view locale);

// The number of an id is its row in Table, so an id and its row must be added, moved or removed
// together, and a new id must stand before Count. No enumerator sets its own value: they run from
// 0 without gaps, and inserting one shifts the numbers of those after it.
enum class Id {
    // Floating-point and conversion errors of the computation.
    DivisionByZero,
    InvalidOperation,
    Overflow,
    // Takes the rejected text, which both wordings set between plain apostrophes.
    NotAReal,
    ScrollBarRange,
    // Panel entry.
    IncorrectEntry,
    // Files.
    FileNotFound,
    FileAccessDenied,
    FileUnreadable,
    FileUnwritable,
    // Its text also fits the pattern of FileUnreadable, as both open the same way. Code that looks
    // for the message behind a text must try this id first, or ArgumentsOf takes the file and the
    // rest of the sentence as one argument.
    NotARegularFile,
    // Takes the file, then the limit. The unit belongs to the wording, so the limit must be given
    // in megabytes as a bare number.
    FileTooLarge,
    // The same message for a limit counted in kilobytes. It is a separate id because the unit
    // differs between French and English and so cannot be a shared argument.
    FileTooLargeKilobytes,
    // Takes only the file. The limit of 10000 is written into both wordings, so they must change
    // along with the check that reports it.
    TooManyLines,
    NotInCodePage,
    // Takes the file. "Stab" is left as it is in the English wording because it names a line of
    // the file.
    EndsBeforeStab,
    EndsBeforeTailAngle,
    EndsBeforeDistance,
    LineBreakInText,
    // Takes the cell's text; the ";" is a fixed part of the wording.
    SeparatorInCell,
    CatalogueMissing,
    // The airfoil import: a ".dat" file read, its remarks, the catalogue entry checked.
    AirfoilTooLarge,
    // The line number 1 is part of the wording, so this one takes no argument.
    AirfoilNoName,
    AirfoilNotANumber,
    AirfoilNotFinite,
    AirfoilNotAPair,
    // Arguments are plain strings put in by position, so swapping the upper and the lower count
    // would compile and give a wrong sentence.
    AirfoilMissingPoints,
    AirfoilExtraPoint,
    // For a count that needs the plural. Fill cannot inflect a noun, so a count of one has an id
    // of its own, AirfoilUpperTooFewPoint. The minimum of 10 is written into the wordings.
    AirfoilUpperTooFewPoints,
    AirfoilLowerTooFewPoints,
    AirfoilUpperTooFewPoint,
    AirfoilLowerTooFewPoint,
    AirfoilStrayPoint,
    AirfoilNoChord,
    AirfoilBackwards,
    AirfoilCrossing,
    // The count of one is part of the wording, so the line is the only argument.
    AirfoilIgnoredLine,
    AirfoilIgnoredLines,
    // Takes the count alone, without a line. Its threshold of 20 is fixed text and differs from
    // the minimum of 10 in AirfoilUpperTooFewPoints.
    AirfoilUpperFewPoints,
    AirfoilLowerFewPoints,
    // Only the measured thickness is an argument: "1.4" gives "(1.4 % of the chord, more than 1
    // %)". The other percent signs are copied, as no "s" follows them directly.
    AirfoilThickTrailingEdge,
    AirfoilThickSection,
    // Takes the chord angle, then alpha0, both in degrees without the sign, which the wording
    // adds: "1.6" and "-3.21" read as 1.6° and -3.21°.
    AirfoilChord,
    AirfoilNameEmpty,
    AirfoilNameSemicolon,
    AirfoilNameControl,
    AirfoilNameTaken,
    // Takes the field's label. Fill inserts it as it stands, so it is not translated along with
    // the sentence.
    AirfoilValueMissing,
    // Takes the field's label, then the text typed: "cZ max" and "1,2,3" give "cZ max : « 1,2,3 »
    // n'est pas un nombre" in French.
    AirfoilValueNotANumber,
    // Names its field in the wording, where the two languages differ (cZ max, CL max), and so
    // takes only the text.
    AirfoilCzMaxNotPositive,
    // The report command's PDF writer, a program of its own.
    TemplateProgramMissing,
    TemplateProgramFailed,
    // Tools.
    PolarNeedsComputation,
    TemplateTooLarge,
    TemplateNeedsComputation,
    TemplateNotFinite,
    TemplateCg,
    TemplateNeutralPoint,
    // Takes page, number of pages, column and row: "3", "6", "1", "2" give "Page 3 / 6 (column 1,
    // row 2)".
    TemplatePage,
    // Has percent signs but no hole. In any wording a "%" followed at once by "s" counts as a
    // hole, so the blank or comma after a literal percent sign must stay.
    TemplateScale,
    BallastNoTarget,
    BallastMeasured,
    BallastPlace,
    BallastMass,
    BallastAtTarget,
    // Takes the mass in grams that would have to come off, as a bare number.
    BallastWrongSide,
    BallastHeavierThanModel,
    FlyingWingNoPanel,
    FlyingWingShape,
    FlyingWingMarginNotNumber,
    FlyingWingLiftNotNumber,
    // Takes the airfoil's name. One message covers alpha0, Cm0 and CL max, so it does not tell
    // which of them is at fault.
    FlyingWingAirfoilNotNumber,
    // Both limits, 0 and 0.3, are fixed text and must change together with the check that reports
    // them.
    FlyingWingMarginRange,
    FlyingWingLiftRange,
    // Takes the panel the chord belongs to; the sentence does not say whether the root or the tip
    // chord is negative.
    FlyingWingNegativeChord,
    // This wording and the next two are phrases in lower case without the "Flying wing:" opening
    // of the messages above, so they suit a value's place better than a line of their own.
    FlyingWingWashoutNotApplicable,
    FlyingWingAirfoilTrims,
    FlyingWingAirfoilCannotTrim,
    // Result fields.
    CgPercent,
    Dihedral,
    // The unit is fixed text, so the number passed must already be in km/h.
    Speed,
    GlideRatio,
    // The details report, line by line.
    ReportSpan,
    // Takes the mass in grams, then the wing area in dm2, both as bare numbers.
    ReportMass,
    ReportLoading,
    // Takes the percentage, then the distance in mm. The two blanks before "==>" count when
    // ArgumentsOf reads such a line back.
    ReportCg,
    ReportNeutralPoint,
    // The first argument opens the line with no label of its own, so it must already say what it
    // is; the second is the airfoil's lift coefficient.
    ReportDihedral,
    ReportAirfoil,
    // Both wordings begin with a blank. ArgumentsOf wants that blank too, so a line must not be
    // trimmed before it is read back.
    ReportAirfoilValues,
    ReportAngle,
    ReportTail,
    ReportReynolds,
    ReportSensitivity,
    // Airfoil files as databases and design programs publish them.
    AirfoilHeaderLine,
    // The counterpart of AirfoilIgnoredLines for lines before the outline, with the same arguments
    // in the same order; one line again has an id of its own.
    AirfoilHeaderLines,
    AirfoilNameFromFile,
    // Takes the missing length as a percentage of the chord. Which surface is the short one is
    // told by the id, not by an argument.
    AirfoilUpperShort,
    AirfoilLowerShort,
    // What the web page shows beside the window's messages: the drawing's legends, the result fields'
    // and the airfoil list's start-up captions.
    PlanCgLegend,
    PlanNeutralPointLegend,
    // A bare caption without a value, in contrast to Dihedral, which takes the angle.
    CaptionDihedral,
    CaptionSpeed,
    CaptionGlideRatio,
    CaptionChooseAirfoil,
    // The ballast, flying-wing and airfoil import tools' result lines, labels and values.
    ToolBallastResult,
    // Labels like this one hold their own colon, because French puts a blank before it and English
    // does not.
    ToolGliderMass,
    ToolTargetCg,
    ToolBehindLeadingEdge,
    ToolK1K2,
    // Takes three lengths. The wording names no unit, so the arguments must bring theirs.
    ToolMacValue,
    // Takes one length with its unit; the 25 % is fixed text.
    ToolNeutralPointValue,
    // Takes a length with its unit, then a percentage without its sign.
    ToolCgValue,
    ToolWashoutValue,
    ToolRequiredCm0Value,
    ToolCamber,
    ToolThickness,
    // Takes two percentages, the size and then its place along the chord: "12" and "30" give "12 %
    // at 30 % of the chord".
    ToolPercentOfChord,
    // The panel grids' titles and the model files' filter in the window's dialogs.
    GridPanel,
    GridSpan,
    GridRootChord,
    GridTipChord,
    GridSweep,
    // A Qt file dialog takes the file pattern from the parentheses, so "(*.ail)" must stay the
    // same in both languages.
    ModelFileFilter,
    // The number of ids, not a message. It has no row in Table and must not be passed to Pattern;
    // it has to stay last for InIdOrder to cover the whole enumeration.
    Count
};

// One row of Table. The views point to string literals, which live as long as the program, so a
// wording can be kept without a copy.
struct Wording {
    // Not needed for the lookup, which goes by position; it lets InIdOrder prove that the row
    // stands in the right place.
    Id id;
    // Must have as many holes as the English wording, in the same order of meaning. InIdOrder does
    // not compare them, so this has to be checked by hand.
    std::string_view french;
    std::string_view english;
};

// In the order of Id.
inline constexpr Wording Table[] = {
    {Id::DivisionByZero, "Division par zéro en virgule flottante", "Floating-point division by zero"},
    {Id::InvalidOperation, "Opération en virgule flottante incorrecte", "Invalid floating-point operation"},
    {Id::Overflow, "Débordement en virgule flottante", "Floating-point overflow"},
    {Id::NotAReal, "'%s' n'est pas une valeur en virgule flottante correcte",
     "'%s' is not a valid floating-point value"},
    {Id::ScrollBarRange, "Propriété barre de défilement hors limites", "Scroll bar property out of range"},
    {Id::IncorrectEntry, "Entrée incorrecte", "Incorrect entry"},
    {Id::FileNotFound, "Fichier introuvable : %s", "File not found: %s"},
    {Id::FileAccessDenied, "Accès refusé : %s", "Access denied: %s"},
    {Id::FileUnreadable, "Erreur de lecture : %s", "Read error: %s"},
    {Id::FileUnwritable, "Erreur d'écriture : %s", "Write error: %s"},
    {Id::NotARegularFile, "Erreur de lecture : %s n'est pas un fichier ordinaire",
     "Read error: %s is not a regular file"},
    {Id::FileTooLarge, "Fichier trop grand : %s (plus de %s Mo)", "File too large: %s (more than %s MB)"},
    {Id::FileTooLargeKilobytes, "Fichier trop grand : %s (plus de %s Ko)", "File too large: %s (more than %s KB)"},
    {Id::TooManyLines, "Fichier trop long : %s (plus de 10000 lignes)", "File too long: %s (more than 10000 lines)"},
    {Id::NotInCodePage,
     "Le caractère « %s » ne peut pas être enregistré : il n'existe pas dans le jeu de caractères Windows-1252",
     "The character “%s” cannot be saved: it does not exist in the Windows-1252 character set"},
    {Id::EndsBeforeStab, "Le fichier « %s » se termine avant sa ligne « Stab » : le modèle est incomplet",
     "The file “%s” ends before its “Stab” line: the model is incomplete"},
    {Id::EndsBeforeTailAngle,
     "Le fichier « %s » se termine avant la ligne de l'angle du stab : le modèle est incomplet",
     "The file “%s” ends before the line of the tail angle: the model is incomplete"},
    {Id::EndsBeforeDistance,
     "Le fichier « %s » se termine avant la ligne de la distance BA-BA : le modèle est incomplet",
     "The file “%s” ends before the line of the leading-edge distance: the model is incomplete"},
    {Id::LineBreakInText, "Le texte « %s » ne peut pas être enregistré : il tient sur plusieurs lignes",
     "The text “%s” cannot be saved: it takes more than one line"},
    {Id::SeparatorInCell, "La case « %s » ne peut pas être enregistrée : elle contient le séparateur « ; »",
     "The cell “%s” cannot be saved: it holds the separator “;”"},
    {Id::CatalogueMissing, "Le Fichier des profils n'est pas trouvé...Valeurs par défaut introduites",
     "The airfoil file was not found... Default values entered"},
    {Id::AirfoilTooLarge, "Le fichier fait plus de 1 Mo : ce n'est pas un fichier de coordonnées de profil",
     "The file is larger than 1 MB: it is no airfoil coordinate file"},
    {Id::AirfoilNoName, "Ligne 1 : le fichier est vide ; attendu : le nom du profil",
     "Line 1: the file is empty; expected: the airfoil's name"},
    // line, text
    {Id::AirfoilNotANumber,
     "Ligne %s : « %s » n'est pas un nombre ; attendu : deux nombres x y, avec « . » comme séparateur décimal",
     "Line %s: “%s” is not a number; expected: two numbers x y, with “.” as the decimal separator"},
    {Id::AirfoilNotFinite, "Ligne %s : « %s » n'est pas une valeur finie ; attendu : deux nombres x y",
     "Line %s: “%s” is not a finite value; expected: two numbers x y"},
    // line
    {Id::AirfoilNotAPair, "Ligne %s : attendu : deux nombres x y, séparés par des blancs",
     "Line %s: expected: two numbers x y, separated by blanks"},
    // line, upper count, lower count, points found
    {Id::AirfoilMissingPoints,
     "Ligne %s : le fichier annonce %s points d'extrados et %s d'intrados, mais n'en donne que %s",
     "Line %s: the file announces %s points on the upper surface and %s on the lower, but gives only %s"},
    // line, upper count, lower count
    {Id::AirfoilExtraPoint,
     "Ligne %s : point en trop ; attendu : %s points d'extrados et %s d'intrados, comme annoncé en ligne 2",
     "Line %s: one point too many; expected: %s points on the upper surface and %s on the lower, as line 2 "
     "announces"},
    // line, count
    {Id::AirfoilUpperTooFewPoints, "Ligne %s : l'extrados n'a que %s points ; attendu : au moins 10 points par surface",
     "Line %s: the upper surface has only %s points; expected: at least 10 points a surface"},
    {Id::AirfoilLowerTooFewPoints, "Ligne %s : l'intrados n'a que %s points ; attendu : au moins 10 points par surface",
     "Line %s: the lower surface has only %s points; expected: at least 10 points a surface"},
    {Id::AirfoilUpperTooFewPoint, "Ligne %s : l'extrados n'a que %s point ; attendu : au moins 10 points par surface",
     "Line %s: the upper surface has only %s point; expected: at least 10 points a surface"},
    {Id::AirfoilLowerTooFewPoint, "Ligne %s : l'intrados n'a que %s point ; attendu : au moins 10 points par surface",
     "Line %s: the lower surface has only %s point; expected: at least 10 points a surface"},
    // line
    {Id::AirfoilStrayPoint,
     "Ligne %s : le point est loin de tous les autres ; attendu : les points du contour d'un seul profil",
     "Line %s: the point lies far from all the others; expected: the points of one airfoil's outline"},
    {Id::AirfoilNoChord,
     "Ligne %s : le bord d'attaque est confondu avec le bord de fuite ; attendu : un profil de corde non nulle",
     "Line %s: the leading edge is the trailing edge; expected: an airfoil whose chord is not zero"},
    {Id::AirfoilBackwards,
     "Ligne %s : le point revient en arrière le long de la corde ; attendu : chaque surface d'un bord à "
     "l'autre, sans retour",
     "Line %s: the point goes back along the chord; expected: each surface from one edge to the other, "
     "without turning back"},
    {Id::AirfoilCrossing,
     "Ligne %s : l'extrados passe sous l'intrados ; attendu : des surfaces qui ne se croisent pas",
     "Line %s: the upper surface passes below the lower surface; expected: surfaces that do not cross"},
    // line; count, first line
    {Id::AirfoilIgnoredLine, "1 ligne après le contour ignorée (ligne %s)", "1 line after the outline ignored (line %s)"},
    {Id::AirfoilIgnoredLines, "%s lignes après le contour ignorées, à partir de la ligne %s",
     "%s lines after the outline ignored, from line %s"},
    // count
    {Id::AirfoilUpperFewPoints, "L'extrados n'a que %s points, moins de 20 : alpha0 et cm0 en dépendent davantage",
     "The upper surface has only %s points, fewer than 20: alpha0 and Cm0 depend on them more"},
    {Id::AirfoilLowerFewPoints, "L'intrados n'a que %s points, moins de 20 : alpha0 et cm0 en dépendent davantage",
     "The lower surface has only %s points, fewer than 20: alpha0 and Cm0 depend on them more"},
    // percent of the chord
    {Id::AirfoilThickTrailingEdge,
     "Bord de fuite épais (%s % de la corde, plus de 1 %) : la théorie du profil mince y est un guide peu sûr",
     "Thick trailing edge (%s % of the chord, more than 1 %): thin-airfoil theory is an unsure guide there"},
    {Id::AirfoilThickSection,
     "Profil épais (%s % de la corde, plus de 25 %) : la théorie du profil mince y est un guide peu sûr",
     "Thick section (%s % of the chord, more than 25 %): thin-airfoil theory is an unsure guide there"},
    // chord angle, alpha0 from the file's x axis
    {Id::AirfoilChord,
     "Corde (du bord de fuite au point le plus éloigné, comme la prend un incidencemètre) : %s° par "
     "rapport à l'axe x du fichier, positif bord d'attaque relevé ; Alpha 0 rapporté à cet axe : %s°",
     "Chord (from the trailing edge to the farthest point, as an incidence meter takes it): %s° to the "
     "file's x axis, positive with the leading edge up; alpha0 from that axis: %s°"},
    {Id::AirfoilNameEmpty, "Le profil doit avoir un nom", "The airfoil must have a name"},
    // name
    {Id::AirfoilNameSemicolon,
     "Le nom « %s » contient « ; », qui sépare les champs du catalogue : choisissez un autre nom",
     "The name “%s” holds “;”, which separates the catalogue's fields: choose another name"},
    {Id::AirfoilNameControl, "Le nom « %s » contient un caractère de contrôle : choisissez un autre nom",
     "The name “%s” holds a control character: choose another name"},
    {Id::AirfoilNameTaken, "Le profil « %s » est déjà dans le catalogue : choisissez un autre nom",
     "The airfoil “%s” is already in the catalogue: choose another name"},
    // field; field, text
    {Id::AirfoilValueMissing, "%s : une valeur est attendue", "%s: a value is expected"},
    {Id::AirfoilValueNotANumber, "%s : « %s » n'est pas un nombre", "%s: “%s” is not a number"},
    // text
    {Id::AirfoilCzMaxNotPositive, "cZ max : « %s » doit être plus grand que 0", "CL max: “%s” must be greater than 0"},
    // the folders looked in
    {Id::TemplateProgramMissing, "tarvik-template introuvable (cherché dans %s)",
     "tarvik-template not found (looked for in %s)"},
    {Id::TemplateProgramFailed, "tarvik-template s'est arrêté sans écrire le gabarit",
     "tarvik-template stopped without writing the template"},
    {Id::PolarNeedsComputation, "La polaire part du modèle calculé : validez d'abord une aile (bouton OK)",
     "The polar starts from the computed model: first confirm a wing (OK button)"},
    {Id::TemplateTooLarge, "Le gabarit demanderait %s pages : vérifiez les dimensions",
     "The template would take %s pages: check the dimensions"},
    {Id::TemplateNeedsComputation, "Le gabarit montre le C.G. calculé : validez d'abord une aile (bouton OK)",
     "The template shows the computed CG: first confirm a wing (OK button)"},
    {Id::TemplateNotFinite, "Le gabarit ne peut pas être tracé : une dimension n'est pas un nombre fini",
     "The template cannot be drawn: a dimension is not a finite number"},
    // distance; page, pages, column, row
    {Id::TemplateCg, "C.G. : %s mm du B.A.", "CG: %s mm behind the LE"},
    {Id::TemplateNeutralPoint, "Foyer : %s mm du B.A.", "Neutral point: %s mm behind the LE"},
    {Id::TemplatePage, "Page %s / %s (colonne %s, ligne %s)", "Page %s / %s (column %s, row %s)"},
    {Id::TemplateScale, "100 mm (imprimer à 100 %, sans ajustement)", "100 mm (print at 100 %, no fitting to the page)"},
    {Id::BallastNoTarget, "Aucun C.G. visé pour l'instant : validez d'abord une aile (bouton OK)",
     "No target CG yet: first confirm a wing (OK button)"},
    {Id::BallastMeasured, "Entrez le C.G. mesuré sur le planeur, en mm derrière le B.A.",
     "Enter the CG measured on the glider, in mm behind the leading edge"},
    {Id::BallastPlace,
     "Entrez la position du lest, en mm derrière le B.A. (négative devant, dans le nez par exemple)",
     "Enter the place of the ballast, in mm behind the leading edge (negative in front, in the nose for "
     "example)"},
    {Id::BallastMass, "La masse du planeur (Masse [g]) doit être un nombre plus grand que 0",
     "The glider's mass (Mass [g]) must be a number greater than 0"},
    {Id::BallastAtTarget, "Un lest placé au C.G. visé ne le déplace pas : choisissez une autre position",
     "Ballast placed at the target CG does not move it: choose another place"},
    {Id::BallastWrongSide,
     "Il faudrait enlever %s g de lest à cet endroit, et du lest ne s'enlève pas : placez le lest de "
     "l'autre côté du C.G. visé",
     "%s g of ballast would have to come off at that place, and ballast cannot come off: place the ballast "
     "on the other side of the target CG"},
    {Id::BallastHeavierThanModel, "Ce lest pèse plus que le planeur lui-même : placez-le plus loin du C.G. visé",
     "This ballast weighs more than the glider itself: place it further from the target CG"},
    {Id::FlyingWingNoPanel, "Aile volante : il faut au moins un panneau d'aile (validez l'aile avec OK)",
     "Flying wing: at least one wing panel is needed (confirm the wing with OK)"},
    {Id::FlyingWingShape, "Aile volante : la forme de l'aile ne se calcule pas (cordes ou envergures impossibles)",
     "Flying wing: the wing's shape cannot be computed (impossible chords or spans)"},
    {Id::FlyingWingMarginNotNumber,
     "Aile volante : la marge statique n'est pas un nombre (fraction de la corde moyenne, 0.05 par exemple)",
     "Flying wing: the static margin is not a number (a fraction of the mean chord, 0.05 for example)"},
    {Id::FlyingWingLiftNotNumber, "Aile volante : le Cz de calcul n'est pas un nombre (0.3 par exemple)",
     "Flying wing: the design CL is not a number (0.3 for example)"},
    {Id::FlyingWingAirfoilNotNumber,
     "Aile volante : le profil '%s' n'a pas d'alpha0, de Cm0 ou de Cz max qui soit un nombre",
     "Flying wing: the airfoil '%s' has no alpha0, Cm0 or CL max that is a number"},
    {Id::FlyingWingMarginRange,
     "Aile volante : la marge statique doit être comprise entre 0 et 0.3 (fraction de la corde moyenne)",
     "Flying wing: the static margin must lie between 0 and 0.3 (a fraction of the mean chord)"},
    {Id::FlyingWingLiftRange,
     "Aile volante : le Cz de calcul doit être compris entre 0 et le Cz max du profil d'emplanture",
     "Flying wing: the design CL must lie between 0 and the CL max of the root airfoil"},
    {Id::FlyingWingNegativeChord,
     "Aile volante : panneau %s : une corde négative ne fait pas une aile (cordes d'emplanture et de "
     "saumon positives ou nulles)",
     "Flying wing: panel %s: a negative chord makes no wing (root and tip chords positive or zero)"},
    {Id::FlyingWingWashoutNotApplicable, "sans objet (flèche inférieure à 5° : l'équilibre vient du Cm0 du profil)",
     "not applicable (sweep below 5°: the trim comes from the airfoil's Cm0)"},
    {Id::FlyingWingAirfoilTrims, "le Cm0 du profil suffit", "the airfoil's Cm0 is enough"},
    {Id::FlyingWingAirfoilCannotTrim,
     "le profil ne peut pas équilibrer l'aile à ce Cz : Cm0 trop faible (il faut un profil autostable)",
     "the airfoil cannot trim the wing at this CL: Cm0 too low (a reflexed airfoil is needed)"},
    {Id::CgPercent, "%s %", "%s %"},
    {Id::Dihedral, "Vé longitudinal: %s °", "Decalage: %s °"},
    {Id::Speed, "Vitesse [TAS]: %s km/h", "Speed [TAS]: %s km/h"},
    {Id::GlideRatio, "Finesse voilure: %s", "Wing glide ratio: %s"},
    {Id::ReportSpan, "%s     Envergure: %s m", "%s     Span: %s m"},
    {Id::ReportMass, "Masse: %s g  Surface alaire: %s dm2", "Mass: %s g  Wing area: %s dm2"},
    {Id::ReportLoading, "Charge Alaire: %s g/dm2  Volume Stab: %s [-]",
     "Wing loading: %s g/dm2  Tail volume: %s [-]"},
    {Id::ReportCg, "Centre de Gravité: %s %  ==> %s mm", "Centre of gravity: %s %  ==> %s mm"},
    {Id::ReportNeutralPoint, "Foyer: %s %  ==> %s mm", "Neutral point: %s %  ==> %s mm"},
    {Id::ReportDihedral, "%s ==> cZ Profil: %s", "%s ==> Airfoil CL: %s"},
    {Id::ReportAirfoil, "Profil: %s", "Airfoil: %s"},
    {Id::ReportAirfoilValues, " alpha0: %s°  cM0: %s cZ max: %s", " alpha0: %s°  Cm0: %s CL max: %s"},
    {Id::ReportAngle, "Angle d'attaque: %s ° ==> Calage Aile minimum: %s °",
     "Angle of attack: %s ° ==> Minimum wing incidence: %s °"},
    {Id::ReportTail, "cZ stab: %s   Portance Stab: %s N", "Tail CL: %s   Tail lift: %s N"},
    {Id::ReportReynolds, "Nbre Reynold Moy = %s", "Mean Reynolds number = %s"},
    {Id::ReportSensitivity, "Sensibilité = %s dCz / °Vé", "Sensitivity = %s dCL / ° decalage"},
    // line
    {Id::AirfoilHeaderLine, "1 ligne avant le contour ignorée (ligne %s)",
     "1 line before the outline ignored (line %s)"},
    // count, first line
    {Id::AirfoilHeaderLines, "%s lignes avant le contour ignorées, à partir de la ligne %s",
     "%s lines before the outline ignored, from line %s"},
    // the name taken
    {Id::AirfoilNameFromFile, "Le fichier ne donne pas de nom au profil : « %s » est le nom du fichier",
     "The file gives the airfoil no name: “%s” is the file's name"},
    // percent of the chord
    {Id::AirfoilUpperShort,
     "L'extrados s'arrête %s % de la corde avant l'intrados : le bord de fuite est mal défini, alpha0 et cm0 "
     "en dépendent davantage",
     "The upper surface ends %s % of the chord before the lower one: the trailing edge is ill-defined, alpha0 "
     "and Cm0 depend on it more"},
    {Id::AirfoilLowerShort,
     "L'intrados s'arrête %s % de la corde avant l'extrados : le bord de fuite est mal défini, alpha0 et cm0 "
     "en dépendent davantage",
     "The lower surface ends %s % of the chord before the upper one: the trailing edge is ill-defined, alpha0 "
     "and Cm0 depend on it more"},
    {Id::PlanCgLegend, " ______ C.G. %s% ==> %s mm __________", " ______ CG %s% ==> %s mm __________"},
    {Id::PlanNeutralPointLegend, "   _ __ _ __Foyer général _ __ _ __ _ __", "   _ __ _ __Neutral point _ __ _ __ _ __"},
    {Id::CaptionDihedral, "Angle Vé", "Decalage"},
    {Id::CaptionSpeed, "Vitesse vraie", "True airspeed"},
    {Id::CaptionGlideRatio, "Finesse", "Glide ratio"},
    {Id::CaptionChooseAirfoil, "Choix du Profil", "Choose an airfoil"},
    {Id::ToolBallastResult, "Lest : %s   Masse totale : %s", "Ballast: %s   Total mass: %s"},
    {Id::ToolGliderMass, "Masse du planeur :", "Glider mass:"},
    {Id::ToolTargetCg, "C.G. visé :", "Target CG:"},
    {Id::ToolBehindLeadingEdge, "%s derrière le B.A.", "%s behind the leading edge"},
    {Id::ToolK1K2, "K1 / K2 :", "K1 / K2:"},
    {Id::ToolMacValue, "%s, B.A. à %s, à %s de l'axe", "%s, leading edge at %s, %s from the centre line"},
    {Id::ToolNeutralPointValue, "%s derrière le B.A. (25 % de la CMA)", "%s behind the leading edge (25 % of the MAC)"},
    {Id::ToolCgValue, "%s derrière le B.A. (%s % de la CMA)", "%s behind the leading edge (%s % of the MAC)"},
    {Id::ToolWashoutValue, "%s ° (B.A. du saumon vers le bas)", "%s ° (tip leading edge down)"},
    {Id::ToolRequiredCm0Value, "%s (profils : %s) : %s", "%s (airfoils: %s): %s"},
    {Id::ToolCamber, "Cambrure :", "Camber:"},
    {Id::ToolThickness, "Épaisseur :", "Thickness:"},
    {Id::ToolPercentOfChord, "%s % à %s % de la corde", "%s % at %s % of the chord"},
    {Id::GridPanel, "Panneau", "Panel"},
    {Id::GridSpan, "Long.", "Span"},
    {Id::GridRootChord, "Corde E", "Root ch."},
    {Id::GridTipChord, "Corde S", "Tip ch."},
    {Id::GridSweep, "Flèche", "Sweep"},
    {Id::ModelFileFilter, "Données du modèle (*.ail)", "Model data (*.ail)"},
};

// Compares the id written in a row with the row's index. A swapped, repeated or left-out row puts
// a wrong id at some index: with rows 0 and 1 exchanged, i = 0 finds the number 1 and the result
// is false.
constexpr bool InIdOrder() {
    for (int i = 0; i < static_cast<int>(Id::Count); ++i)
        if (static_cast<int>(Table[i].id) != i) return false;
    // Catches surplus rows at the end, which the loop does not reach. With a row too few the loop
    // would read past the array, which a constant expression may not do, so that does not compile
    // either.
    return std::size(Table) == static_cast<std::size_t>(Id::Count);
}
// This is what lets Pattern index Table without searching or comparing ids.
static_assert(InIdOrder(), "one wording per Id, in the order of Id");

// Reads the row straight from the id's number: Id::Overflow is 2, so its wording is in Table[2].
// The id must be below Count. The result still has its "%s" holes.
constexpr std::string_view Pattern(Id id, Language language) {
    const Wording& w = Table[static_cast<int>(id)];
    return language == Language::French ? w.french : w.english;
}
// Short form for code that works in French only; like Pattern, it can be used in constant
// expressions.
constexpr std::string_view French(Id id) { return Pattern(id, Language::French); }

// A front end's own text, in both wordings, where no core message names it.
struct Both {
    // Views, not copies: the characters must outlive the Both, as string literals do.
    std::string_view french;
    std::string_view english;

    // Returns the wording as written, with any holes still open; Fill can close them just as for a
    // Pattern.
    constexpr std::string_view in(Language language) const {
        return language == Language::French ? french : english;
    }
};

// The pattern with each "%s" replaced by the next argument; a "%s" beyond the arguments stays.
std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments);

// The arguments that make `text` of `pattern` (Fill's inverse), each as short as the text allows;
// nothing when the text is no filling of the pattern. A text kept in one language is said again in
// another through it.
std::optional<std::vector<std::string>> ArgumentsOf(std::string_view pattern, std::string_view text);

// A message as the core names it; its text is chosen at the edge.
struct Message {
    // Decides how many arguments are needed and what each one means.
    Id id;
    // Owned strings in the order of the holes. Their number is not checked: one too few leaves a
    // "%s" in the text, and one too many is ignored.
    std::vector<std::string> arguments;

    // Builds a new string on each call and changes nothing, so one message can be read in both
    // languages: CgPercent with "35.2" gives "35.2 %" in either.
    std::string text(Language language) const { return Fill(Pattern(id, language), arguments); }
};

}  // namespace words
