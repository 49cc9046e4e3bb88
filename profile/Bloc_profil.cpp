// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Bloc_profil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "profile/Format_nombres.h"
#include "profile/Lecture_lignes.h"

namespace orvaline {

namespace {

constexpr std::string_view fin_ligne = "\r\n";

using Code = Message::Code;

// "HT=%f\tHD=%f" and, on scan line 1, the remark: everything after the blanks that follow the
// HD value, trailing blanks dropped, at most 149 bytes.
bool lire_point(std::string_view s, bool avec_remarque, float& ht, float& hd, std::string_view& remarque) {
    if (!consommer(s, "HT=") || !lire_float(s, ht)) return false;
    sauter_blancs(s);
    if (!consommer(s, "HD=") || !lire_float(s, hd)) return false;
    remarque = {};
    if (avec_remarque) {
        sauter_blancs(s);
        if (s.size() > static_cast<std::size_t>(MAX_REMARQUE)) s = s.substr(0, MAX_REMARQUE);
        remarque = sans_blancs_finals(s);
    }
    return true;
}

// As scanf reads "CLE=%f" and "CLE=%i": the number at the start of the value, the rest ignored
// ("DISTANCE=3.0 m" is 3.0, "POURCENTAGE=12.5" is 12).
bool lire_cle_float(std::string_view s, std::string_view cle, float& v) { return consommer(s, cle) && lire_float(s, v); }

bool lire_cle_entier(std::string_view s, std::string_view cle, int& v) { return consommer(s, cle) && lire_entier(s, v); }

// Reads the nine drilling lines by position (the ninth may be the block's "FIN_PROFIL").
Resultat lire_forage(Lecture_lignes& lignes, Forage_lu& forage) {
    Valeurs_forage& v = forage.valeurs;
    struct Cle {
        std::string_view nom;
        float* f;
        int* i;
    };
    const std::array<Cle, 9> cles = {{{"NUM_TROU=", nullptr, &v.num_trou},
                                      {"DISTANCE=", &v.distance, nullptr},
                                      {"ANGLE=", &v.angle, nullptr},
                                      {"DIAMETRE=", &v.diametre, nullptr},
                                      {"PROFONDEUR=", &v.profondeur, nullptr},
                                      {"BANQUETTE=", &v.banquette, nullptr},
                                      {"POURCENTAGE=", nullptr, &v.pourcentage},
                                      {"BANQUETTE_MESUREE=", &v.banquette_mesuree, nullptr},
                                      {"BOURRAGE=", &v.bourrage, nullptr}}};
    for (std::size_t i = 0; i < cles.size(); ++i) {
        const Cle& c = cles[i];
        std::string_view ligne;
        if (!lignes.suivante(ligne))
            return Resultat::echec(Erreur::ligne_illisible, {.code = Code::forage_coupe,
                                                             .ligne = lignes.numero() + 1,
                                                             .detail = std::string(c.nom)});
        if (i == cles.size() - 1 && sans_blancs_finals(ligne) == "FIN_PROFIL") {
            forage.ancienne_forme = true;
            break;
        }
        const bool lu = c.f ? lire_cle_float(ligne, c.nom, *c.f) : lire_cle_entier(ligne, c.nom, *c.i);
        if (!lu)
            return Resultat::echec(Erreur::ligne_illisible, {.code = Code::ligne_forage_illisible,
                                                             .ligne = lignes.numero(),
                                                             .detail = std::string(c.nom)});
        if (i == 0 && (v.num_trou < 0 || v.num_trou >= MAX_TROUS))
            return Resultat::echec(Erreur::capacite_depassee, {.code = Code::trou_hors_limites,
                                                               .ligne = lignes.numero(),
                                                               .valeur = v.num_trou,
                                                               .limite = MAX_TROUS - 1});
        if (c.i == &v.pourcentage && (v.pourcentage < 0 || v.pourcentage > MAX_POURCENTAGE))
            return Resultat::echec(Erreur::capacite_depassee, {.code = Code::valeur_hors_limites,
                                                               .ligne = lignes.numero(),
                                                               .valeur = v.pourcentage,
                                                               .limite = MAX_POURCENTAGE,
                                                               .detail = std::string(c.nom)});
    }
    forage.present = true;
    return {};
}

// Control characters become spaces, at most 149 bytes.
void ajouter_remarque(std::string& s, std::string_view remarque) {
    for (char c : remarque.substr(0, MAX_REMARQUE)) {
        const auto o = static_cast<unsigned char>(c);
        s += (o < 0x20 || o == 0x7F) ? ' ' : c;
    }
}

// The line is built on the stack and appended at once: a batch writes some 15,000 of them.
void ecrire_point(std::string& s, const Point_profil& pt, int decimales, bool avec_remarque) {
    char ligne[2 * TAILLE_FIXE_MAX + MAX_REMARQUE + 16];
    char* p = std::copy_n("HT=", 3, ligne);
    p = ecrire_fixe(p, pt.ht, decimales);
    p = std::copy_n("\tHD=", 4, p);
    p = ecrire_fixe(p, pt.hd, decimales);
    if (avec_remarque) {
        *p++ = '\t';
        for (char c : std::string_view(pt.remarque).substr(0, MAX_REMARQUE)) {
            const auto o = static_cast<unsigned char>(c);
            *p++ = (o < 0x20 || o == 0x7F) ? ' ' : c;
        }
    }
    *p++ = '\r';
    *p++ = '\n';
    s.append(ligne, p);
}

void ecrire_cle(std::string& s, std::string_view cle, double v, int decimales) {
    s += cle;
    ajouter_fixe(s, v, decimales);
    s += fin_ligne;
}

void ecrire_cle(std::string& s, std::string_view cle, int v) {
    s += cle;
    s += std::to_string(v);
    s += fin_ligne;
}

}  // namespace

Resultat lire_bloc(std::string_view bloc, int premiere_ligne, Profil& p, Forage_lu& forage, int& nb_lus_raie1) {
    // The block is read whole before p changes, so that a block refused leaves p as it was
    // without the caller keeping a copy of it.

    // Written field by field from scalars: copying whole records that were just filled piece by
    // piece stalls the processor on every line.
    struct Point_lu {
        float ht, hd;
        std::size_t debut_remarque, taille_remarque;  // in bloc
    };
    struct Lecture {
        std::array<std::array<Point_lu, MAX_POINTS>, 3> points;  // only the slots written are read
        std::array<int, 3> nb{0, 0, 0};
        std::array<int, 3> occupes{0, 0, 0};     // slots written, discarded points included
        bool plusieurs_raies = false;
        // Start values of a reset: hd_ht_min and hd_ht_max are kept until a point replaces them.
        float ht_min = 2000.0f, hd_ht_min, ht_max = -100.0f, hd_ht_max, hd_min = 2000.0f, hd_max = 0.0f;
    };
    Lecture lu;
    lu.hd_ht_min = p.hd_ht_min;
    lu.hd_ht_max = p.hd_ht_max;

    Lecture_lignes lignes(bloc, premiere_ligne);
    forage = Forage_lu{};
    forage.valeurs = p.forage;  // fields keep their values until their line is read
    int raie = 0;

    // The block's two opening lines (NUM_PROFIL, NUM_RAIE=1) are never interpreted. Key lines are
    // compared without their trailing blanks and CR.
    std::string_view ligne, courante;
    auto suivante = [&]() {
        if (!lignes.suivante(ligne)) return false;
        courante = sans_blancs_finals(ligne);
        return true;
    };
    bool fin = !suivante() || !suivante();
    if (!fin && (courante == "VALEUR_FORAGE=1" || courante == "VALEUR_FORAGE=0")) {
        const int a_sauter = courante == "VALEUR_FORAGE=1" ? 6 : 2;
        for (int i = 0; i < a_sauter && !fin; ++i) fin = !suivante();
    }

    // A 151st point is kept only when the header that discards it follows at once (line 1 before
    // "NUM_RAIE=2", line 2 before "NUM_RAIE=3"); any other point beyond 150 refuses the file,
    // whatever headers come after it.
    int ligne_de_trop = 0;
    auto trop_de_points = [&](int r, int numero) {
        return Resultat::echec(Erreur::capacite_depassee,
                               {.code = Code::trop_de_points, .ligne = numero, .raie = r + 1, .limite = MAX_POINTS});
    };
    while (!fin && courante != "VALEUR_FORAGE=1" && courante != "VALEUR_FORAGE=0") {
        const bool entete_raie = courante == "NUM_RAIE=2" || courante == "NUM_RAIE=3";
        if (ligne_de_trop) {
            const bool ecarte = entete_raie && (courante == "NUM_RAIE=2" ? raie == 0 : raie == 1);
            if (!ecarte) return trop_de_points(raie, ligne_de_trop);
            ligne_de_trop = 0;
        }
        if (entete_raie) {
            // The point read just before a new line's header is not part of the previous line.
            const int nouvelle = courante == "NUM_RAIE=2" ? 1 : 2;
            raie = nouvelle;
            lu.nb[nouvelle] = 0;
            lu.plusieurs_raies = true;
            if (lu.nb[nouvelle - 1] > 0) --lu.nb[nouvelle - 1];
        } else if (courante != "NUM_RAIE=1") {
            float ht = 0.0f, hd = 0.0f;
            std::string_view remarque;
            if (!lire_point(ligne, raie == 0, ht, hd, remarque))
                return Resultat::echec(Erreur::ligne_illisible,
                                       {.code = Code::ligne_point_illisible, .ligne = lignes.numero()});
            const int i = lu.nb[raie];
            if (i < MAX_POINTS) {
                Point_lu& pt = lu.points[raie][i];
                pt.ht = ht;
                pt.hd = hd;
                const std::size_t taille = remarque.size();
                pt.taille_remarque = taille;
                pt.debut_remarque = taille > 0 ? static_cast<std::size_t>(remarque.data() - bloc.data()) : 0;
                lu.occupes[raie] = std::max(lu.occupes[raie], i + 1);
            } else {
                ligne_de_trop = lignes.numero();  // i == MAX_POINTS: a 152nd point never gets here
            }
            noter_extremes(lu, ht, hd);
            ++lu.nb[raie];
        }
        fin = !suivante();
    }
    if (ligne_de_trop) return trop_de_points(raie, ligne_de_trop);

    const bool avec_forage = !fin && courante == "VALEUR_FORAGE=1";
    if (avec_forage) {
        if (Resultat r = lire_forage(lignes, forage); !r) return r;
    }

    // Everything parsed: p takes the block, as a reset (Profil::reinitialiser) and the reads would
    // leave it. A slot written keeps the last point read into it (a discarded point included);
    // the others are set to 0 and keep their remark.
    for (int r = 0; r < 3; ++r) {
        Raie& cible = p.raies[r];
        for (int i = 0; i < lu.occupes[r]; ++i) {
            const Point_lu& pt = lu.points[r][i];
            cible.points[i].ht = pt.ht;
            cible.points[i].hd = pt.hd;
            if (pt.taille_remarque == 0) cible.points[i].remarque.clear();
            else cible.points[i].remarque.assign(bloc.substr(pt.debut_remarque, pt.taille_remarque));
        }
        for (int i = lu.occupes[r]; i < MAX_POINTS; ++i) cible.points[i].ht = cible.points[i].hd = 0.0f;
        cible.nb_points = lu.nb[r];
    }
    p.plusieurs_raies = lu.plusieurs_raies;
    p.ht_min = lu.ht_min;
    p.hd_ht_min = lu.hd_ht_min;
    p.ht_max = lu.ht_max;
    p.hd_ht_max = lu.hd_ht_max;
    p.hd_min = lu.hd_min;
    p.hd_max = lu.hd_max;
    nb_lus_raie1 = lu.occupes[0];
    return {};
}

std::string remarque_ecrivable(std::string_view remarque) {
    std::string s;
    ajouter_remarque(s, remarque);
    return s;
}

Message defaut_ecriture(const Etat_collection& etat, int k) {
    Message m{.code = Code::profil_non_enregistrable, .profil = k, .suite = Suite::non_modifie};
    const Profil& p = etat.profil;
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < std::min(p.raies[r].nb_points, MAX_POINTS); ++i)
            if (!std::isfinite(p.raies[r].points[i].ht) || !std::isfinite(p.raies[r].points[i].hd)) {
                m.cause = Cause::point_invalide;
                m.valeur = i + 1;
                m.raie = r + 1;
                return m;
            }
    if (!p.avec_forage) return {};
    const Valeurs_forage& f = p.forage;
    if (f.num_trou < 0 || f.num_trou >= MAX_TROUS) {
        m.cause = Cause::trou_hors_limites;
        m.valeur = f.num_trou;
        m.limite = MAX_TROUS - 1;
        return m;
    }
    if (f.pourcentage < 0 || f.pourcentage > MAX_POURCENTAGE) {
        m.cause = Cause::pourcentage_hors_limites;
        m.valeur = f.pourcentage;
        m.limite = MAX_POURCENTAGE;
        return m;
    }
    for (float v : {f.distance, f.angle, f.diametre, f.profondeur, f.banquette, f.banquette_mesuree, f.bourrage})
        if (!std::isfinite(v)) {
            m.cause = Cause::valeur_non_nombre;
            return m;
        }
    return {};
}

