// The page's own texts in French and English, and the program's messages and field texts put into
// English. The French texts are the program's, byte for byte; the rules behind them stay in C++.

export const texts = {
    fr: {
        new: 'Nouveau', open: 'Ouvrir', save: 'Enregistrer', share: 'Copier le lien',
        models: 'Modèles…', examples: 'Exemples', myModels: 'Dans ce navigateur',
        name: 'Nom du planeur', airfoil: 'Profil', mass: 'Masse [g]', massOz: 'Masse [oz]',
        distance: 'Distance BA-BA [mm]', distanceIn: 'Distance BA-BA [in]',
        tail: 'Stabilisateur', tailT: 'en T', tailCross: 'en croix', tailV: 'en V', vAngle: 'Angle du V [°]',
        wing: 'VOILURE', stab: 'STABILISATEUR', ok: 'OK',
        columns: ['Envergure', 'Corde emp.', 'Corde saum.', 'Flèche'],
        cgSlider: 'Centrage (marge statique)', liftSlider: 'Cz du profil',
        report: 'Détails', polar: 'Polaire des vitesses', ballast: 'Lest',
        measured: 'C.G. mesuré [mm derrière le B.A.]', measuredIn: 'C.G. mesuré [in derrière le B.A.]',
        place: 'Position du lest [mm derrière le B.A.]', placeIn: 'Position du lest [in derrière le B.A.]',
        ballastIs: (g, total) => `Lest : ${g} — masse totale : ${total}`,
        flyingWing: 'Aile volante', margin: 'Marge statique σ', designCl: 'Cz de calcul',
        rootAirfoil: "Profil d'emplanture", tipAirfoil: 'Profil de saumon',
        wingRows: ['Envergure', 'Surface', 'Allongement', 'Effilement', 'Flèche au quart de corde',
                   'Corde moyenne aérodynamique', 'Foyer', 'C.G.', 'K1 / K2', 'Vrillage aérodynamique',
                   'Vrillage géométrique'],
        behindLe: 'derrière le B.A.', washoutDown: '(B.A. du saumon vers le bas)',
        import: 'Importer un profil…', chooseDat: 'Choisir un fichier .dat', airfoilName: 'Nom', add: 'Ajouter',
        importFacts: (f, t, c) => `${f} — épaisseur ${t} %, cambrure ${c} %`,
        polarSpeed: 'Vitesse [km/h]', polarSink: 'Chute [m/s]', polarDihedral: 'Vé [°]',
        polarBest: 'finesse max', polarMinSink: 'chute mini',
        polarSkipped: (n) => `${n} positions du curseur sans résultat`,
        linkCopied: 'Lien copié', badLink: 'Ce lien ne contient pas de modèle lisible', saved: 'Modèle gardé dans ce navigateur',
        footer: 'Tarvik — logiciel libre (GPL-3.0-or-later). Fonctionne hors ligne après la première visite.',
        units: 'mm · g', unitsOther: 'in · oz', language: 'English',
    },
    en: {
        new: 'New', open: 'Open', save: 'Save', share: 'Copy the link',
        models: 'Models…', examples: 'Examples', myModels: 'In this browser',
        name: 'Glider name', airfoil: 'Airfoil', mass: 'Mass [g]', massOz: 'Mass [oz]',
        distance: 'LE to LE distance [mm]', distanceIn: 'LE to LE distance [in]',
        tail: 'Tailplane', tailT: 'T-tail', tailCross: 'cross', tailV: 'V-tail', vAngle: 'V angle [°]',
        wing: 'WING', stab: 'TAILPLANE', ok: 'OK',
        columns: ['Span', 'Root chord', 'Tip chord', 'Sweep'],
        cgSlider: 'CG (static margin)', liftSlider: 'Airfoil lift coefficient',
        report: 'Details', polar: 'Speed polar', ballast: 'Ballast',
        measured: 'Measured CG [mm behind the LE]', measuredIn: 'Measured CG [in behind the LE]',
        place: 'Ballast position [mm behind the LE]', placeIn: 'Ballast position [in behind the LE]',
        ballastIs: (g, total) => `Ballast: ${g} — total mass: ${total}`,
        flyingWing: 'Flying wing', margin: 'Static margin σ', designCl: 'Design lift coefficient',
        rootAirfoil: 'Root airfoil', tipAirfoil: 'Tip airfoil',
        wingRows: ['Span', 'Area', 'Aspect ratio', 'Taper', 'Quarter-chord sweep', 'Mean aerodynamic chord',
                   'Neutral point', 'CG', 'K1 / K2', 'Aerodynamic twist', 'Geometric washout'],
        behindLe: 'behind the LE', washoutDown: '(tip leading edge down)',
        import: 'Import an airfoil…', chooseDat: 'Choose a .dat file', airfoilName: 'Name', add: 'Add',
        importFacts: (f, t, c) => `${f} — thickness ${t} %, camber ${c} %`,
        polarSpeed: 'Speed [km/h]', polarSink: 'Sink [m/s]', polarDihedral: 'Dihedral [°]',
        polarBest: 'best glide', polarMinSink: 'min sink',
        polarSkipped: (n) => `${n} slider positions without a result`,
        linkCopied: 'Link copied', badLink: 'This link holds no readable model', saved: 'Model kept in this browser',
        footer: 'Tarvik — free software (GPL-3.0-or-later). Works offline after the first visit.',
        units: 'mm · g', unitsOther: 'in · oz', language: 'Français',
    },
};

