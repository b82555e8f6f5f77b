<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>app::AboutBox</name>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Références:
Géométrie : Thalès, Pythagore
Aérodynamique : Model Aircraft
Aerodynamics, de Martin Simons</source>
        <translation>References:
Geometry: Thales, Pythagoras
Aerodynamics: Model Aircraft
Aerodynamics, by Martin Simons</translation>
    </message>
    <message>
        <source>L&apos;équipe Tarvik, décembre 2026</source>
        <translation>The Tarvik team, December 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>app::AirfoilImportDialog</name>
    <message>
        <source>Importer un profil</source>
        <translation>Import an airfoil</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Alpha 0 [°] :</source>
        <translation>Alpha 0 [°]:</translation>
    </message>
    <message>
        <source>cMo :</source>
        <translation>Cm0:</translation>
    </message>
    <message>
        <source>cZ max :</source>
        <translation>CL max:</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>app::Artwork</name>
    <message>
        <source>Une demi-aile (ou un demi-stab), vue de dessus</source>
        <translation>Half a wing (or half a tailplane), seen from above</translation>
    </message>
    <message>
        <source>ligne du B.A. à l&apos;emplanture</source>
        <translation>line of the root leading edge</translation>
    </message>
    <message>
        <source>Long. 1</source>
        <translation>Span 1</translation>
    </message>
    <message>
        <source>Long. 2</source>
        <translation>Span 2</translation>
    </message>
    <message>
        <source>Corde E</source>
        <translation>Root ch.</translation>
    </message>
    <message>
        <source>Corde S 1 = Corde E 2</source>
        <translation>Tip ch. 1 = Root ch. 2</translation>
    </message>
    <message>
        <source>Flèche 3</source>
        <translation>Sweep 3</translation>
    </message>
    <message>
        <source>Flèche 2</source>
        <translation>Sweep 2</translation>
    </message>
    <message>
        <source>Toutes les mesures en mm, nombres entiers.
5 panneaux au plus, numérotés de l&apos;emplanture (à gauche) vers le bout.
Long. : longueur du panneau le long de l&apos;envergure.
Corde E / Corde S : corde à l&apos;entrée / à la sortie du panneau ; la Corde S d&apos;un panneau est la Corde E du suivant.
Flèche : recul du B.A. en bout de panneau, toujours mesuré depuis la ligne du B.A. à l&apos;emplanture.
Distance BA-BA : du B.A. de l&apos;aile au B.A. du stab, à l&apos;emplanture.</source>
        <translation>Every measurement in mm, whole numbers.
At most 5 panels, numbered from the root (left) to the tip.
Span: length of the panel along the span.
Root ch. / Tip ch.: chord at the inner / outer end of the panel; a panel&apos;s tip chord is the next one&apos;s root chord.
Sweep: how far back the leading edge lies at the panel&apos;s outer end, always measured from the line of the root leading edge.
LE-LE distance: from the wing&apos;s leading edge to the tailplane&apos;s, at the root.</translation>
    </message>
    <message>
        <source>Distance BA-BA</source>
        <translation>LE-LE distance</translation>
    </message>
    <message>
        <source>aile</source>
        <translation>wing</translation>
    </message>
    <message>
        <source>stab</source>
        <translation>tail</translation>
    </message>
