// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Proposer le forage" (F9) and "Proposer pour tous les profils": the proposed hole weighed beside
// the current one, drawn dashed in the profile view meanwhile, and stored as a typed hole is.

#include <functional>

class Hote_fenetre;
class Proposition_dialogue;
class Propositions_tous;
class QWidget;
struct Etat_application;

class Commandes_proposition {
public:
    Commandes_proposition(Etat_application& etat, Hote_fenetre& hote) : etat_(etat), hote_(hote) {}

    // Runs a modal dialog and returns its result; tests drive it.
    template <class D>
    using Conduite = std::function<int(D&)>;

    // The current profile's proposal beside its hole. "Appliquer" stores it into the profile and its
    // hole entry as the drilling values' OK does (the profile is then modified), "Annuler" changes
    // nothing; a profile without a proposal says why.
    void proposer_forage(const Conduite<Proposition_dialogue>& conduite = {},
                         const Conduite<Propositions_tous>& conduite_tous = {});
    // Every profile's proposal in a table; the ticked rows are written in one atomic rewrite.
    void proposer_tous(const Conduite<Propositions_tous>& conduite = {});

private:
    void placer(QWidget& dialogue) const;
    // Every window shows the profile as it now stands.
    void rafraichir();

    Etat_application& etat_;
    Hote_fenetre& hote_;
};
