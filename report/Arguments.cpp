// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Arguments.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "profile/Reglages_tir.h"

namespace orvaline {

// The forms of the command line; printed at the top of the help and after a wrong argument.
const char* const USAGE =
    "Usage : orvaline [FICHIER.log]\n"
    "        orvaline --report FICHIER.log... [--format json|csv|csv-resume] [--output SORTIE] [RÉGLAGES]\n"
    "        orvaline --print-pdf SORTIE.pdf FICHIER.log... [RÉGLAGES]\n"
    "        orvaline --dxf SORTIE.dxf FICHIER.log [RÉGLAGES]\n"
    "        orvaline --version | --help\n";

// The blank first line sets this text apart from USAGE, which is printed above it. The option
// names and format names written here are matched nowhere against the parsers below: an option
// added to OPTIONS_REGLAGES or analyser_rapport has to be described here by hand.
const char* const AIDE =
    "\n"
    "Sans option, ouvre la fenêtre sur FICHIER.log, ou demande d'abord un fichier de profils\n"
    "(un nom qui commence par « - » se donne après « -- »). La fenêtre demande un affichage\n"
    "(DISPLAY ou WAYLAND_DISPLAY) ; --report, --print-pdf, --dxf, --version et --help n'en ont\n"
    "pas besoin.\n"
    "\n"
    "  --report FICHIER.log...\n"
    "                        calcule les chiffres de tous les profils de chaque fichier sans ouvrir\n"
    "                        de fenêtre (les fichiers ne sont jamais modifiés)\n"
    "  --format json|csv|csv-resume\n"
    "                        json (par défaut) : un objet avec tous les profils, leurs points et leur\n"
    "                        résumé (\"resume\") ; csv : une ligne par point ; csv-resume : une ligne\n"
    "                        par profil, le nom du fichier en première colonne. Avec plusieurs\n"
    "                        fichiers : un tableau JSON d'un objet par fichier, et en csv le nom du\n"
    "                        fichier en première colonne. Un fichier refusé est nommé avec sa raison\n"
    "                        sur la sortie d'erreur, les autres sont rapportés (code de sortie 2)\n"
    "  --output SORTIE       écrit le rapport dans SORTIE au lieu de la sortie standard ; SORTIE est\n"
    "                        un fichier ordinaire, remplacé d'un coup (ni dossier, ni tube, ni\n"
    "                        périphérique : pour ceux-là, rediriger la sortie standard)\n"
    "  --print-pdf SORTIE.pdf FICHIER.log...\n"
    "                        écrit dans SORTIE.pdf les pages de « Imprimer tous les profils » (le\n"
    "                        résumé, puis la vue de chaque profil et toutes ses banquettes) sans\n"
    "                        ouvrir de fenêtre, fichier après fichier ; les fichiers de profils ne\n"
    "                        sont jamais modifiés, SORTIE.pdf est un fichier ordinaire remplacé d'un\n"
    "                        coup\n"
    "  --dxf SORTIE.dxf FICHIER.log\n"
    "                        écrit le dessin de FICHIER.log en DXF (en mètres) : un bloc PROFIL_k\n"
    "                        par profil dans ses coordonnées (X = HD, Y = HT) avec le front, le\n"
    "                        trou, son chargement, les banquettes, les points hors tolérance, les\n"
    "                        textes et le trou proposé sur leurs calques, chaque bloc inséré côte à\n"
    "                        côte à 10 m d'écart ; le fichier de profils n'est jamais modifié,\n"
    "                        SORTIE.dxf est un fichier ordinaire remplacé d'un coup\n"
    "\n"
    "Réglages du tir (RÉGLAGES), pour --report, --print-pdf et --dxf ; chacun remplace celui du fichier\n"
    "Reglages_tir.cfg, à côté de Config.cfg, qui n'est que lu (jamais créé ni modifié ici) :\n"
    "  --densite X           densité de l'explosif en g/cm³ (X > 0 ; 1.2 sans fichier)\n"
    "  --constante-k X       constante de projection K du site (X > 0 ; 20)\n"
    "  --facteur-securite X  facteur de sécurité des portées (X > 0 ; 2)\n"
    "  --limite X            portée limite du site en m (X > 0 ; 300)\n"
    "  --marge-bouchon X     marge d'un bouchon au-delà d'un passage mince en m (X >= 0 ; 0.5)\n"
    "                        X est un nombre écrit avec un point. Une valeur refusée, ou un fichier\n"
    "                        de réglages refusé pour un réglage qu'aucune option ne remplace, est\n"
    "                        nommée sur la sortie d'erreur, rien n'est écrit (code de sortie 2).\n"
    "\n"
    "  --version             affiche la version\n"
    "  -h, --help            affiche cette aide\n"
    "\n"
    "Nombres du rapport : arrondis à 4 décimales, zéros finals omis (une banquette de 2,30 m\n"
    "s'écrit 2.3) : 0,1 mm pour les longueurs, positions et banquettes, 0,0001 m² pour les\n"
    "surfaces. Ils ne relisent donc plus exactement les flottants calculés. Les égalités sont\n"
    "décidées sur les décimales du fichier à 1e-6 m près : une banquette sur une borne de\n"
    "tolérance est dans la tolérance (hors_tolerance à false) et un point au fond du trou n'est\n"
    "pas au-dessus.\n"
    "\n"
    "Chargement (json) : les réglages du tir employés (\"reglages_tir\") et, pour chaque profil\n"
    "avec valeurs de forage, \"chargement\" (null sans) : charge_lineaire (kg/m), colonne_debut\n"
    "et colonne_fin (m le long du trou depuis la tête), longueur_colonne, masse (kg, sans\n"
    "bouchons), masse_bouchons (kg, avec les bouchons), longueur_bouchons, bouchons [{debut, fin}],\n"
    "banquette_limite, portee_cratere (null sans bourrage),\n"
    "portee_ejection, portee (m, avec les bouchons) et sa cause (eclatement_front, cratere,\n"
    "ejection, aucune), portee_sans_bouchons et cause_sans_bouchons, dans_limite. Une portée\n"
    "illimitée (le trou sort de la roche) s'écrit null avec portee_illimitee (ou\n"
    "portee_sans_bouchons_illimitee) à true. Le résumé y ajoute par profil masse_bouchons,\n"
    "nb_bouchons, portee, portee_illimitee et dans_limite, et au total masse_explosif et\n"
    "profil_plus_grande_portee ; csv-resume les ajoute en dernières colonnes.\n"
    "\n"
    "Une ligne BOURRAGE manquante est complétée en mémoire avec la hauteur de bourrage par défaut\n"
    "de Config.cfg, à côté du programme ou dans ~/.config/orvaline (0.5 sans ce fichier).\n"
    "\n"
    "Langue : celle du système (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), en français, anglais ou\n"
    "allemand ; le français pour toute autre langue. La fenêtre la parle, et --report et\n"
    "--print-pdf donnent dans cette langue la raison d'un fichier refusé ; les autres messages\n"
    "de la ligne de commande et les fichiers écrits restent en français.\n"
    "Code de sortie : 0 en cas de succès, 2 en cas d'erreur.\n";

namespace {

// The options of the blast's settings and the settings file's keys they stand for.
constexpr std::array<std::pair<const char*, const char*>, 5> OPTIONS_REGLAGES = {{
    {"--densite", CLE_DENSITE},
    {"--constante-k", CLE_CONSTANTE_K},
    {"--facteur-securite", CLE_FACTEUR_SECURITE},
    {"--limite", CLE_LIMITE},
    {"--marge-bouchon", CLE_MARGE_BOUCHON},
}};

// Serves both as a lookup and as the test "is this a setting's option": nullptr means it is not.
// The whole argument must match, so "--densite=1.2" is not recognised; the value is a separate
// argument.
const char* cle_option(std::string_view option) {
    for (const auto& [o, cle] : OPTIONS_REGLAGES)
        if (option == o) return cle;
    return nullptr;
}

// One setting's option and its value (argv[i + 1]): checked and kept in o, or the refusal that
// names the option and the setting; i is moved past the value.
std::string lire_reglage(int argc, char** argv, int& i, Commande& o) {
    const std::string option = argv[i];
    // The callers have already tested cle_option(argv[i]): building a std::string from its nullptr
    // would be undefined behaviour.
    const std::string cle = cle_option(option);
    if (i + 1 >= argc) return "l'option " + option + " attend une valeur";
    // The value is taken as typed even when it starts with "-", so "--limite -5" is judged by
    // poser_reglage below and not reported as an unknown option.
    const std::string texte = argv[++i];
    // The same setting given twice is refused, so neither value silently wins over the other. The
    // reason is returned before the second value is looked at.
    for (const auto& [deja, valeur] : o.reglages)
        if (deja == cle) return "l'option " + option + " est donnée deux fois";
    // A scratch object that serves to check the value and is then dropped; the text itself is what
    // o.reglages keeps, to be put over the settings file's values later.
    Reglages_tir essai;
    // A true result from poser_reglage means that the value was refused.
    if (poser_reglage(essai, cle, texte)) {
        // The plug margin is the one setting that may be 0, so its refusal must give a different
        // bound.
        const bool marge = cle == CLE_MARGE_BOUCHON;
        return "l'option " + option + " (" + cle + ") refuse la valeur « " + texte + " » : " +
               (marge ? "un nombre >= 0 est attendu" : "un nombre > 0 est attendu") + " ; rien n'est écrit";
    }
    o.reglages.emplace_back(cle, texte);
    return {};
}

// One of these before a "--" is enough for analyser_arguments to choose analyser_rapport, wherever
// it stands on the line. An option added here also needs its branch there, or it ends as an
// unknown option.
bool est_option_rapport(std::string_view a) { return a == "--report" || a == "--help" || a == "-h" || a == "--version"; }

// --report FICHIER.log... [--format json|csv|csv-resume] [--output SORTIE], or --help, or --version.
void analyser_rapport(int argc, char** argv, Commande& o) {
    // Set before anything can be refused, so a refused line carries the report's mode; help and
    // version replace it on the last line, once the whole command line has been accepted.
    o.mode = Mode_commande::rapport;
    bool vu_rapport = false, vu_format = false, aide = false, version = false;
    // Keeps the reason, and whether the usage is to follow it. It returns nothing, which lets the
    // loop write "return refuser(...)" and stop at the first wrong argument.
    const auto refuser = [&](std::string texte, bool usage = false) {
        o.erreur = std::move(texte);
        o.usage = usage;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Takes the next argument into cible and moves i past it, or returns the reason when there
        // is none. What follows is not examined: a file whose name starts with "-" is accepted
        // right after --report.
        auto valeur = [&](std::string& cible) -> std::string {
            if (i + 1 >= argc) return "l'option " + std::string(a) + " attend une valeur";
            cible = argv[++i];
            return {};
        };
        std::string e;
        // The reading goes on after --help or --version, so a wrong argument further along still
        // refuses the line: "--help --abc" gives an error, not the help.
        if (a == "-h" || a == "--help") {
            aide = true;
        } else if (a == "--version") {
            version = true;
        } else if (a == "--report") {
            // --report itself is given once; the other files follow as plain arguments, as in
            // "--report a.log b.log".
            if (vu_rapport) return refuser("l'option --report est donnée deux fois");
            vu_rapport = true;
            std::string fichier;
            e = valeur(fichier);
            if (e.empty()) o.fichiers.push_back(fichier);
        } else if (a == "--format") {
            if (vu_format) return refuser("l'option --format est donnée deux fois");
            vu_format = true;
            // Written straight over the default "json", then checked. A bad name therefore stays
            // in o.format, but o.erreur is set and the command is refused.
            e = valeur(o.format);
            if (e.empty() && o.format != "json" && o.format != "csv" && o.format != "csv-resume")
                e = "format inconnu « " + o.format + " » (json, csv ou csv-resume)";
        } else if (a == "--output") {
            // The optional doubles as the "already seen" mark, so an earlier --output with an
            // empty value counts as given too.
            if (o.sortie) return refuser("l'option --output est donnée deux fois");
            std::string s;
            e = valeur(s);
            // Also set when the value is missing, with an empty path; that does no harm because e
            // is then not empty and the loop returns below.
            o.sortie = s;
        } else if (cle_option(a)) {
            e = lire_reglage(argc, argv, i, o);
        } else if (a.starts_with('-')) {
            // This test must come after the known options, as they start with "-" too, and before
            // the plain file names.
            return refuser("option inconnue « " + std::string(a) + " » (--help pour l'aide)", true);
        } else if (vu_rapport) {
            o.fichiers.emplace_back(a);  // one more file of the report
        } else {
            // A plain argument met before --report has no option to belong to: "a.log --report
            // b.log" stops here on a.log.
            return refuser("argument en trop « " + std::string(a) + " » : les fichiers se donnent après --report", true);
        }
        // The shared exit for a missing or refused value. These reasons name the option at fault,
        // so the usage is not asked for.
        if (!e.empty()) return refuser(e);
    }
    // Being in this mode does not prove that --report was read as an option: in "--output
    // --report" it is taken as the output's value, so no file was given and the line is refused
    // here.
    if (!aide && !version && !vu_rapport)
        return refuser("indiquez le fichier avec --report FICHIER.log (--help pour l'aide)");
    // An output given as "" differs from no --output at all, which leaves o.sortie without a value
    // and sends the report to the standard output.
    if (o.sortie && o.sortie->empty()) return refuser("l'option --output attend un chemin");
    // Help wins over version, and both win over a report asked for on the same line.
    o.mode = aide ? Mode_commande::aide : version ? Mode_commande::version : Mode_commande::rapport;
}

// The arguments after the output: profile files and the settings' options with their values ("--"
// before a file named like one of them). False with o.erreur set on a refused option.
bool lire_fichiers_et_reglages(int argc, char** argv, Commande& o) {
    bool fin_options = false;
    // argv[1] is the mode's option and argv[2] the output; the callers have checked that argc is
    // at least 4.
    for (int i = 3; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (!fin_options && a == "--") {
            // The first "--" is dropped and ends the options. A second one is a file name like
            // everything after it.
            fin_options = true;
        } else if (!fin_options && cle_option(a)) {
            // lire_reglage moves i past the value, so the value of "--densite 1.2" is not read
            // again as a file.
            if (std::string e = lire_reglage(argc, argv, i, o); !e.empty()) {
                o.erreur = std::move(e);
                return false;
            }
        } else {
            // An argument starting with "-" that is no setting's option lands here as a file name;
            // there is no "unknown option" refusal in these modes.
            o.fichiers.emplace_back(a);
        }
    }
    return true;
}

// --print-pdf SORTIE.pdf FICHIER.log... [RÉGLAGES]: every argument after the output is a profile
// file but the settings' options and their values ("--" before a file named like one of them).
void analyser_pdf(int argc, char** argv, Commande& o) {
    o.mode = Mode_commande::pdf;
    // Four arguments are the program, the option, the output and at least one more. The option is
    // looked for on the whole line by analyser_arguments, so its place must be checked here; argc
    // is tested first so that argv[1] exists.
    if (argc < 4 || std::string_view(argv[1]) != "--print-pdf") {
        o.erreur = "usage : orvaline --print-pdf SORTIE.pdf FICHIER.log...";
        return;
    }
    o.sortie = argv[2];
    // On a refusal o.erreur already holds the reason; going on could replace it with a less exact
    // one.
    if (!lire_fichiers_et_reglages(argc, argv, o)) return;
    // Checked after the reading, because argc alone does not count files: "--print-pdf s.pdf
    // --densite 1.2" has five arguments and passes the first test, yet names no profile file.
    if (o.sortie->empty()) o.erreur = "la sortie est vide";
    else if (o.fichiers.empty()) o.erreur = "usage : orvaline --print-pdf SORTIE.pdf FICHIER.log...";
}

// --dxf SORTIE.dxf FICHIER.log [RÉGLAGES]: one survey, one drawing; the settings' options as for
// --print-pdf ("--" before a file named like one of them).
void analyser_dxf(int argc, char** argv, Commande& o) {
    o.mode = Mode_commande::dxf;
    const char* const usage = "usage : orvaline --dxf SORTIE.dxf FICHIER.log";
    // The same test as for --print-pdf: the option may have been found further along the line, and
    // it is accepted in first place alone.
    if (argc < 4 || std::string_view(argv[1]) != "--dxf") {
        o.erreur = usage;
        return;
    }
    o.sortie = argv[2];
    if (!lire_fichiers_et_reglages(argc, argv, o)) return;
    // Exactly one file: none, as when only settings follow the output, and two or more are refused
    // with the same usage.
    if (o.sortie->empty()) o.erreur = "la sortie est vide";
    else if (o.fichiers.size() != 1) o.erreur = usage;
}

// [--] [FICHIER.log]
void analyser_fenetre(int argc, char** argv, Commande& o) {
    o.mode = Mode_commande::fenetre;
    bool fin_options = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Only the first "--" is an end of options; after it a name such as "--dxf" goes down to
        // the file branch. A lone "-" is also a file name, hence the size test in the next branch.
        if (!fin_options && a == "--") {
            fin_options = true;
        } else if (!fin_options && a.size() > 1 && a.starts_with('-')) {
            o.erreur = "option inconnue « " + std::string(a) + " » (--help pour l'aide)";
        } else if (!o.fichiers.empty()) {
            o.erreur = "un seul fichier de profils à la fois (« " + std::string(a) + " » en trop)";
        } else {
            o.fichiers.emplace_back(a);
        }
        // Tested after each argument, so the reason shown is that of the first wrong one. No
        // argument at all is accepted: o.fichiers stays empty and the window opens without a file.
        if (o.refuse()) {
            o.usage = true;
            return;
        }
    }
}

}  // namespace

