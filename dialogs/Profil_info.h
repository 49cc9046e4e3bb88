// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Informations profil": the modeless window beside the main window that lists the figures of the
// current profile, adjusts five drilling values with press-and-hold plus and minus buttons, and
// asks for the checked values to be applied to every profile. It never keeps the keyboard from the
// main window: the keys it receives go on to its parent.

#include "dialogs/Fenetre_laterale.h"
#include <array>
#include <memory>
#include <optional>

#include "geometry/Reglages_info.h"
#include "views/Repetition_maintien.h"
#include "geometry/Textes_forage.h"

class Hote_fenetre;
class Ligne_info;
class Minuterie_qt;
class QCheckBox;
class QPushButton;
struct Etat_application;

class Profil_info : public Fenetre_laterale {
    Q_OBJECT
public:
    // minuterie: the hold repeat's timer; the window makes its own when none is given (tests give one).
    Profil_info(Etat_application& etat, Hote_fenetre& hote, orvaline::Minuterie* minuterie = nullptr,
                QWidget* parent = nullptr);
    ~Profil_info() override;

    // Places the window beside the main window, clears the selections and check boxes, refreshes.
    void initialiser();
    // Rewrites the fifteen lines from the current profile (and stores its subdrilling and stemming).
    void rafraichir();
    // The lines alone, after a profile-view pass has computed the figures they show.
    void afficher_lignes();

    // A press on a plus or minus button and its release, as the buttons run them.
    void appuyer(orvaline::Ligne_reglable ligne, bool plus);
    void relacher();
    // The hold timer fired.
    void echeance();

    QString texte_ligne(int i) const;
    QPushButton* bouton(orvaline::Ligne_reglable ligne, bool plus) const;
    QCheckBox* case_selection(orvaline::Ligne_reglable ligne) const;
    QPushButton* bouton_appliquer() const { return appliquer_; }
    const orvaline::Repetition_maintien& repetition() const { return repetition_; }

    static constexpr int nb_reglables = 5;

signals:
    // "Appliquer à tous les profils" tapped: the values checked in etat.drapeaux.selection.
    void appliquer_a_tous();

protected:
    // A held button is released before the window hides.
    void avant_fermeture() override;

private:
    bool& selection(orvaline::Ligne_reglable ligne);

    Etat_application& etat_;
    Hote_fenetre& hote_;
    std::unique_ptr<Minuterie_qt> minuterie_propre_;
    orvaline::Repetition_maintien repetition_;
    std::array<Ligne_info*, orvaline::NB_LIGNES_INFO> lignes_{};
    std::array<QPushButton*, nb_reglables> plus_{}, moins_{};
    std::array<QCheckBox*, nb_reglables> cases_{};
    QPushButton* appliquer_ = nullptr;
    struct Maintien {
        orvaline::Ligne_reglable ligne;
        bool plus;
        bool premier;
    };
    std::optional<Maintien> maintien_;
};
