#include "profile/Profil.h"

#include "profile/Etat_collection.h"

namespace orvaline {

void Profil::reinitialiser() {
    for (auto& r : raies) {
        r.nb_points = 0;
        for (auto& p : r.points) {
            p.ht = 0.0f;
            p.hd = 0.0f;
        }
    }
    plusieurs_raies = false;
    ht_min = 2000.0f;
    hd_min = 2000.0f;
    ht_max = -100.0f;
    hd_max = 0.0f;
}

void Etat_collection::ranger_valeurs_trou() {
    Entree_trou& e = entree_courante();
    const Valeurs_forage& f = profil.forage;
    e.distance = f.distance;
    e.angle = f.angle;
    e.diametre = f.diametre;
    e.profondeur = f.profondeur;
    e.banquette_mesuree = f.banquette_mesuree;
    e.bourrage = f.bourrage;
}

void Etat_collection::reprendre_valeurs_trou() {
    const Entree_trou& e = entree_courante();
    Valeurs_forage& f = profil.forage;
    f.distance = e.distance;
    f.angle = e.angle;
    f.diametre = e.diametre;
    f.profondeur = e.profondeur;
    f.banquette_mesuree = e.banquette_mesuree;
    f.bourrage = e.bourrage;
}

}  // namespace orvaline
