#include "Bandeau_profil.h"

#include <QFileInfo>
#include <QPainter>

#include "Ressources_dessin.h"

namespace Bandeau_profil {

namespace {

double d(float v) { return static_cast<double>(v); }

// Horizontal place of a label of n characters, estimated at 11 pixels each, in a third.
int centre_tiers(int tiers, int n, int decalage) { return (tiers - n * 11) / 2 + decalage; }

}  // namespace

QString texte_banquette_sommet(const char* prefixe, float distance, float banquette_mesuree) {
    const QString p = QString::fromUtf8(prefixe);
    if (banquette_mesuree < distance)
        return p + QString::asprintf("%1.2fm(+%1.2f)", d(distance), d(distance - banquette_mesuree));
    if (banquette_mesuree > distance)
        return p + QString::asprintf("%1.2fm(%1.2f)", d(distance), d(distance - banquette_mesuree));
    return p + QString::asprintf("%1.2fm(0.0)", d(distance));
}

std::vector<Texte_place> textes_panneau(const orvaline::Etat_collection& c, const orvaline::Mesures_profil& m,
                                        float ht_max, const QString& nom_fichier, int L) {
    const orvaline::Profil& pr = c.profil;
    const orvaline::Valeurs_forage& f = pr.forage;
    std::vector<Texte_place> t;
    t.push_back({10, 10, QString::asprintf("Numéro de mesure = %i", c.profil_courant)});
    t.push_back({10, 30, QString::asprintf("Numéro du trou affecté = %i", f.num_trou)});
    t.push_back({10, 70, QString::asprintf("Hauteur du front de taille = %1.2fm", d(ht_max))});
    t.push_back({10, 90, QString::asprintf("Surface de Profil = %1.2fm²", d(m.surface_profil))});
    t.push_back({10, 110, QString::asprintf("Nombre de points mesurés = %i", pr.raie1().nb_points - 1)});
    if (f.distance > 0.0f) {
        const int x2 = L / 3, x3 = 2 * L / 3;
        t.push_back({x2, 10, QString::asprintf("Banquette minimum = %1.2fm à %1.2fm", d(m.banquette_min),
                                               d(m.position_min))});
        t.push_back({x2, 30, QString::asprintf("Banquette maximum = %1.2fm à %1.2fm", d(m.banquette_max),
                                               d(m.position_max))});
        t.push_back({x2, 50, QString::asprintf("Banquette moyenne = %1.2fm", d(m.banquette_moyenne))});
        t.push_back({x2, 70, texte_banquette_sommet("Banquette au sommet = ", f.distance, f.banquette_mesuree)});
        t.push_back({x2, 90, QString::asprintf("Banquette au pied = %1.2fm", d(m.banquette_pied))});
        t.push_back({x2, 110, QString::asprintf("Banquette Théorique = %1.2fm+-%i%%", d(f.banquette), f.pourcentage)});
        t.push_back({x3, 10, QString::asprintf("Profondeur du trou = %1.2fm", d(f.profondeur))});
        t.push_back({x3, 30, QString::asprintf("Profondeur verticale du trou = %1.2fm", d(m.profondeur_verticale))});
        t.push_back({x3, 50, QString::asprintf("Surprofondeur = %1.1fm", d(m.surprofondeur))});
        t.push_back({x3, 70, QString::asprintf("Angle de forage = %1.2f°", d(f.angle))});
        t.push_back({x3, 90, QString::asprintf("Hauteur de Bourage = %1.2fm", d(f.bourrage))});
        t.push_back({x3, 110, QString::asprintf("Distance maxi mesurée = %1.2fm", d(pr.hd_max))});
    }
    t.push_back({10, 50, nom_fichier});
    return t;
}

std::vector<Texte_place> textes_boutons(int L, bool fichier_ouvert, const QString& chemin_fichier,
                                        int profil_courant, int nb_profil) {
    const int tiers = L / 3, deux_tiers = 2 * L / 3;
    std::vector<Texte_place> t;
    if (fichier_ouvert) {
        const QString mesure = QStringLiteral("Mesure"), precedente = QStringLiteral("Précédente");
        t.push_back({centre_tiers(tiers, mesure.size(), 10), 35, mesure});
        t.push_back({centre_tiers(tiers, precedente.size(), 10), 60, precedente});
    } else {
        t.push_back({95, 35, QStringLiteral("Supprimer")});
        t.push_back({95, 60, QStringLiteral("le Profil")});
    }
    const QString nom = QFileInfo(chemin_fichier).fileName();
    t.push_back({centre_tiers(tiers, nom.size(), tiers), 35, nom});
    const QString numero = QString::asprintf("Profil n°%i/%i", profil_courant, nb_profil);
    t.push_back({centre_tiers(tiers, numero.size(), tiers), 60, numero});
    const int x_droite = centre_tiers(tiers, 6, deux_tiers - 10);
    t.push_back({x_droite, 35, QStringLiteral("Mesure")});
    t.push_back({x_droite, 60, QStringLiteral("Suivante")});
    return t;
}

void dessiner_textes(QPainter& p, const std::vector<Texte_place>& textes) {
    for (const Texte_place& t : textes) ecrire(p, t.x, t.y, t.texte);
}

void dessiner_legende(QPainter& p) {
    p.setPen(QColor(0, 0, 0));
    ecrire(p, 10, 130, QStringLiteral("Raie n°1 <-"));
    p.setPen(QColor(255, 0, 0));
    ecrire(p, 10, 150, QStringLiteral("Raie n°2"));
    p.setPen(QColor(0, 255, 0));
    ecrire(p, 10, 170, QStringLiteral("Raie n°3"));
    p.setPen(QColor(0, 0, 0));
    ecrire(p, 10, 190, QStringLiteral("Moyenne"));
}

}  // namespace Bandeau_profil
