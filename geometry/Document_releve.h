// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The survey open in the window: the file, its profiles, the hole table, the settings and the
// figures of the current profile. Its operations are the code that changes them; each leaves the
// figures computed for the current profile and then tells its listeners once what changed.

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "geometry/Appliquer_tous.h"
#include "geometry/Chargement_trou.h"
#include "profile/Config.h"
#include "profile/Etat_collection.h"
#include "profile/Fichier_profils.h"
#include "geometry/Mesures_profil.h"
#include "geometry/Plan_profil.h"
#include "geometry/Propositions_fichier.h"
#include "profile/Reglages_tir.h"
#include "profile/Resultat.h"
#include "geometry/Transformation_vue.h"

namespace orvaline {

// What an operation changed, as a set of bits.
namespace changement {
inline constexpr unsigned fichier = 1;  // another file, or the file's profiles (count, order)
inline constexpr unsigned profil = 2;   // another current profile
inline constexpr unsigned points = 4;   // the current profile's points or remarks
inline constexpr unsigned forage = 8;   // the current profile's drilling values
inline constexpr unsigned reglages = 16;  // the blast's settings, and so every hole's loading
inline constexpr unsigned tout = fichier | profil | points | forage | reglages;
}  // namespace changement

class Ecouteur_document {
public:
    virtual ~Ecouteur_document() = default;
    virtual void document_change(unsigned quoi) = 0;
};

// One profile held apart from the survey, as the survey would show it: the collection with that
// profile current and its figures. Pages and captures lay their pictures out on such a copy, so
// that what a layout changes (face height, cursor figures) never reaches the survey.
struct Instantane_profil {
    Etat_collection collection;
    Mesures_profil mesures;
    Chargement_trou chargement;  // with the survey's settings; none while they are refused
};

// The operator's answer to "save the modified profile?".
enum class Reponse_enregistrer { enregistrer, ne_pas_enregistrer, annuler };

// What became of an unsaved edit when the profile was to be left.
struct Depart_profil {
    bool continuer = true;  // the caller may leave the profile (the edit is saved or dropped)
    Resultat ecriture;      // the save's outcome when the operator asked for it
};

class Document_releve {
public:
    Document_releve() = default;
    Document_releve(const Document_releve&) = delete;
    Document_releve& operator=(const Document_releve&) = delete;

    // Read by every window; changed through the operations below.
    Etat_collection collection;  // current profile, hole table, profil_modifie
    Fichier_profils fichier;
    Config config;
    Mesures_profil mesures;       // figures of the current profile
    Chargement_trou chargement;   // its hole's loading (none while the settings are refused)
    Reglages_tir reglages_tir;    // the blast's settings that the loading is computed with
    // What refused the settings file: no loading is computed from settings that were refused, and
    // none from defaults put silently in their place, until the operator gives settings again.
    Refus_reglage reglages_refuses;
    bool reecriture_signalee = false;  // the failed automatic rewrite of this file was told
    bool ecriture_refusee = false;     // the last write found the file changed by another program

    void ajouter_ecouteur(Ecouteur_document* e) { ecouteurs_.push_back(e); }
    void retirer_ecouteur(Ecouteur_document* e);

    // Whether an open's outcome made the file the open one: read, or read while its automatic
    // rewrite could not be written.
    static bool ouverture_reussie(const Resultat& r) {
        return r.ok() || (r.erreur == Erreur::ecriture_impossible && r.profil_lu);
    }
    bool fichier_ouvert() const { return fichier.fichier_ouvert(); }
    // An open file with at least one profile: the figures and drawings are those of its current one.
    bool profils_disponibles() const { return fichier_ouvert() && collection.nb_profil >= 1; }

    // The blast's settings read from the file beside "Config.cfg" (created with the defaults when
    // missing). A file refused, or that cannot be read, leaves no loading until changer_reglages_tir.
    Lecture_reglages charger_reglages_tir();
    // New settings (checked), written to that file first: on a refusal of the file nothing changes.
    Resultat changer_reglages_tir(const Reglages_tir& r);
    std::filesystem::path chemin_reglages() const { return chemin_reglages_tir(config.chemin()); }
    bool reglages_utilisables() const { return !reglages_refuses && !reglages_illisibles_; }