// The program's French messages as patterns ("%s" any text) and their English forms ($1, $2...).
const messages = [
    ['Entrée incorrecte', 'Incorrect entry'],
    ["'%s' n'est pas une valeur en virgule flottante correcte", "'$1' is not a valid floating-point value"],
    ['Division par zéro en virgule flottante', 'Floating-point division by zero'],
    ['Débordement en virgule flottante', 'Floating-point overflow'],
    ['Opération en virgule flottante incorrecte', 'Invalid floating-point operation'],
    ['Propriété barre de défilement hors limites', 'Scroll bar property out of range'],
    ['Le fichier « %s » se termine avant sa ligne « Stab » : le modèle est incomplet',
     'The file “$1” ends before its “Stab” line: the model is incomplete'],
    ["Le fichier « %s » se termine avant la ligne de l'angle du stab : le modèle est incomplet",
     'The file “$1” ends before the tail angle line: the model is incomplete'],
    ['Le fichier « %s » se termine avant la ligne de la distance BA-BA : le modèle est incomplet',
     'The file “$1” ends before the LE to LE distance line: the model is incomplete'],
    ['Le texte « %s » ne peut pas être enregistré : il tient sur plusieurs lignes',
     'The text “$1” cannot be saved: it spans several lines'],
    ['La case « %s » ne peut pas être enregistrée : elle contient le séparateur « ; »',
     'The cell “$1” cannot be saved: it holds the separator “;”'],
    ['Le caractère « %s » ne peut pas être enregistré : il n\'existe pas dans le jeu de caractères Windows-1252',
     'The character “$1” cannot be saved: it does not exist in the Windows-1252 character set'],
    ['La polaire part du modèle calculé : validez d\'abord une aile (bouton OK)',
     'The polar starts from the computed model: first validate a wing (OK button)'],
    ['Aucun C.G. visé pour l\'instant : validez d\'abord une aile (bouton OK)',
     'No target CG yet: first validate a wing (OK button)'],
    ['Entrez le C.G. mesuré sur le planeur, en mm derrière le B.A.',
     'Enter the CG measured on the glider, in mm behind the LE'],
    ['Entrez la position du lest, en mm derrière le B.A. (négative devant, dans le nez par exemple)',
     'Enter the ballast position, in mm behind the LE (negative in front, in the nose say)'],
    ['La masse du planeur (Masse [g]) doit être un nombre plus grand que 0',
     'The glider\'s mass (Masse [g]) must be a number greater than 0'],
    ['Un lest placé au C.G. visé ne le déplace pas : choisissez une autre position',
     'Ballast placed at the target CG does not move it: choose another position'],
    ['Aucun lest ne peut amener le C.G. là : placez le lest de l\'autre côté du C.G. visé',
     'No ballast can bring the CG there: place it on the other side of the target CG'],
    ['Aile volante : il faut au moins un panneau d\'aile (validez l\'aile avec OK)',
     'Flying wing: at least one wing panel is needed (validate the wing with OK)'],
    ['Aile volante : la forme de l\'aile ne se calcule pas (cordes ou envergures impossibles)',
     'Flying wing: the wing\'s shape cannot be computed (impossible chords or spans)'],
    ['Aile volante : la marge statique n\'est pas un nombre (fraction de la corde moyenne, 0.05 par exemple)',
     'Flying wing: the static margin is not a number (a fraction of the mean chord, 0.05 say)'],
    ['Aile volante : le Cz de calcul n\'est pas un nombre (0.3 par exemple)',
     'Flying wing: the design lift coefficient is not a number (0.3 say)'],
    ['Aile volante : le profil \'%s\' n\'a pas d\'alpha0, de Cm0 ou de Cz max qui soit un nombre',
     'Flying wing: the airfoil \'$1\' has no alpha0, Cm0 or Cz max that is a number'],
    ['Aile volante : la marge statique doit être comprise entre 0 et 0.3 (fraction de la corde moyenne)',
     'Flying wing: the static margin must lie between 0 and 0.3 (a fraction of the mean chord)'],
    ['Aile volante : le Cz de calcul doit être compris entre 0 et le Cz max du profil d\'emplanture',
     'Flying wing: the design lift coefficient must lie between 0 and the root airfoil\'s Cz max'],
    ['Aile volante : flèche au quart de corde inférieure à 5° %s',
     'Flying wing: quarter-chord sweep under 5°; the formula does not hold for a straight wing, which needs a self-stable airfoil'],
    ['Le profil doit avoir un nom', 'The airfoil must have a name'],
    ['Le profil « %s » est déjà dans le catalogue : choisissez un autre nom',
     'The airfoil “$1” is already in the catalogue: choose another name'],
    ['Le nom « %s » contient « ; », qui sépare les champs du catalogue : choisissez un autre nom',
     'The name “$1” holds “;”, which separates the catalogue\'s fields: choose another name'],
    ['%s : une valeur est attendue', '$1: a value is expected'],
    ['%s : « %s » n\'est pas un nombre', '$1: “$2” is not a number'],
    ['Le fichier fait plus de 1 Mo : ce n\'est pas un fichier de coordonnées de profil',
     'The file is larger than 1 MB: it is no airfoil coordinate file'],
    ['Ligne 1 : le fichier est vide ; attendu : le nom du profil', 'Line 1: the file is empty; expected: the airfoil\'s name'],
    ['Ligne %s : %s', 'Line $1: $2'],
];

const escape = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const patterns = messages.map(([fr, en]) => [new RegExp('^' + fr.split('%s').map(escape).join('(.*?)') + '$', 's'), en]);

export function translateMessage(text, language) {
    if (language === 'fr' || !text) return text;
    for (const [pattern, en] of patterns) if (pattern.test(text)) return text.replace(pattern, en);
    return text;
}

// The result fields' French words, and the English ones shown in their place.
const fieldWords = [
    ['Vé longitudinal:', 'Longitudinal dihedral:'], ['Vitesse [TAS]:', 'Airspeed [TAS]:'],
    ['Finesse voilure:', 'Wing glide ratio:'], ['Angle Vé', 'Dihedral angle'], ['Vitesse vraie', 'True airspeed'],
    ['Finesse', 'Glide ratio'],
];

export function translateField(text, language) {
    if (language === 'fr') return text;
    for (const [fr, en] of fieldWords) if (text.startsWith(fr)) return en + text.slice(fr.length);
    return text;
}
