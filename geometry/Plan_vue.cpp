// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Plan_vue.h"

#include <algorithm>

#include "geometry/Figures_profil.h"
#include "profile/Format_nombres.h"
#include "geometry/Tolerance.h"
#include "geometry/Trace_raie.h"
#include "geometry/Tronquer.h"

namespace orvaline {

namespace {

// A figure as the screens write it: on the file's decimals, never the float's binary noise.
std::string chiffre(float v, int decimales) { return fixe(decimal_fichier(v), decimales); }
// Two decimals unless the caller asks otherwise: 4.0 reads "4.00m", while the cursor's position
// and a positive subdrilling ask for one.
std::string metres(float v, int decimales = 2) { return chiffre(v, decimales) + "m"; }

// Characters of a UTF-8 text (its code points).
int nb_caracteres(const std::string& s) {
    int n = 0;
    // A UTF-8 continuation byte has 10 as its top bits, so the mask gives 0x80 and it is not
    // counted: "Précédente" is 12 bytes but 10 characters, which keeps the width estimates right
    // for accented labels.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Horizontal place of a label of n characters, estimated at 11 pixels each, in a third.
int centre_tiers(int tiers, int n, int decalage) { return (tiers - n * 11) / 2 + decalage; }

// The name without its last four characters (".log"), as the window's title rule has it.
std::string sans_extension(const std::string& nom) {
    // A name under four characters gives an empty text. The size test matters because size() - 4
    // is unsigned: below 4 it would wrap, and substr would return the whole name.
    return nb_caracteres(nom) >= 4 && nom.size() >= 4 ? nom.substr(0, nom.size() - 4) : std::string();
}

// Turns the metres of the pass into pixel marks. It reads v.profil and the marks in vue, so
// disposer_profil must have filled both before; the fields it leaves alone keep their defaults,
// which mean "not drawn".
void disposer_marques(Plan_vue& v, const Etat_collection& etat, const Mesures_profil& m, const Reperes_vue& vue) {
    Marques_vue& k = v.marques;
    const Plan_profil& g = v.profil;
    const Transformation_vue& tv = g.transformation;
    const Profil& pr = etat.profil;
    const Valeurs_forage& f = pr.forage;
    const Raie& raie = pr.raie1();
    const float H = pr.ht_max;
    const float ht0 = raie.points[0].ht, hd0 = raie.points[0].hd;
    const Angle_trou a = Angle_trou::depuis_degres(f.angle);
    const bool impression = v.disposition == Disposition_vue::impression;
    const int W = v.largeur_client, hc = v.hauteur_client;

    // Set before the early return, so point editing still gets the toe row. There dessinees and
    // trou stay false, and disposer_vue then adds neither the loading nor a proposed hole.
    k.y_pied = tv.y(0.0f);
    if (v.disposition == Disposition_vue::edition_points) return;
    k.dessinees = true;
    k.croix_curseur = !impression;
    k.curseur_x = vue.curseur_x;
    k.curseur_y = vue.curseur_y;

    if (g.trou_dessine) {
        k.trou = true;
        k.positions = vue.trou;
        const Positions_trou& t = k.positions;
        const int xt = t.x_tete_trou, yt = t.y_tete_trou, xp = t.x_pied_trou, yp = t.y_pied_trou;
        if (impression) {
            std::vector<Texte_vue> numeros;
            // Bounded by both counts: banquettes is empty when the pass computed no burdens, and
            // then no number and no perpendicular is laid out.
            for (std::size_t i = 0; i < g.banquettes.size() && static_cast<int>(i) < raie.nb_points; ++i) {
                const Point_profil& pt = raie.points[i];
                const Banquette_point& b = g.banquettes[i];
                const int x = tv.x(pt.hd), y = tv.y(pt.ht);
                numeros.push_back({x + 10, y - 10, std::to_string(i + 1)});
                k.perpendiculaires.push_back(
                    {x, y, tv.x(static_cast<float>(pt.hd + b.b * a.c)), tv.y(static_cast<float>(ht0 - b.p * a.c))});
            }
            // On paper a number over another is unreadable: the table lists every point.
            k.numeros_points = sans_chevauchement(numeros);
        }
        // The cast drops the fraction, so 12.7 degrees reads "12°" beside the collar; the panel
        // gives the same angle with two decimals.
        k.angle = {xt - 65, yt, std::to_string(static_cast<int>(f.angle)) + "°"};
        if (!impression) {
            k.fleche_sommet = true;
            // The crest can fall outside the client area; bounding it as the collar is bounded
            // keeps both ends of the arrow within 0..W.
            k.x_crete = borner(tv.x(hd0), 0, W);
            k.sommet = {xt + 1, yt, texte_banquette_sommet("", f.distance, f.banquette_mesuree)};
        }
        if (g.curseur_perpendiculaire) {
            const float D = g.curseur.distance_trou_front, P = g.curseur.position;
            const int cx = vue.curseur_x, cy = vue.curseur_y;
            k.perpendiculaire_curseur = true;
            // Starts on the cursor's own pixel and ends on the hole's axis, found from the
            // perpendicular distance and the position along the hole. Both are held in the pass's
            // reading, so the line and its two labels agree.
            k.trait_curseur = {cx, cy, tv.x(static_cast<float>(g.curseur.hd + D * a.c)),
                               tv.y(static_cast<float>(ht0 - P * a.c))};
            k.d_trou_front = {cx + 5, cy - 10, "D Trou-Front=" + metres(D)};
            k.p_curseur = {cx + 5, cy + 10, "P=" + metres(P, 1)};
        }
        // Middle of the drawn axis, then 55 pixels left. With the collar at (400, 200) and the
        // bottom at (340, 500) the label goes to (315, 350).
        k.profondeur = {xt + (xp - xt) / 2 - 55, yt + (yp - yt) / 2, metres(f.profondeur)};
        if (f.banquette > 0.0f) {
            const Bornes_tolerance b = bornes_tolerance(f.banquette, f.pourcentage);
            // A burden is measured square to the hole, so dividing by a.c gives its length along
            // the collar row, counted from the collar back towards the face. For a vertical hole 4
            // m from the crest, burdens of 4, 4.4 and 3.6 m fall at hd0, hd0 - 0.4 and hd0 + 0.4.
            for (float ecart : {f.banquette, b.haute, b.basse})
                k.x_tolerances.push_back(tv.x(static_cast<float>(hd0 + f.distance - ecart / a.c)));
        }
    }

    // Face height, from the toe level up to the crest.
    k.y_front = tv.y(H);
    // Halfway from the crest row to a lower end taken 20 pixels above the client's bottom, less
    // the subdrilling in pixels. With hc 600, 1 m at 40 pixels a metre and the crest at 140, the
    // lower end is 540 and the label row 340.
    const double milieu =
        k.y_front + ((hc - static_cast<double>(m.surprofondeur) * static_cast<double>(vue.echelle) - 20) - k.y_front) / 2;
    k.hauteur_front = {30, tronquer(milieu), metres(H)};

    if (g.trou_dessine) {
        const float s = m.surprofondeur;
        // The same exact test as in repere_surprofondeur_y, which returns the previous row for 0:
        // that row is read here only when it belongs to a real mark.
        if (s != 0.0f) {
            k.repere_surprofondeur = true;
            k.y_fond = tv.y(-s);
            k.sens_surprofondeur = s < 0.0f ? 1 : -1;  // arrowheads point outwards from the span
            k.surprofondeur = {30, vue.repere_surprofondeur_y, s < 0.0f ? metres(s) : metres(s, 1)};
            k.boutons_surprofondeur = !impression;
        }
    }
}

// The loading as the document computed it, placed in the view: the column between the stemming
// and the bottom, cut by the decks, along the hole's axis as the hole is drawn; the thin charged
// points of the face and the stretches between consecutive ones.
Chargement_vue disposer_chargement(const Chargement_trou& c, const Profil& pr, const Transformation_vue& tv,
                                   int largeur_client) {
    Chargement_vue cv;
    const Valeurs_forage& f = pr.forage;
    const Raie& raie = pr.raie1();
    const float ht0 = raie.points[0].ht, hd0 = raie.points[0].hd;
    const Angle_trou a = Angle_trou::depuis_degres(f.angle);
    // A point of the axis at position p from the collar, held within the drawn hole as its ends are.
    auto trait_axe = [&](double debut, double fin) {
        auto x = [&](double p) { return borner(tv.x(static_cast<float>(hd0 + f.distance - a.s * p)), 0, largeur_client); };
        auto y = [&](double p) {
            return borner(tv.y(static_cast<float>(ht0 - a.c * p)), HAUT_ZONE_DESSIN, tv.hauteur_client);
        };
        return Trait{x(debut), y(debut), x(fin), y(fin)};
    };

    // Without a charged column no trace is added along the axis, but the thin points of the face
    // are still laid out below.
    if (c.longueur_colonne > 0.0) {
        const double S = decimal_fichier(f.bourrage), P = S + c.longueur_colonne;
        double charge_depuis = S;
        // charge_depuis is where the explosive not yet drawn begins. Stemming 3 m, column 9 m and
        // a deck from 6 to 7 m give explosive 3-6, deck 6-7, explosive 7-12. The decks must come
        // in order from the collar: one listed after a deeper one would lie under explosive
        // already drawn.
        for (const Bouchon& b : c.bouchons) {
            if (plus_grand_que(b.debut, charge_depuis)) cv.explosif.push_back(trait_axe(charge_depuis, b.debut));
            cv.bouchons.push_back(trait_axe(b.debut, b.fin));
            // The maximum keeps a deck that ends inside an earlier one from moving the start back
            // up, which would draw explosive over the earlier deck.
            charge_depuis = std::max(charge_depuis, b.fin);
        }
        if (plus_grand_que(P, charge_depuis)) cv.explosif.push_back(trait_axe(charge_depuis, P));
    }

    const Point_charge* precedent = nullptr;
    Point_ecran point_precedent;
    for (const Point_charge& pt : c.points) {
        if (pt.indice < 0 || pt.indice >= raie.nb_points) continue;
        const Point_profil& face = raie.points[pt.indice];
        const Point_ecran e{tv.x(face.hd), tv.y(face.ht)};
        if (pt.trop_mince) {
            cv.points_minces.push_back(e);
            // Both neighbours must be thin and their indices consecutive: thin points 3, 4 and 6
            // give one stretch, 3-4, and point 6 keeps only its own mark.
            if (precedent && precedent->trop_mince && precedent->indice == pt.indice - 1)
                cv.front_mince.push_back({point_precedent.x, point_precedent.y, e.x, e.y});
        }
        precedent = &pt;
        point_precedent = e;
    }
    return cv;
}

}  // namespace

std::string texte_banquette_sommet(const std::string& prefixe, float distance, float banquette_mesuree) {
    // The difference is taken on the file's decimals, whereas the branches compare the floats
    // themselves. 5.2 against 5.0 reads "5.20m(+0.20)", against 5.5 "5.20m(-0.30)"; fixe writes
    // the minus, only the plus is added here.
    const double ecart = decimal_fichier(distance) - decimal_fichier(banquette_mesuree);
    if (banquette_mesuree < distance) return prefixe + metres(distance) + "(+" + fixe(ecart, 2) + ")";
    if (banquette_mesuree > distance) return prefixe + metres(distance) + "(" + fixe(ecart, 2) + ")";
    return prefixe + metres(distance) + "(0.0)";
}

// Rows have fixed places 20 pixels apart, so a figure left out leaves its row blank and the others
// do not move. The columns start at 10, L / 3 and 2 * L / 3.
std::vector<Texte_vue> textes_panneau(const Etat_collection& c, const Mesures_profil& m, float ht_max,
                                      const std::string& nom_sans_extension, int L) {
    const Profil& pr = c.profil;
    const Valeurs_forage& f = pr.forage;
    std::vector<Texte_vue> t;
    t.push_back({10, 10, "Numéro de mesure = " + std::to_string(c.profil_courant)});
    // Without drilling values the hole number is another profile's; without a hole there is no
    // burden and no surface.
    if (pr.avec_forage) t.push_back({10, 30, "Numéro du trou affecté = " + std::to_string(f.num_trou)});
    t.push_back({10, 70, "Hauteur du front de taille = " + metres(ht_max)});
    if (a_un_trou(pr)) t.push_back({10, 90, "Surface de Profil = " + metres(m.surface_profil) + "²"});
    t.push_back({10, 110, "Nombre de points mesurés = " + std::to_string(pr.raie1().nb_points)});
    if (a_un_trou(pr)) {
        const int x2 = L / 3, x3 = 2 * L / 3;
        t.push_back({x2, 10, "Banquette minimum = " + metres(m.banquette_min) + " à " + metres(m.position_min)});
        t.push_back({x2, 30, "Banquette maximum = " + metres(m.banquette_max) + " à " + metres(m.position_max)});
        t.push_back({x2, 50, "Banquette moyenne = " + metres(m.banquette_moyenne)});
        t.push_back({x2, 70, texte_banquette_sommet("Banquette au sommet = ", f.distance, f.banquette_mesuree)});
        t.push_back({x2, 90, "Banquette au pied = " + metres(m.banquette_pied)});
        t.push_back({x2, 110, "Banquette Théorique = " + metres(f.banquette) + "+-" + std::to_string(f.pourcentage) + "%"});
        t.push_back({x3, 10, "Profondeur du trou = " + metres(f.profondeur)});
        t.push_back({x3, 30, "Profondeur verticale du trou = " + metres(m.profondeur_verticale)});
        t.push_back({x3, 50, "Surprofondeur = " + metres(m.surprofondeur, 1)});
        t.push_back({x3, 70, "Angle de forage = " + chiffre(f.angle, 2) + "°"});
        t.push_back({x3, 90, "Hauteur de Bourrage = " + metres(f.bourrage)});
        t.push_back({x3, 110, "Distance maxi mesurée = " + metres(pr.hd_max)});
    }
    t.push_back({10, 50, nom_sans_extension});
    return t;
}

std::vector<Texte_vue> textes_boutons(int L, bool fichier_ouvert, const std::string& nom, int profil_courant,
                                      int nb_profil) {
    const int tiers = L / 3, deux_tiers = 2 * L / 3;
    std::vector<Texte_vue> t;
    if (fichier_ouvert) {
        const std::string mesure = "Mesure", precedente = "Précédente";
        // With L = 800 a third is 266 pixels: 6 characters take 66, so the label starts at (266 -
        // 66) / 2 + 10 = 110.
        t.push_back({centre_tiers(tiers, nb_caracteres(mesure), 10), 35, mesure});
        t.push_back({centre_tiers(tiers, nb_caracteres(precedente), 10), 60, precedente});
    } else {
        t.push_back({95, 35, "Supprimer"});
        t.push_back({95, 60, "le Profil"});
    }
    // A name wider than its third gives a negative half, so it spreads evenly into both
    // neighbours: 26 characters at L = 800 start at 256, left of 266.
    t.push_back({centre_tiers(tiers, nb_caracteres(nom), tiers), 35, nom});
    const std::string numero = "Profil n°" + std::to_string(profil_courant) + "/" + std::to_string(nb_profil);
    t.push_back({centre_tiers(tiers, nb_caracteres(numero), tiers), 60, numero});
    // Both lines take the place computed for the 6 characters of "Mesure", so they share a left
    // edge.
    const int x_droite = centre_tiers(tiers, 6, deux_tiers - 10);
    t.push_back({x_droite, 35, "Mesure"});
    t.push_back({x_droite, 60, "Suivante"});
    return t;
}

// Earlier labels win. A dropped label takes no room: a later one that overlaps only that one is
// kept.
std::vector<Texte_vue> sans_chevauchement(const std::vector<Texte_vue>& textes) {
    constexpr int largeur_caractere = 7, hauteur = 12;
    std::vector<Texte_vue> gardes;
    for (const Texte_vue& t : textes) {
        const int l = largeur_caractere * nb_caracteres(t.texte);
        bool libre = true;
        for (const Texte_vue& g : gardes) {
            const int lg = largeur_caractere * nb_caracteres(g.texte);
            // Strict comparisons let boxes touch. With "1" kept at (10, 10), its box ends at x =
            // 17: "2" at (15, 12) is dropped, "3" at (17, 10) stays.
            if (t.x < g.x + lg && g.x < t.x + l && t.y < g.y + hauteur && g.y < t.y + hauteur) {
                libre = false;
                break;
            }
        }
        if (libre) gardes.push_back(t);
    }
    return gardes;
}

Plan_vue disposer_vue(const Etat_collection& etat, const Mesures_profil& m, Reperes_vue& vue,
                      const Parametres_vue& p) {
    Plan_vue v;
    v.disposition = p.disposition;
    v.largeur_client = p.largeur_client;
    v.hauteur_client = p.hauteur_client;
    v.largeur_fenetre = p.largeur_fenetre;
    const bool impression = p.disposition == Disposition_vue::impression;

    // The geometry of this pass first; the panel then shows the figures of the profile drawn.
    const Parametres_passe pp{p.largeur_client, p.hauteur_client, p.disposition == Disposition_vue::edition_points,
                              p.table_valeurs_affichee, impression};
    // Must come first: it fills the scale, cursor and hole positions in vue that the marks read,
    // and the transformation used by the loading and the proposed hole.
    v.profil = disposer_profil(etat, m, vue, pp);

    // Print or the asked-for panel wins over the command bar; the buttons show only when neither
    // holds the band, and otherwise bandeau stays aucun.
    if (p.panneau_valeurs || impression) {
        v.bandeau = Bandeau_vue::panneau;
        v.textes_bandeau = textes_panneau(etat, m, etat.profil.ht_max, sans_extension(p.nom_fichier), p.largeur_fenetre);
    } else if (!p.barre_commandes) {
        v.bandeau = Bandeau_vue::boutons;
        v.textes_bandeau =
            textes_boutons(p.largeur_fenetre, p.fichier_ouvert, p.nom_fichier, etat.profil_courant, etat.nb_profil);
    }
    v.legende = etat.profil.plusieurs_raies;
    if (v.profil.raie_tracee) disposer_marques(v, etat, m, vue);
    // Tested after the marks, since marques.trou is set there: with the table shown or in point
    // editing it is still false and no loading is laid out.
    if (p.avec_chargement && p.chargement && p.chargement->avec_forage && v.marques.trou)
        v.chargement = disposer_chargement(*p.chargement, etat.profil, v.profil.transformation, p.largeur_client);
    const Raie& raie = etat.profil.raie1();
    if (p.trou_propose && v.marques.dessinees && raie.nb_points > 0) {
        const Trou_evalue& t = *p.trou_propose;
        Trou_propose_vue tp;
        tp.trace = tracer_trou_propose(v.profil.transformation, raie, t.distance, t.angle, t.profondeur);
        tp.texte = {tp.trace.tete.x + 15 + 4, tp.trace.tete.y - 4, chiffre(t.angle, 1) + "° " + metres(t.distance, 1)};
        v.trou_propose = tp;
    }
    return v;
}

}  // namespace orvaline
