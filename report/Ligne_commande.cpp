#include "Ligne_commande.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Config.h"
#include "Ecriture_atomique.h"
#include "Ecriture_rapport.h"
#include "Ecriture_resume.h"
#include "Rapport.h"
#include "Version_orvaline.h"

namespace orvaline {

namespace {

constexpr int SUCCES = 0;
constexpr int ECHEC = 2;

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
    "(DISPLAY ou WAYLAND_DISPLAY) ; --report, --print-pdf, --version et --help n'en ont pas besoin.\n"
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
    "commande et les fichiers écrits restent en français, sauf la raison d'un fichier refusé par\n"
    "--print-pdf, donnée en anglais ou en allemand quand LANGUAGE le demande (LANGUAGE=en, de).\n"
    "Code de sortie : 0 en cas de succès, 2 en cas d'erreur.\n";

struct Options {
    bool aide = false;
    bool version = false;
    std::vector<std::string> fichiers;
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
            std::string fichier;
            e = valeur(fichier);
            if (e.empty()) o.fichiers.push_back(fichier);
        } else if (a == "--format") {
            if (vu_format) return {"l'option --format est donnée deux fois"};
            vu_format = true;
            e = valeur(o.format);
            if (e.empty() && o.format != "json" && o.format != "csv" && o.format != "csv-resume")
                e = "format inconnu « " + o.format + " » (json, csv ou csv-resume)";
        } else if (a == "--output") {
            if (o.sortie) return {"l'option --output est donnée deux fois"};
            std::string s;
            e = valeur(s);
            o.sortie = s;
        } else if (a.starts_with('-')) {
            return {"option inconnue « " + std::string(a) + " » (--help pour l'aide)", true};
        } else if (vu_rapport) {
            o.fichiers.emplace_back(a);  // one more file of the report
        } else {
            return {"argument en trop « " + std::string(a) + " » : les fichiers se donnent après --report", true};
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
    // The report never writes over a file it reads.
    for (const std::string& fichier : o.fichiers)
        if (o.sortie && meme_fichier(*o.sortie, fichier))
            return erreur_commande(err, *o.sortie + " : la sortie ne peut pas être le fichier de profils lu");
    if (o.sortie) {
        if (const std::string e = refus_sortie(*o.sortie); !e.empty()) return erreur_commande(err, *o.sortie + " : " + e);
    }

    const std::filesystem::path cfg =
        config.empty() ? Config::choisir_chemin(dossier_programme(argc > 0 ? argv[0] : nullptr),
                                                Config::dossier_utilisateur())
                       : config;
    // Each file on its own: a refused one is named with its reason and the others are still
    // reported. On the standard output each file's text goes out as soon as it is made.
    Texte_rapports texte_rapports(o.format, o.fichiers.size() > 1);
    std::string texte;
    bool refus = false, un_rapport = false;
    const auto sortir = [&](const std::string& morceau) {
        if (o.sortie) texte += morceau;
        else out << morceau;
    };
    for (const std::string& fichier : o.fichiers) {
        Rapport rapport;
        if (const Resultat r = construire_rapport(fichier, cfg, rapport); !r) {
            erreur_commande(err, fichier + " : " + r.message());
            refus = true;
            continue;
        }
        un_rapport = true;
        // The report goes on; what was repaired while reading is said beside it (and in the JSON).
        for (const std::string& a : rapport.avertissements)
            err << "orvaline : " << fichier << " : avertissement : " << une_ligne(a) << "\n";
        sortir(texte_rapports.ajouter(rapport));
    }
    if (!un_rapport) return ECHEC;
    sortir(texte_rapports.fin());
    const int code = refus ? ECHEC : SUCCES;

    if (!o.sortie) {
        out.flush();
        if (!out) {
            err << "orvaline : impossible d'écrire le rapport sur la sortie standard\n";
            return ECHEC;
        }
        return code;
    }
    const std::filesystem::path sortie = *o.sortie;
    // The temporary copy is created exclusively beside the output (a unique name when
    // "SORTIE.tmp" is taken), so no existing file, and no file a link points to, is ever touched.
    const std::string temporaire = sortie.filename().string() + ".tmp";
    if (const Resultat r = ecrire_atomique(sortie, texte, temporaire); !r)
        return erreur_commande(err, sortie.string() + " : impossible d'écrire le rapport" +
                                        (r.motif.vide() ? "" : " (" + r.message() + ")"));
    return code;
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
