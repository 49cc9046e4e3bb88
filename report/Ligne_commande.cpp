#include "Ligne_commande.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "Config.h"
#include "Ecriture_atomique.h"
#include "Ecriture_rapport.h"
#include "Rapport.h"
#include "Version_orvaline.h"

namespace orvaline {

namespace {

constexpr int SUCCES = 0;
constexpr int ECHEC = 2;

// The forms of the command line; printed at the top of the help and after a wrong argument.
const char* const USAGE =
    "Usage : orvaline [FICHIER.log]\n"
    "        orvaline --report FICHIER.log [--format json|csv] [--output SORTIE]\n"
    "        orvaline --print-pdf SORTIE.pdf FICHIER.log\n"
    "        orvaline --version | --help\n";

const char* const AIDE =
    "\n"
    "Sans option, ouvre la fenêtre sur FICHIER.log, ou demande d'abord un fichier de profils\n"
    "(un nom qui commence par « - » se donne après « -- »). La fenêtre demande un affichage\n"
    "(DISPLAY ou WAYLAND_DISPLAY) ; --report, --print-pdf, --version et --help n'en ont pas besoin.\n"
    "\n"
    "  --report FICHIER.log  calcule les chiffres de tous les profils du fichier sans ouvrir de\n"
    "                        fenêtre (le fichier n'est jamais modifié)\n"
    "  --format json|csv     json (par défaut) : un objet avec tous les profils et leurs points ;\n"
    "                        csv : une ligne par point\n"
    "  --output SORTIE       écrit le rapport dans SORTIE au lieu de la sortie standard ; SORTIE est\n"
    "                        un fichier ordinaire, remplacé d'un coup (ni dossier, ni tube, ni\n"
    "                        périphérique : pour ceux-là, rediriger la sortie standard)\n"
    "  --print-pdf SORTIE.pdf FICHIER.log\n"
    "                        écrit dans SORTIE.pdf les pages de « Imprimer tous les profils » (la\n"
    "                        vue de chaque profil et sa page de banquettes) sans ouvrir de fenêtre ;\n"
    "                        le fichier de profils n'est jamais modifié, SORTIE.pdf est un fichier\n"
    "                        ordinaire remplacé d'un coup\n"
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
    "Langue de la fenêtre : celle du système (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), en français,\n"
    "anglais ou allemand ; le français pour toute autre langue. Les messages de la ligne de\n"
    "commande et les fichiers écrits restent en français.\n"
    "Code de sortie : 0 en cas de succès, 2 en cas d'erreur.\n";

struct Options {
    bool aide = false;
    bool version = false;
    std::string fichier;
    std::string format = "json";
    std::optional<std::string> sortie;
};

// An error of the command line: its text, and whether the usage should follow it.
struct Erreur_options {
    std::string texte;
    bool usage = false;
};

// Fills o, or returns the error.
Erreur_options analyser(int argc, char** argv, Options& o) {
    bool vu_rapport = false, vu_format = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto valeur = [&](std::string& cible) -> std::string {
            if (i + 1 >= argc) return "l'option " + std::string(a) + " attend une valeur";
            cible = argv[++i];
            return {};
        };
        std::string e;
        if (a == "-h" || a == "--help") {
            o.aide = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--report") {
            if (vu_rapport) return {"l'option --report est donnée deux fois"};
            vu_rapport = true;
            e = valeur(o.fichier);
        } else if (a == "--format") {
            if (vu_format) return {"l'option --format est donnée deux fois"};
            vu_format = true;
            e = valeur(o.format);
            if (e.empty() && o.format != "json" && o.format != "csv")
                e = "format inconnu « " + o.format + " » (json ou csv)";
        } else if (a == "--output") {
            if (o.sortie) return {"l'option --output est donnée deux fois"};
            std::string s;
            e = valeur(s);
            o.sortie = s;
        } else if (a.starts_with('-')) {
            return {"option inconnue « " + std::string(a) + " » (--help pour l'aide)", true};
        } else {
            return {"argument en trop « " + std::string(a) + " » : le fichier se donne après --report", true};
        }
        if (!e.empty()) return {e};
    }
    if (!o.aide && !o.version && !vu_rapport)
        return {"indiquez le fichier avec --report FICHIER.log (--help pour l'aide)"};
    if (o.sortie && o.sortie->empty()) return {"l'option --output attend un chemin"};
    return {};
}

// Error texts go out as one line each.
std::string une_ligne(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

}  // namespace

int erreur_commande(std::ostream& err, const std::string& texte) {
    err << "orvaline : " << une_ligne(texte) << "\n";
    return ECHEC;
}

bool meme_fichier(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

// Why the output cannot be replaced by the report, or "" when it can. Only a regular file (or a
// name still free) is replaced: a folder, a pipe or a device would become a regular file, and
// streaming into them instead is what the standard output is for.
std::string refus_sortie(const std::filesystem::path& sortie) {
    struct stat st {};
    if (::stat(sortie.c_str(), &st) != 0) return {};
    if (S_ISDIR(st.st_mode)) return "la sortie est un dossier";
    if (!S_ISREG(st.st_mode))
        return "la sortie n'est pas un fichier ordinaire (tube, périphérique) ; sans --output le rapport va "
               "sur la sortie standard, qui peut être redirigée";
    return {};
}

std::filesystem::path dossier_programme(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = std::filesystem::absolute(argv0, ec);
    return exe.parent_path();
}

bool est_ligne_commande_rapport(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--") return false;
        if (a == "--report" || a == "--help" || a == "-h" || a == "--version") return true;
    }
    return false;
}

int executer_ligne_commande(int argc, char** argv, std::ostream& out, std::ostream& err,
                            const std::filesystem::path& config) {
    Options o;
    if (const Erreur_options e = analyser(argc, argv, o); !e.texte.empty()) {
        err << "orvaline : " << une_ligne(e.texte) << "\n";
        if (e.usage) err << USAGE;
        return ECHEC;
    }
    if (o.aide) {
        out << USAGE << AIDE;
        return SUCCES;
    }
    if (o.version) {
        out << "ORVALINE Version " << version_programme << "\n";
        return SUCCES;
    }
    // The report never writes over the file it reads.
    if (o.sortie && meme_fichier(*o.sortie, o.fichier))
        return erreur_commande(err, *o.sortie + " : la sortie ne peut pas être le fichier de profils lu");
    if (o.sortie) {
        if (const std::string e = refus_sortie(*o.sortie); !e.empty()) return erreur_commande(err, *o.sortie + " : " + e);
    }

    const std::filesystem::path cfg =
        config.empty() ? Config::choisir_chemin(dossier_programme(argc > 0 ? argv[0] : nullptr),
                                                Config::dossier_utilisateur())
                       : config;
    Rapport rapport;
    if (const Resultat r = construire_rapport(o.fichier, cfg, rapport); !r)
        return erreur_commande(err, o.fichier + " : " + r.message);
    // The report goes on; what was repaired while reading is said beside it (and in the JSON).
    for (const std::string& a : rapport.avertissements) err << "orvaline : " << o.fichier << " : avertissement : " << une_ligne(a) << "\n";
    const std::string texte = o.format == "csv" ? rapport_csv(rapport) : rapport_json(rapport);

    if (!o.sortie) {
        out << texte;
        out.flush();
        if (!out) {
            err << "orvaline : impossible d'écrire le rapport sur la sortie standard\n";
            return ECHEC;
        }
        return SUCCES;
    }
    const std::filesystem::path sortie = *o.sortie;
    // The temporary copy is created exclusively beside the output (a unique name when
    // "SORTIE.tmp" is taken), so no existing file, and no file a link points to, is ever touched.
    const std::string temporaire = sortie.filename().string() + ".tmp";
    if (const Resultat r = ecrire_atomique(sortie, texte, temporaire); !r)
        return erreur_commande(err, sortie.string() + " : impossible d'écrire le rapport" +
                                        (r.message.empty() ? "" : " (" + r.message + ")"));
    return SUCCES;
}

Lancement_fenetre analyser_lancement_fenetre(int argc, char** argv, std::ostream& err) {
    Lancement_fenetre l;
    std::string erreur;
    bool fin_options = false;
    for (int i = 1; i < argc && erreur.empty(); ++i) {
        const std::string_view a = argv[i];
        if (!fin_options && a == "--") {
            fin_options = true;
        } else if (!fin_options && a.size() > 1 && a.starts_with('-')) {
            erreur = "option inconnue « " + std::string(a) + " » (--help pour l'aide)";
        } else if (l.fichier) {
            erreur = "un seul fichier de profils à la fois (« " + std::string(a) + " » en trop)";
        } else {
            l.fichier = std::string(a);
        }
    }
    if (!erreur.empty()) {
        err << "orvaline : " << une_ligne(erreur) << "\n" << USAGE;
        l.code = ECHEC;
        return l;
    }
    if (const std::string e = absence_affichage(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                                std::getenv("QT_QPA_PLATFORM"));
        !e.empty()) {
        err << "orvaline : " << e << "\n";
        l.code = ECHEC;
    }
    return l;
}

std::string absence_affichage(const char* display, const char* wayland_display, const char* qt_qpa_platform) {
    const auto defini = [](const char* v) { return v != nullptr && *v != '\0'; };
    const bool x11 = defini(display), wayland = defini(wayland_display);
    const std::string_view plateformes = defini(qt_qpa_platform) ? qt_qpa_platform : "";
    if (plateformes.empty()) {
        if (x11 || wayland) return {};
        return "aucun affichage (DISPLAY et WAYLAND_DISPLAY sont vides) : la fenêtre ne peut pas s'ouvrir ; "
               "--report FICHIER.log donne les chiffres sans fenêtre";
    }
    // "wayland;xcb", each name possibly followed by ":options".
    std::size_t debut = 0;
    while (debut <= plateformes.size()) {
        const std::size_t fin = std::min(plateformes.find(';', debut), plateformes.size());
        const std::string_view entree = plateformes.substr(debut, fin - debut);
        const std::string_view nom = entree.substr(0, entree.find(':'));
        if (nom == "xcb") {
            if (x11) return {};
        } else if (nom.starts_with("wayland")) {
            if (wayland) return {};
        } else if (!nom.empty()) {
            return {};
        }
        debut = fin + 1;
    }
    return "aucun affichage pour QT_QPA_PLATFORM=" + std::string(plateformes) +
           " (DISPLAY ou WAYLAND_DISPLAY vide) : la fenêtre ne peut pas s'ouvrir ; "
           "--report FICHIER.log donne les chiffres sans fenêtre";
}

}  // namespace orvaline
