// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Ligne_commande.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "report/Arguments.h"
#include "profile/Config.h"
#include "profile/Copies_travail.h"
#include "profile/Ecriture_atomique.h"
#include "report/Ecriture_rapport.h"
#include "report/Ecriture_resume.h"
#include "report/Production_rapports.h"
#include "report/Rapport.h"
#include "report/Reglages_commande.h"
#include "Version_orvaline.h"

namespace orvaline {

namespace {

constexpr int SUCCES = 0;
constexpr int ECHEC = 2;

}  // namespace

bool meme_fichier(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

namespace {

// The first bytes of the regular file at chemin (up to n), read through one descriptor that
// never blocks; false when it cannot be read.
bool debut_fichier(const std::filesystem::path& chemin, std::size_t n, std::string& debut) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    debut.assign(n, '\0');
    std::size_t lu = 0;
    bool ok = true;
    while (lu < n) {
        const ssize_t r = ::read(fd, debut.data() + lu, n - lu);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) ok = false;
        if (r <= 0) break;
        lu += static_cast<std::size_t>(r);
    }
    ::close(fd);
    debut.resize(lu);
    return ok;
}

}  // namespace

// Only a regular file (or a name still free) is replaced: a folder, a pipe or a device would
// become a regular file, and streaming into them instead is what the standard output is for. A
// forgotten or misplaced output name never destroys a survey or another document: the file
// there must be of the output's kind.
std::string refus_sortie(const std::filesystem::path& sortie, Genre_sortie genre) {
    Cause cause = Cause::aucune;
    int code = 0;
    const std::filesystem::path reelle = suivre_liens(sortie, cause, code);
    if (reelle.empty()) return cause_francaise({.cause = cause, .code_systeme = code});
    struct stat st {};
    if (::stat(reelle.c_str(), &st) != 0) return {};
    if (S_ISDIR(st.st_mode)) return "la sortie est un dossier";
    if (!S_ISREG(st.st_mode))
        return genre == Genre_sortie::pdf
                   ? "la sortie doit être un fichier ordinaire (ni dossier, ni tube, ni périphérique)"
                   : "la sortie n'est pas un fichier ordinaire (tube, périphérique) ; sans --output le rapport va "
                     "sur la sortie standard, qui peut être redirigée";
    std::string debut;
    if (!debut_fichier(reelle, 10, debut))
        return "le fichier existant ne peut pas être lu pour savoir ce qu'il contient ; il n'est pas remplacé";
    if (genre == Genre_sortie::pdf && !debut.empty() && !debut.starts_with("%PDF-"))
        return "le fichier existant n'est pas un PDF (il ne commence pas par « %PDF- ») ; il n'est pas remplacé";
    if (genre == Genre_sortie::rapport && debut.starts_with("NB_PROFIL="))
        return "le fichier existant est un fichier de profils ; il n'est pas remplacé par le rapport";
    return {};
}

std::filesystem::path dossier_programme(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = std::filesystem::absolute(argv0, ec);
    return exe.parent_path();
}

bool est_ligne_commande_rapport(int argc, char** argv) {
    const Mode_commande m = analyser_arguments(argc, argv).mode;
    return m == Mode_commande::rapport || m == Mode_commande::aide || m == Mode_commande::version;
}

int executer_rapport(const Commande& o, std::ostream& out, std::ostream& err, const std::filesystem::path& config,
                     unsigned nb_ouvriers, const Traduction& traduire) {
    if (o.refuse()) return refuser_arguments(o, err);
    if (o.mode == Mode_commande::fenetre || o.mode == Mode_commande::pdf || o.mode == Mode_commande::dxf)
        return erreur_commande(err, "indiquez le fichier avec --report FICHIER.log (--help pour l'aide)");
    if (o.mode == Mode_commande::aide) {
        out << USAGE << AIDE;
        return SUCCES;
    }
    if (o.mode == Mode_commande::version) {
        out << "ORVALINE Version " << version_programme << "\n";
        return SUCCES;
    }
    // The report never writes over a file it reads.
    for (const std::string& fichier : o.fichiers)
        if (o.sortie && meme_fichier(*o.sortie, fichier))
            return erreur_commande(err, *o.sortie + " : la sortie ne peut pas être le fichier de profils lu");
    if (o.sortie) {
        if (const std::string e = refus_sortie(*o.sortie, Genre_sortie::rapport); !e.empty()) return erreur_commande(err, *o.sortie + " : " + e);
    }

    const std::filesystem::path cfg =
        config.empty() ? Config::choisir_chemin(dossier_programme(o.argv0),
                                                Config::dossier_utilisateur())
                       : config;
    // Settings refused refuse the report before anything is written: no loading is given from
    // defaults put in their place.
    const Reglages_commande reglages = reglages_commande(o, cfg, traduire);
    if (reglages.refuse()) return erreur_commande(err, reglages.erreur);
    // Each file on its own: a refused one is named with its reason and the others are still
    // reported. The files are worked on every core and their text goes out in the order given as
    // soon as it is made, to the standard output or into the output's working copy: no more than a
    // few files' texts are ever held.
    Texte_rapports texte_rapports(o.format, o.fichiers.size() > 1);
    bool refus = false, un_rapport = false;
    const auto produire = [&](const Ecrire_morceau& sortir) {
        produire_rapports(o.fichiers, cfg, texte_rapports, nb_ouvriers, [&](const std::string& fichier, const Rapport_fait& f) {
            if (!f.resultat) {
                erreur_commande(err, fichier + " : " + rediger_message(f.resultat.motif, traduire));
                refus = true;
                return;
            }
            un_rapport = true;
            // The report goes on; what was repaired while reading is said beside it (and in the JSON).
            for (const std::string& a : f.avertissements) erreur_commande(err, fichier + " : avertissement : " + a);
            texte_rapports.ajouter(f.texte, sortir);
        }, reglages.reglages);
        if (un_rapport) sortir(texte_rapports.fin());
        return un_rapport;
    };

    if (!o.sortie) {
        produire([&](std::string_view t) { return static_cast<bool>(out.write(t.data(), static_cast<std::streamsize>(t.size()))); });
        if (!un_rapport) return ECHEC;
        out.flush();
        if (!out) {
            err << "orvaline : impossible d'écrire le rapport sur la sortie standard\n";
            return ECHEC;
        }
        return refus ? ECHEC : SUCCES;
    }
    const std::filesystem::path sortie = *o.sortie;
    // The temporary copy is created exclusively beside the output (a unique name when
    // "SORTIE.tmp" is taken), so no existing file, and no file a link points to, is ever touched;
    // it replaces the output only once complete, and not at all when no file was reported.
    const std::string temporaire = sortie.filename().string() + ".tmp";
    bool produit = false;
    const Resultat r = ecrire_atomique_flux(sortie, [&](const Ecrire_morceau& ecrire) {
        produit = true;
        return produire(ecrire);
    }, temporaire);
    // An output that cannot even be started still has every file read, so that each refusal and
    // warning is told as when it can.
    if (!produit) produire([](std::string_view) { return true; });
    if (!un_rapport) return ECHEC;
    if (!r)
        return erreur_commande(err, sortie.string() + " : impossible d'écrire le rapport" +
                                        (r.motif.vide() ? "" : " (" + r.message() + ")"));
    return refus ? ECHEC : SUCCES;
}

Lancement_fenetre lancement_fenetre(const Commande& a, std::ostream& err) {
    Lancement_fenetre l;
    if (a.refuse()) {
        l.code = refuser_arguments(a, err);
        return l;
    }
    if (!a.fichiers.empty()) l.fichier = a.fichiers.front();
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
