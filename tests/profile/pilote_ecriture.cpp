// SPDX-License-Identifier: GPL-3.0-or-later
// Write driver for the kill and concurrency tests: rewrites one profile file through the public
// API, as the window does, until it is killed or has done its count.
//
//   pilote_ecriture boucle FICHIER JOURNAL   profile writes, removals and apply-to-all, for ever;
//                                            the digest of each new content is appended to JOURNAL
//                                            just before it is written; "pret" on stdout once open
//   pilote_ecriture serie FICHIER N          N profile writes; exit 0 when all succeeded
//   pilote_ecriture etape ETAPE FICHIER      one profile write, killed (SIGKILL) at the step named:
//                                            ecrire (half the copy written), synchroniser, lier
//                                            (the copy complete, not named yet), renommer (named,
//                                            not yet renamed over the file)
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <random>
#include <string>

#include "geometry/Appliquer_tous.h"
#include "profile/Ecriture_atomique.h"
#include "tests/support/Empreinte.h"
#include "profile/Fichier_profils.h"
#include "geometry/Figures_profil.h"
#include "geometry/Plan_profil.h"

using namespace orvaline;

namespace {

struct Session {
    Fichier_profils fichier;
    Etat_collection etat;
    Config config;
    Mesures_profil m;
    Reperes_vue vue;
    std::mt19937 alea{std::random_device{}()};

    bool ouvrir(const char* chemin) {
        config = Config(std::filesystem::path(chemin).parent_path() / "Config.cfg");
        return fichier.ouvrir(chemin).ok() && fichier.lire_tous(etat, config).ok();
    }
    int tirer(int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)) + 1; }

    // A point of a random profile moved by a tenth, and the profile written.
    bool ecrire_un_profil() {
        etat.profil_courant = tirer(etat.nb_profil);
        if (!fichier.lire_profil(etat, config).profil_lu) return false;
        Point_profil& p = etat.profil.raie1().points[0];
        p.ht = p.ht > 40.0f ? 10.0f : p.ht + 0.1f;
        etat.profil_modifie = true;
        return fichier.ecrire_profil(etat).ok();
    }
    bool retirer_un_profil() { return fichier.retirer_profil(etat, tirer(etat.nb_profil)).ok(); }
    // The distance and angle of profile 1, changed, given to every profile.
    bool appliquer() {
        etat.profil_courant = 1;
        if (!fichier.lire_profil(etat, config).profil_lu) return false;
        if (!etat.profil.avec_forage) return ecrire_un_profil();  // removals brought a profile without values first
        calculer_figures(etat, m);
        etat.profil.forage.distance = 2.0f + 0.1f * static_cast<float>(tirer(20));
        etat.profil.forage.angle = static_cast<float>(tirer(15));
        Selection_appliquer sel;
        sel.distance = sel.angle = true;
        return appliquer_a_tous(fichier, etat, config, m, sel).ok();
    }
};

int boucle(const char* chemin, const char* journal) {
    Session s;
    if (!s.ouvrir(chemin)) return 3;
    const int fd = ::open(journal, O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return 3;
    // One write per line: a kill leaves either the whole line or none of it.
    s.fichier.definir_ecrivain([fd, journal](const std::filesystem::path& cible, const std::string& contenu) {
        const std::string ligne = essai::empreinte(contenu) + "\n";
        if (::write(fd, ligne.data(), ligne.size()) != static_cast<ssize_t>(ligne.size()))
            return echec_ecriture(journal, errno);
        return ecrire_atomique(cible, contenu);
    });
    std::puts("pret");
    std::fflush(stdout);
    for (;;) {
        const int choix = s.tirer(6);
        const bool ok = choix <= 3 ? s.ecrire_un_profil()
                        : choix == 4 && s.etat.nb_profil > 1 ? s.retirer_un_profil()
                                                              : s.appliquer();
        if (!ok) return 4;
    }
}

// The write killed at a step: the hook of that step ends the process the moment it is reached.
ssize_t ecrire_puis_tuer(int fd, const void* p, std::size_t n) {
    (void)::write(fd, p, n / 2);
    ::raise(SIGKILL);
    return -1;
}
int synchroniser_tuer(int) { return ::raise(SIGKILL), -1; }
int lier_tuer(const char*, const char*) { return ::raise(SIGKILL), -1; }
int renommer_tuer(const char*, const char*) { return ::raise(SIGKILL), -1; }

int etape(const std::string& quelle, const char* chemin) {
    Session s;
    if (!s.ouvrir(chemin)) return 3;
    Appels_ecriture& a = appels_ecriture();
    if (quelle == "ecrire") a.ecrire = ecrire_puis_tuer;
    else if (quelle == "synchroniser") a.synchroniser = synchroniser_tuer;
    else if (quelle == "lier") a.lier = lier_tuer;
    else if (quelle == "renommer") a.renommer = renommer_tuer;
    else return 2;
    s.ecrire_un_profil();
    return 5;  // not killed: the step was never reached
}

int serie(const char* chemin, int n) {
    Session s;
    if (!s.ouvrir(chemin)) return 3;
    for (int i = 0; i < n; ++i)
        if (!s.ecrire_un_profil()) return 4;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "boucle" && argc == 4) return boucle(argv[2], argv[3]);
    if (mode == "serie" && argc == 4) return serie(argv[2], std::atoi(argv[3]));
    if (mode == "etape" && argc == 4) return etape(argv[2], argv[3]);
    std::fputs("usage : pilote_ecriture boucle FICHIER JOURNAL | serie FICHIER N\n", stderr);
    return 2;
}
