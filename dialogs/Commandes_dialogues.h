// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of the operator's dialogs: "Informations sur le profil" (32797, F7), "Réglage du
// Forage" (32775, F2, the command bar) and "Réglage bourrage par défaut" (32805), and the
// information window's new start after every profile read.

#include <QPointer>
#include <functional>
#include <optional>

#include "geometry/Appliquer_tous.h"

class Bourage_defaut;
class CLASSML1;
class Hote_fenetre;
class Profil_info;
struct Etat_application;

class Commandes_dialogues {
public:
    Commandes_dialogues(Etat_application& etat, Hote_fenetre& hote);
    ~Commandes_dialogues();

    // Runs a modal dialog and returns its result (QDialog::Accepted or Rejected); tests drive it.
    template <class D>
    using Conduite = std::function<int(D&)>;

    // 32797: opens the information window beside the main window, or closes it.
    void informations_profil();
    // The survey changed (quoi: the bits of orvaline::changement): the open information window
    // shows it now, and starts again (place, selection) on another profile or file.
    void suivre_profil(unsigned quoi);
    // 32775: the drilling values, then, when something changed, the offer to apply them to all
    // profiles. Cancel leaves the values as they were.
    void reglage_forage(const Conduite<CLASSML1>& conduite = {});
    // 32805: the default stemming height, written to "Config.cfg" on OK.
    void bourrage_defaut(const Conduite<Bourage_defaut>& conduite = {});

    Profil_info* fenetre_info() const;
    bool dialogue_forage_ouvert() const { return forage_ouvert_; }

private:
    // "Appliquer à tous les profils", from the drilling dialog or the information window: the edit
    // of the profile shown written, then the selected values (by default the profile's own) given
    // to every profile with drilling values, the profile shown kept, and how many changed said.
    void appliquer_a_tous_forage(const orvaline::Selection_appliquer& selection,
                                 const std::optional<orvaline::Valeurs_appliquees>& valeurs);

    Etat_application& etat_;
    Hote_fenetre& hote_;
    QPointer<Profil_info> info_;
    bool forage_ouvert_ = false;
};