</context>
<context>
    <name>app::BallastDialog</name>
    <message>
        <source>Lest</source>
        <translation>Ballast</translation>
    </message>
    <message>
        <source>Le C.G. trouvé en posant le planeur sur deux doigts, en mm derrière le B.A. à l&apos;emplanture</source>
        <translation>The CG found by balancing the glider on two fingers, in mm behind the leading edge at the root</translation>
    </message>
    <message>
        <source>Où le lest sera fixé, en mm derrière le B.A. à l&apos;emplanture ; négatif devant (le nez)</source>
        <translation>Where the ballast will go, in mm behind the leading edge at the root; negative in front (the nose)</translation>
    </message>
    <message>
        <source>C.G. mesuré [mm] :</source>
        <translation>Measured CG [mm]:</translation>
    </message>
    <message>
        <source>Position du lest [mm] :</source>
        <translation>Ballast position [mm]:</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>app::FlyingWingWindow</name>
    <message>
        <source>Aile volante</source>
        <translation>Flying wing</translation>
    </message>
    <message>
        <source>Fraction de la corde moyenne aérodynamique, de 0.02 à 0.10 d&apos;habitude</source>
        <translation>A fraction of the mean aerodynamic chord, usually 0.02 to 0.10</translation>
    </message>
    <message>
        <source>Le Cz de vol étudié ; suit le curseur de Cz tant qu&apos;il n&apos;est pas tapé ici</source>
        <translation>The flight CL studied; follows the lift slider until one is typed here</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>longueur</source>
        <translation>span</translation>
    </message>
    <message>
        <source>Longueur du panneau selon l&apos;envergure, en mm entiers</source>
        <translation>The panel&apos;s length along the span, in whole mm</translation>
    </message>
    <message>
        <source>corde à l&apos;emplanture</source>
        <translation>root chord</translation>
    </message>
    <message>
        <source>Corde à l&apos;emplanture du panneau, en mm entiers</source>
        <translation>The panel&apos;s root chord, in whole mm</translation>
    </message>
    <message>
        <source>corde au saumon</source>
        <translation>tip chord</translation>
    </message>
    <message>
        <source>Corde au saumon du panneau, en mm entiers</source>
        <translation>The panel&apos;s tip chord, in whole mm</translation>
    </message>
    <message>
        <source>flèche</source>
        <translation>sweep</translation>
    </message>
    <message>
        <source>Recul du bord d&apos;attaque au saumon par rapport à l&apos;emplanture, en mm entiers</source>
        <translation>How far back the leading edge lies at the tip from the root&apos;s, in whole mm</translation>
    </message>
    <message>
        <source>%1, panneau %2, %3</source>
        <translation>%1, panel %2, %3</translation>
    </message>
    <message>
        <source>Voilure</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>Stabilisateur</source>
        <translation>Tailplane</translation>
    </message>
    <message>
        <source>Panneaux de la voilure</source>
        <translation>Wing panels</translation>
    </message>
    <message>
        <source>Une ligne par panneau, de l&apos;emplanture vers le saumon</source>
        <translation>One row a panel, from the root to the tip</translation>
    </message>
    <message>
        <source>Panneaux du stabilisateur</source>
        <translation>Tailplane panels</translation>
    </message>
    <message>
        <source>OK voilure</source>
        <translation>OK wing</translation>
    </message>
    <message>
        <source>Valide les panneaux de la voilure et recalcule</source>
        <translation>Confirms the wing panels and computes again</translation>
    </message>
    <message>
        <source>OK stabilisateur</source>
        <translation>OK tailplane</translation>
    </message>
    <message>
        <source>Valide les panneaux du stabilisateur et recalcule</source>
        <translation>Confirms the tailplane panels and computes again</translation>
    </message>
    <message>
        <source>Stab T</source>
        <translation>T-tail</translation>
    </message>
    <message>
        <source>Type de stabilisateur : en T</source>
        <translation>Tail type: T-tail</translation>
    </message>
    <message>
        <source>Stab Croix</source>
        <translation>Cross tail</translation>
    </message>
    <message>
        <source>Type de stabilisateur : en croix</source>
        <translation>Tail type: cross tail</translation>
    </message>
    <message>
        <source>Stab V</source>
        <translation>V-tail</translation>
    </message>
    <message>
        <source>Type de stabilisateur : en V</source>
        <translation>Tail type: V-tail</translation>
    </message>
    <message>
        <source>Angle du V, en degrés</source>
        <translation>V angle, in degrees</translation>
    </message>
    <message>
        <source>Distance BA-BA, en mm</source>
        <translation>LE-LE distance, in mm</translation>
    </message>
    <message>
        <source>Nom du planeur</source>
        <translation>Glider name</translation>
    </message>
    <message>
        <source>Le nom enregistré avec le modèle</source>
        <translation>The name saved with the model</translation>
    </message>
    <message>
        <source>Masse, en grammes</source>
        <translation>Mass, in grams</translation>
    </message>
    <message>
        <source>Masse du planeur en ordre de vol</source>
        <translation>The glider&apos;s flying mass</translation>
    </message>
    <message>
        <source>Position du CG</source>
        <translation>CG position</translation>
    </message>
    <message>
        <source>Marge statique : vers le haut hyperstable, vers le bas indifférent</source>
        <translation>Static margin: up very stable, down neutral</translation>
    </message>
    <message>
        <source>Trim profondeur, cZ profil</source>
        <translation>Elevator trim, airfoil CL</translation>
    </message>
    <message>
        <source>Vé longitudinal</source>
        <translation>Decalage</translation>
    </message>
    <message>
        <source>Vitesse vraie</source>
        <translation>True airspeed</translation>
    </message>
    <message>
        <source>Finesse</source>
        <translation>Glide ratio</translation>
    </message>
    <message>
        <source>Jauge de finesse</source>
        <translation>Glide ratio gauge</translation>
    </message>
    <message>
        <source>1er Vol</source>
        <translation>1st Flight</translation>
    </message>
    <message>
        <source>Profil courant</source>
        <translation>Current airfoil</translation>
    </message>
    <message>
        <source>Nom, alpha 0, cMo et cZ max du profil utilisé</source>
        <translation>Name, alpha 0, Cm0 and CL max of the airfoil used</translation>
    </message>
    <message>
        <source>Profil de la voilure</source>
        <translation>Wing airfoil</translation>
    </message>
    <message>
        <source>Plan de la voilure et du stabilisateur</source>
        <translation>Plan of the wing and the tailplane</translation>
    </message>
    <message>
        <source>Vue en plan à l&apos;échelle, avec le CG et le foyer</source>
        <translation>Top view to scale, with the CG and the neutral point</translation>
    </message>
    <message>
        <source>Légende du CG</source>
        <translation>CG legend</translation>
    </message>
    <message>
        <source>Position du centre de gravité</source>
        <translation>Position of the centre of gravity</translation>
    </message>
    <message>
        <source>Légende du foyer</source>
        <translation>Neutral point legend</translation>
    </message>
    <message>
        <source>Position du foyer</source>
        <translation>Position of the neutral point</translation>
    </message>
    <message>
        <source>Détails du calcul</source>
        <translation>Computation details</translation>
    </message>
    <message>
        <source>Le compte rendu du dernier calcul</source>
        <translation>The report of the last computation</translation>
    </message>
    <message>
        <source>Gabarit PDF (*.pdf)</source>
        <translation>PDF template (*.pdf)</translation>
    </message>
    <message>
        <source>Planeur:</source>
        <translation>Glider:</translation>
    </message>
    <message>
        <source>Masse [g] :</source>
        <translation>Mass [g]:</translation>
    </message>
    <message>
        <source>VOILURE  [Toutes mesures entières en mm]</source>
        <translation>WING  [All measurements in whole mm]</translation>
    </message>
    <message>
        <source>OK pour valider un panneau</source>
        <translation>OK to confirm a panel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STABILISATEUR</source>
        <translation>TAILPLANE</translation>
    </message>
    <message>
        <source>Distance BA-BA</source>
        <translation>LE-LE distance</translation>
    </message>
    <message>
        <source>Entrer la distance Bord Attaque aile ---&gt;B.A. stab, Le programme calcule le levier de stab conventionnel</source>
        <translation>Enter the distance from the wing&apos;s leading edge ---&gt;tailplane&apos;s L.E.; the program works out the usual tail lever</translation>
    </message>
    <message>
        <source>Stab V :[°]</source>
        <translation>V-tail:[°]</translation>
    </message>
    <message>
        <source>Permet le déplacement du C.G </source>
        <translation>Moves the CG</translation>
    </message>
    <message>
        <source>Equilibre: Hyperstable</source>
        <translation>Balance: very stable</translation>
    </message>
    <message>
        <source>Indifférent</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Indique la valeur correspondante du Vé longitudinal</source>
        <translation>Shows the decalage (longitudinal dihedral) that goes with it</translation>
    </message>
    <message>
        <source>TAS: True Air Speed: Vitesse par rapport à l&apos;air</source>
        <translation>TAS: true airspeed, the speed through the air</translation>
    </message>
    <message>
        <source>Indication de la finesse de la voilure</source>
        <translation>The wing&apos;s glide ratio</translation>
    </message>
    <message>
        <source>Trim profondeur</source>
        <translation>Elevator trim</translation>
    </message>
    <message>
        <source>cZ profil:</source>
        <translation>Airfoil CL:</translation>
    </message>
    <message>
        <source>cZmax&gt; </source>
        <translation>CLmax&gt; </translation>
    </message>
    <message>
        <source>Agit sur l&apos;angle Vé comme le trim</source>
        <translation>Acts on the decalage as the elevator trim does</translation>
    </message>
    <message>
        <source>Possible dés qu&apos;un panneau d&apos;aile est défini</source>
        <translation>Available once a wing panel is defined</translation>
    </message>
    <message>
        <source>Régle les curseurs pour un premier vol en sécurité (Ctrl+1)</source>
        <translation>Sets the sliders for a safe first flight (Ctrl+1)</translation>
    </message>
    <message>
        <source>OK pour valider un panneau (Ctrl+Entrée)</source>
        <translation>OK to confirm a panel (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Angle hors limites : l&apos;angle intérieur du V va de 0 à 180° (180° : stab plat)</source>
        <translation>Angle out of range: the angle inside the V lies from 0 to 180° (180°: flat tailplane)</translation>
    </message>
    <message>
        <source>Stab horizontal ==&gt; 180°, Stab en V: angle intérieur du V</source>
        <translation>Flat tailplane ==&gt; 180°, V-tail: the angle inside the V</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>A&amp;fficher</source>
        <translation>&amp;View a file</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Détails</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Afficher</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>&amp;Cacher</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>&amp;Outils</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Polaire des vitesses</source>
        <translation>Speed &amp;polar</translation>
    </message>
    <message>
        <source>&amp;Gabarit 1:1...</source>
        <translation>1:1 &amp;template...</translation>
    </message>
    <message>
        <source>&amp;Lest...</source>
        <translation>&amp;Ballast...</translation>
    </message>
    <message>
        <source>&amp;Importer un profil…</source>
        <translation>&amp;Import an airfoil…</translation>
    </message>
    <message>
        <source>&amp;Aile volante…</source>
        <translation>&amp;Flying wing…</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;A Propos</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>La&amp;ngue / Language</source>
        <translation>La&amp;ngue / Language</translation>
    </message>
    <message>
        <source>Comme le &amp;système</source>
        <translation>As the &amp;system</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Airfoil</translation>
    </message>
    <message>
        <source>Alpha 0</source>
        <translation>Alpha 0</translation>
    </message>
    <message>
        <source>cMo</source>
        <translation>Cm0</translation>
    </message>
    <message>
        <source>cZ max</source>
        <translation>CL max</translation>
    </message>
</context>
<context>
    <name>app::PolarView</name>
    <message>
        <source>bibliothèque introuvable (%1)</source>
        <translation>library not found (%1)</translation>
    </message>
    <message>
        <source>La polaire des vitesses ne peut s&apos;ouvrir : %1</source>
        <translation>The speed polar cannot open: %1</translation>
    </message>
</context>
<context>
    <name>app::PolarWindow</name>
    <message>
        <source>%1 : finesse %2 à %3 km/h, chute %4 m/s, Vé %5 °</source>
        <translation>%1: glide ratio %2 at %3 km/h, sink %4 m/s, decalage %5 °</translation>
    </message>
    <message>
        <source>Curseur</source>
        <translation>Slider</translation>
    </message>
    <message>
        <source>Finesse max</source>
        <translation>Best glide</translation>
    </message>
    <message>
        <source>Chute mini</source>
        <translation>Minimum sink</translation>
    </message>
    <message numerus="yes">
        <source>%n position(s) du curseur laissée(s) de côté : %1</source>
        <translation>
            <numerusform>%n slider position left out: %1</numerusform>
            <numerusform>%n slider positions left out: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Polaire des vitesses</source>
        <translation>Speed polar</translation>
    </message>
    <message>
        <source>Taux de chute selon la vitesse</source>
        <translation>Sink rate against speed</translation>
    </message>
    <message>
        <source>Chute [m/s]</source>
        <translation>Sink [m/s]</translation>
    </message>
    <message>
        <source>Taux de chute [m/s]</source>
        <translation>Sink rate [m/s]</translation>
    </message>
    <message>
        <source>Vitesse [km/h]</source>
        <translation>Speed [km/h]</translation>
    </message>
    <message>
        <source>Vé longitudinal selon la vitesse</source>
        <translation>Decalage against speed</translation>
    </message>
    <message>
        <source>Vé longitudinal [°]</source>
        <translation>Decalage [°]</translation>
    </message>
</context>
<context>
    <name>app::StartArguments</name>
    <message>
        <source>Où placer le centre de gravité d&apos;un planeur radiocommandé, et comment il vole.</source>
        <translation>Where the centre of gravity of a radio-controlled glider must lie, and how it then flies.</translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>Affiche le nom et la version du programme.</source>
        <translation>Displays the program&apos;s name and version.</translation>
    </message>
    <message>
        <source>FICHIER.ail</source>
        <translation>FILE.ail</translation>
    </message>
    <message>
        <source>Le modèle à ouvrir au démarrage, comme le fait Fichier › Ouvrir.</source>
        <translation>The model to open at start, as File › Open does.</translation>
    </message>
    <message>
        <source>[FICHIER.ail]</source>
        <translation>[FILE.ail]</translation>
    </message>
    <message>
        <source>%1 : %2
Voir « %1 --help ».
</source>
        <translation>%1: %2
See “%1 --help”.
</translation>
    </message>
    <message>
        <source>un seul modèle à la fois</source>
        <translation>one model at a time</translation>
    </message>
</context>
<context>
    <name>app::msg</name>
    <message>
        <source>Coordonnées de profil (*.dat)</source>
        <translation>Airfoil coordinates (*.dat)</translation>
    </message>
    <message>
        <source>cZ max : à lire sur la polaire du profil, au nombre de Reynolds du modèle (indiqué dans le rapport)</source>
        <translation>CL max: read it on the airfoil&apos;s polar, at the model&apos;s Reynolds number (given in the report)</translation>
    </message>
    <message>
        <source>Enregistrer les modifications de « %1 » ?</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>Sans titre</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Ne pas enregistrer</source>
        <translation>Do&amp;n&apos;t save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Modèles &amp;récents</source>
        <translation>&amp;Recent models</translation>
    </message>
    <message>
        <source>&amp;Effacer la liste</source>
        <translation>&amp;Clear the list</translation>
    </message>
    <message>
        <source>Le modèle « %1 » n&apos;existe plus : il est retiré de la liste des modèles récents</source>
        <translation>The model “%1” no longer exists: it is taken off the list of recent models</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est ni un modèle (.ail) ni un profil (.dat) : rien n&apos;a changé</source>
        <translation>“%1” is neither a model (.ail) nor an airfoil (.dat): nothing has changed</translation>
    </message>
    <message>
        <source>Un seul fichier à la fois, un modèle (.ail) ou un profil (.dat) : rien n&apos;a changé</source>
        <translation>One file at a time, a model (.ail) or an airfoil (.dat): nothing has changed</translation>
    </message>
</context>
</TS>