// Reads the line twice: a first search picks the mode, then that mode's parser goes through argv
// from its start and checks everything. Nothing is thrown or printed for a wrong line: the caller
// must test refuse() before using the other fields.
Commande analyser_arguments(int argc, char** argv) {
    Commande o;
    // A program may be started with argc 0; argv0 is then null and whoever uses it must allow for
    // that.
    o.argv0 = argc > 0 ? argv[0] : nullptr;
    bool rapport = false, pdf = false, dxf = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // What follows "--" is a name: "-- --help" opens the file called "--help" in the window.
        if (a == "--") break;
        rapport = rapport || est_option_rapport(a);
    }
    // Found anywhere on the line, so that a misplaced option gets the PDF's usage and not the
    // window's refusal: "a.log --print-pdf b.pdf" comes to analyser_pdf, which sees a.log in first
    // place and refuses.
    for (int i = 1; i < argc && !rapport; ++i) pdf = pdf || std::string_view(argv[i]) == "--print-pdf";
    // A survey named "--dxf" opens in the window after "--".
    for (int i = 1; i < argc && !rapport && !pdf && std::string_view(argv[i]) != "--"; ++i)
        dxf = dxf || std::string_view(argv[i]) == "--dxf";
    // The order of these tests is the order of priority; at most one parser runs and fills o.
    if (rapport) analyser_rapport(argc, argv, o);
    else if (pdf) analyser_pdf(argc, argv, o);
    else if (dxf) analyser_dxf(argc, argv, o);
    else analyser_fenetre(argc, argv, o);
    return o;
}