std::string texte_bloc(const Etat_collection& etat, int k) {
    std::string s;
    ajouter_texte_bloc(s, etat, k);
    return s;
}

int ajouter_texte_bloc(std::string& s, const Etat_collection& etat, int k) {
    const Profil& p = etat.profil;
    const auto compte = [&](int r) { return std::clamp(p.raies[r].nb_points, 0, MAX_POINTS); };
    const int n1 = compte(0), n2 = compte(1), n3 = compte(2);
    s.reserve(s.size() + 320 + 32 * static_cast<std::size_t>(n1 + 1) + 48 * static_cast<std::size_t>(n2 + n3 + 1));
    ecrire_cle(s, "NUM_PROFIL=", k);
    s += "NUM_RAIE=1";
    s += fin_ligne;

    for (int i = 0; i < n1; ++i) ecrire_point(s, p.raies[0].points[i], 1, true);
    if (p.plusieurs_raies || n2 > 0 || n3 > 0) {
        if (n1 > 0) ecrire_point(s, p.raies[0].points[n1 - 1], 1, true);
        s += "NUM_RAIE=2";
        s += fin_ligne;
        for (int i = 0; i < n2; ++i) ecrire_point(s, p.raies[1].points[i], 6, false);
        if (n3 > 0) {
            if (n2 > 0) ecrire_point(s, p.raies[1].points[n2 - 1], 6, false);
            s += "NUM_RAIE=3";
            s += fin_ligne;
            for (int i = 0; i < n3; ++i) ecrire_point(s, p.raies[2].points[i], 6, false);
        }
    }

    if (p.avec_forage) {
        const Valeurs_forage& f = p.forage;
        s += "VALEUR_FORAGE=1";
        s += fin_ligne;
        ecrire_cle(s, "NUM_TROU=", f.num_trou);
        ecrire_cle(s, "DISTANCE=", f.distance, 1);
        ecrire_cle(s, "ANGLE=", f.angle, 1);
        ecrire_cle(s, "DIAMETRE=", f.diametre, 1);
        ecrire_cle(s, "PROFONDEUR=", f.profondeur, 1);
        ecrire_cle(s, "BANQUETTE=", f.banquette, 1);
        ecrire_cle(s, "POURCENTAGE=", f.pourcentage);
        ecrire_cle(s, "BANQUETTE_MESUREE=", f.banquette_mesuree, 2);
        ecrire_cle(s, "BOURRAGE=", f.bourrage, 2);
    } else {
        s += "VALEUR_FORAGE=0";
        s += fin_ligne;
    }
    s += "FIN_PROFIL";
    s += fin_ligne;
    // NUM_PROFIL, NUM_RAIE=1, the points, each further line's repeated point and header, the
    // drilling lines (or VALEUR_FORAGE=0) and FIN_PROFIL.
    int lignes = 2 + n1 + (p.avec_forage ? 10 : 1) + 1;
    if (p.plusieurs_raies || n2 > 0 || n3 > 0) {
        lignes += (n1 > 0) + 1 + n2;
        if (n3 > 0) lignes += (n2 > 0) + 1 + n3;
    }
    return lignes;
}

}  // namespace orvaline
