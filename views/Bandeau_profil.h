#pragma once
// The profile view's top band: the figures panel or the three button labels, and the line legend.

#include <QString>
#include <vector>

#include "Etat_collection.h"
#include "Mesures_profil.h"
#include "Disposition_profil.h"

class QPainter;
class Ressources_dessin;

namespace Bandeau_profil {

// The eighteen figures at their places (the second and third columns only with a burden at the
// crest). ht_max is the face height as the pass found it; the file name comes last.
std::vector<Texte_place> textes_panneau(const orvaline::Etat_collection& c, const orvaline::Mesures_profil& m,
                                        float ht_max, const QString& nom_fichier, int largeur);

// "Banquette au sommet" and the hole's crest label share this form: distance, then its
// difference to the measured burden with an explicit sign, or "(0.0)" when equal.
QString texte_banquette_sommet(const char* prefixe, float distance, float banquette_mesuree);

// The labels under the two top-band buttons and the title of the middle third.
std::vector<Texte_place> textes_boutons(int largeur, bool fichier_ouvert, const QString& chemin_fichier,
                                        int profil_courant, int nb_profil);

void dessiner_textes(QPainter& p, const std::vector<Texte_place>& textes);
void dessiner_legende(QPainter& p);

}  // namespace Bandeau_profil
