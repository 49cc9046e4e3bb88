#include "report/Arguments.h"

#include <algorithm>
#include <string_view>

namespace orvaline {

// The forms of the command line; printed at the top of the help and after a wrong argument.
const char* const USAGE =
    "Usage : orvaline [FICHIER.log]\n"
    "        orvaline --report FICHIER.log... [--format json|csv|csv-resume] [--output SORTIE]\n"
    "        orvaline --print-pdf SORTIE.pdf FICHIER.log...\n"
    "        orvaline --version | --help\n";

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
    "Une ligne BOURRAGE manquante est complétée en mémoire avec la hauteur de bourrage par défaut\n"
    "de Config.cfg, à côté du programme ou dans ~/.config/orvaline (0.5 sans ce fichier).\n"
    "\n"
    "Langue : celle du système (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), en français, anglais ou\n"
    "allemand ; le français pour toute autre langue. La fenêtre la parle, et --report et\n"
    "--print-pdf donnent dans cette langue la raison d'un fichier refusé ; les autres messages\n"
    "de la ligne de commande et les fichiers écrits restent en français.\n"
    "Code de sortie : 0 en cas de succès, 2 en cas d'erreur.\n";

namespace {

bool est_option_rapport(std::string_view a) { return a == "--report" || a == "--help" || a == "-h" || a == "--version"; }

// --report FICHIER.log... [--format json|csv|csv-resume] [--output SORTIE], or --help, or --version.
void analyser_rapport(int argc, char** argv, Commande& o) {
    o.mode = Mode_commande::rapport;
    bool vu_rapport = false, vu_format = false, aide = false, version = false;
    const auto refuser = [&](std::string texte, bool usage = false) {
        o.erreur = std::move(texte);
        o.usage = usage;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto valeur = [&](std::string& cible) -> std::string {
            if (i + 1 >= argc) return "l'option " + std::string(a) + " attend une valeur";
            cible = argv[++i];
            return {};
        };
        std::string e;
        if (a == "-h" || a == "--help") {
            aide = true;
        } else if (a == "--version") {
            version = true;
        } else if (a == "--report") {
            if (vu_rapport) return refuser("l'option --report est donnée deux fois");
            vu_rapport = true;
            std::string fichier;
            e = valeur(fichier);
            if (e.empty()) o.fichiers.push_back(fichier);
        } else if (a == "--format") {
            if (vu_format) return refuser("l'option --format est donnée deux fois");
            vu_format = true;
            e = valeur(o.format);
            if (e.empty() && o.format != "json" && o.format != "csv" && o.format != "csv-resume")
                e = "format inconnu « " + o.format + " » (json, csv ou csv-resume)";
        } else if (a == "--output") {
            if (o.sortie) return refuser("l'option --output est donnée deux fois");
            std::string s;
            e = valeur(s);
            o.sortie = s;
        } else if (a.starts_with('-')) {
            return refuser("option inconnue « " + std::string(a) + " » (--help pour l'aide)", true);
        } else if (vu_rapport) {
            o.fichiers.emplace_back(a);  // one more file of the report
        } else {
            return refuser("argument en trop « " + std::string(a) + " » : les fichiers se donnent après --report", true);
        }
        if (!e.empty()) return refuser(e);
    }
    if (!aide && !version && !vu_rapport)
        return refuser("indiquez le fichier avec --report FICHIER.log (--help pour l'aide)");
    if (o.sortie && o.sortie->empty()) return refuser("l'option --output attend un chemin");
    o.mode = aide ? Mode_commande::aide : version ? Mode_commande::version : Mode_commande::rapport;
}

// --print-pdf SORTIE.pdf FICHIER.log...: every argument after the output is a profile file.
void analyser_pdf(int argc, char** argv, Commande& o) {
    o.mode = Mode_commande::pdf;
    if (argc < 4 || std::string_view(argv[1]) != "--print-pdf") {
        o.erreur = "usage : orvaline --print-pdf SORTIE.pdf FICHIER.log...";
        return;
    }
    o.sortie = argv[2];
    o.fichiers.assign(argv + 3, argv + argc);
    if (o.sortie->empty()) o.erreur = "la sortie est vide";
}

// --dxf SORTIE.dxf FICHIER.log: one survey, one drawing.
void analyser_dxf(int argc, char** argv, Commande& o) {
    o.mode = Mode_commande::dxf;
    if (argc != 4 || std::string_view(argv[1]) != "--dxf") {
        o.erreur = "usage : orvaline --dxf SORTIE.dxf FICHIER.log";
        return;
    }
    o.sortie = argv[2];
    o.fichiers.assign(argv + 3, argv + argc);
    if (o.sortie->empty()) o.erreur = "la sortie est vide";
}

// [--] [FICHIER.log]
void analyser_fenetre(int argc, char** argv, Commande& o) {
    o.mode = Mode_commande::fenetre;
    bool fin_options = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (!fin_options && a == "--") {
            fin_options = true;
        } else if (!fin_options && a.size() > 1 && a.starts_with('-')) {
            o.erreur = "option inconnue « " + std::string(a) + " » (--help pour l'aide)";
        } else if (!o.fichiers.empty()) {
            o.erreur = "un seul fichier de profils à la fois (« " + std::string(a) + " » en trop)";
        } else {
            o.fichiers.emplace_back(a);
        }
        if (o.refuse()) {
            o.usage = true;
            return;
        }
    }
}

}  // namespace

Commande analyser_arguments(int argc, char** argv) {
    Commande o;
    o.argv0 = argc > 0 ? argv[0] : nullptr;
    bool rapport = false, pdf = false, dxf = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--") break;
        rapport = rapport || est_option_rapport(a);
    }
    for (int i = 1; i < argc && !rapport; ++i) pdf = pdf || std::string_view(argv[i]) == "--print-pdf";
    // A survey named "--dxf" opens in the window after "--".
    for (int i = 1; i < argc && !rapport && !pdf && std::string_view(argv[i]) != "--"; ++i)
        dxf = dxf || std::string_view(argv[i]) == "--dxf";
    if (rapport) analyser_rapport(argc, argv, o);
    else if (pdf) analyser_pdf(argc, argv, o);
    else if (dxf) analyser_dxf(argc, argv, o);
    else analyser_fenetre(argc, argv, o);
    return o;
}

std::string sortie_pdf_manquante(const Commande& a) {
    if (a.mode != Mode_commande::pdf || !a.sortie) return {};
    constexpr std::string_view fin = ".log";
    const std::string_view nom = *a.sortie;
    if (nom.size() < fin.size()) return {};
    const std::string_view queue = nom.substr(nom.size() - fin.size());
    const bool releve = std::equal(queue.begin(), queue.end(), fin.begin(), [](char c, char f) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == f;
    });
    if (!releve) return {};
    return "la sortie SORTIE.pdf manque : « " + *a.sortie +
           " » est un fichier de profils, pas le PDF à écrire (usage : orvaline --print-pdf SORTIE.pdf "
           "FICHIER.log...)";
}

int erreur_commande(std::ostream& err, std::string texte) {
    for (char& c : texte)
        if (c == '\n' || c == '\r') c = ' ';
    err << "orvaline : " << texte << "\n";
    return 2;
}

int refuser_arguments(const Commande& a, std::ostream& err) {
    erreur_commande(err, a.erreur);
    if (a.usage) err << USAGE;
    return 2;
}

}  // namespace orvaline