// The reverse of cle_option on the same table, so the two can't disagree. cle is a std::string,
// which makes == compare the text and not the pointers.
const char* option_reglage(const std::string& cle) {
    for (const auto& [o, c] : OPTIONS_REGLAGES)
        if (cle == c) return o;
    return nullptr;
}

// Meant for a command already parsed. A mode other than the PDF's, or no output, gives "", as does
// a name with another ending; the text is returned for the caller to report, not written.
std::string sortie_pdf_manquante(const Commande& a) {
    if (a.mode != Mode_commande::pdf || !a.sortie) return {};
    constexpr std::string_view fin = ".log";
    const std::string_view nom = *a.sortie;
    // Without this test the subtraction below would wrap round for a name under four characters,
    // and substr would throw.
    if (nom.size() < fin.size()) return {};
    const std::string_view queue = nom.substr(nom.size() - fin.size());
    // Lowers A to Z by hand, whatever the locale: in "A.LOG", 'L' becomes 'l' and the name
    // matches. fin must therefore stay in lower case.
    const bool releve = std::equal(queue.begin(), queue.end(), fin.begin(), [](char c, char f) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == f;
    });
    if (!releve) return {};
    return "la sortie SORTIE.pdf manque : « " + *a.sortie +
           " » est un fichier de profils, pas le PDF à écrire (usage : orvaline --print-pdf SORTIE.pdf "
           "FICHIER.log...)";
}

int erreur_commande(std::ostream& err, std::string texte) {
    // The text can contain a file name or a value as typed, and either may hold a line end that
    // would split the message in two.
    for (char& c : texte)
        if (c == '\n' || c == '\r') c = ' ';
    err << "orvaline : " << texte << "\n";
    return 2;
}

// The usage is written directly because it has several lines, which erreur_commande would run
// together into one.
int refuser_arguments(const Commande& a, std::ostream& err) {
    erreur_commande(err, a.erreur);
    if (a.usage) err << USAGE;
    return 2;
}

}  // namespace orvaline