    // Opens chemin (made absolute): checked, indexed, every profile read once, then profile 1. A
    // refused file changes nothing: the open survey, its current profile and its edit stay. A file
    // whose automatic rewrite could not be written opens from what was read (the result says so).
    Resultat ouvrir(const std::filesystem::path& chemin);
    // Reads the open file again from the disk (after another program changed it), then profile 1.
    // The unsaved edit is dropped.
    Resultat relire();
    // No file open any more: nothing of it is shown or editable.
    void fermer();

    // Reads profile k (held within 1..nb_profil); a profile that cannot be read leaves the one
    // shown. The edit of the profile left must have been settled first (quitter_profil).
    Resultat aller_a(int k);
    Resultat precedent();  // from the first to the last
    Resultat suivant();    // from the last to the first

    // The one way an unsaved edit is settled before the current profile is left: the question is
    // asked once (only when there is an edit) and its answer honoured: saved, dropped, or kept when
    // the operator cancels or when the file refuses the save (then continuer is false).
    Depart_profil quitter_profil(const std::function<Reponse_enregistrer()>& question);
    // Writes the current profile into the file now. On failure the edit stays in memory.
    Resultat enregistrer_profil();

    // Edits of the current profile: marked modified, written later.
    // Point point_saisi (1-based) dragged to column x of the view drawn with vue.
    bool deplacer_point(int point_saisi, int x, const Transformation_vue& vue);
    bool effacer_point(int i, const std::function<bool()>& confirmer);
    // A remark typed beside point i of scan line 1, cleaned for the file, then written at once.
    Resultat poser_remarque(int i, const std::string& texte);
    // Any change of the current profile's drilling values (the drilling dialog's OK, the
    // information window's buttons, the subdrilling buttons): the change is applied to the profile
    // and its hole entry; one that leaves every value as it was is no edit.
    void modifier_forage(const std::function<void(Etat_collection&, Mesures_profil&)>& changer);
    // The proposed hole given to the current profile.
    void appliquer_proposition(const Trou_evalue& t);

    // Batches over the whole file, each one atomic rewrite; afterwards the current profile is read
    // again (its edit must have been settled first).
    // v: the values to copy, taken beforehand; by default those of the profile shown.
    Resultat appliquer_a_tous(const Selection_appliquer& selection,
                              const std::optional<Valeurs_appliquees>& v = std::nullopt);
    Resultat appliquer_propositions(const std::vector<int>& profils);
    // Removes the current profile; the one that takes its place (or the new last one) is shown.
    Resultat supprimer_profil();
    // Copies the file to destination and opens the copy; avec_modification carries the unsaved edit that
    // the open file refused into the copy.
    Resultat enregistrer_sous(const std::filesystem::path& destination, bool avec_modification);

    // Every profile read in turn into a copy of the survey, handed to lire (profile k current in
    // the copy); the survey itself, its current profile and its edit stay as they are, and nothing
    // is told. Stops at the first profile that cannot be read.
    Resultat parcourir_profils(const std::function<void(int k, const Etat_collection& copie)>& lire);
    // The same with each profile's figures computed as the survey computes them.
    Resultat parcourir_instantanes(const std::function<void(int k, const Instantane_profil& copie)>& lire);
    // The current profile as it stands, with its figures.
    Instantane_profil instantane() const { return {collection, mesures, chargement}; }

private:
    Resultat parcourir(bool avec_figures, const std::function<void(int k, const Instantane_profil& copie)>& lire);
    void calculer();
    void vider_profil();
    void signaler(unsigned quoi);

    std::vector<Ecouteur_document*> ecouteurs_;
    bool reglages_illisibles_ = false;  // the settings file could be neither read nor created
};

}  // namespace orvaline
