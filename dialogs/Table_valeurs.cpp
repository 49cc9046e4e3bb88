// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Table_valeurs.h"

#include <QTabBar>
#include <QWidget>

#include <algorithm>

#include "geometry/Calcul_mesures.h"
#include "geometry/Figures_profil.h"
#include "geometry/Liste_trous.h"
#include "etat/Commandes.h"
#include "profile/Cp1252.h"
#include "etat/Dialogues.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "etat/Lecture_profil.h"
#include "etat/Messages.h"
#include "geometry/Textes_forage.h"
#include "geometry/Textes_tableau.h"
#include "geometry/Tolerance.h"

namespace {

// A rectangle given by its left, top, right and bottom edges, the right and bottom excluded.
QRect rect_bords(int gauche, int haut, int droite, int bas) {
    return QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1));
}

QString metres(double v) { return QString::fromStdString(orvaline::texte_metres(v)); }
QString degres(float v) { return QString::fromStdString(orvaline::texte_angle(v, 2)); }

}  // namespace

Table_valeurs::Table_valeurs(Etat_application& etat, Hote_fenetre& hote, QWidget* zone)
    : etat_(etat), hote_(hote), zone_(zone) {}

Table_valeurs::~Table_valeurs() {
    for (QWidget* w : {static_cast<QWidget*>(valeurs_), static_cast<QWidget*>(remarques_),
                       static_cast<QWidget*>(forage_), static_cast<QWidget*>(profils_),
                       static_cast<QWidget*>(onglets_)})
        delete w;
}

bool Table_valeurs::ouverte() const { return etat_.drapeaux.table_valeurs_affichee; }

Liste_rapport* Table_valeurs::liste(int id) const {
    switch (id) {
    case id_valeurs: return valeurs_;
    case id_remarques: return remarques_;
    case id_forage: return forage_;
    case id_profils: return profils_;
    default: return nullptr;
    }
}

void Table_valeurs::commande() {
    // Opening asks by itself, for the key as for the menu; closing is offered the save here. A
    // change the file could not take (another program changed it) stays, and the table waits.
    if (etat_.drapeaux.table_valeurs_affichee && !quitter_profil(etat_, hote_)) return;
    basculer();
}

void Table_valeurs::basculer() {
    Drapeaux_ecran& e = etat_.drapeaux;
    e.mode_edition_points = 0;
    if (e.ecran_courant != ecran::vue_profil) {
        e.ecran_courant = ecran::vue_profil;
        for (int id : {0, 3, 8, 10}) hote_.KillTimer(id);
        e.dessin_complet = true;
        hote_.OnTimer(ecran::vue_profil);
        hote_.SetTimer(ecran::vue_profil, 400);
    }
    if (e.table_valeurs_affichee) fermer();
    else ouvrir();
}

void Table_valeurs::fermer() {
    hote_.SetTimer(ecran::vue_profil, 100);
    etat_.drapeaux.table_valeurs_affichee = false;
    // Hidden at once, destroyed once the event that closed the table is over.
    for (QWidget* w : {static_cast<QWidget*>(valeurs_), static_cast<QWidget*>(remarques_),
                       static_cast<QWidget*>(forage_), static_cast<QWidget*>(profils_),
                       static_cast<QWidget*>(onglets_)}) {
        if (!w) continue;
        w->hide();
        w->setObjectName(QString());
        w->deleteLater();
    }
    valeurs_ = remarques_ = forage_ = profils_ = nullptr;
    onglets_ = nullptr;
    barre_ = nullptr;
    hote_.SetTimer(ecran::vue_profil, 100);
}

Liste_rapport* Table_valeurs::creer_liste(int id, QWidget* parent, const QRect& rect, bool active) {
    auto* l = new Liste_rapport(id, parent);
    l->setGeometry(rect);
    l->setEnabled(active);
    l->setVisible(active);
    return l;
}

void Table_valeurs::ouvrir() {
    Drapeaux_ecran& e = etat_.drapeaux;
    e.table_valeurs_affichee = true;
    e.dessin_complet = false;
    // The pages show the profile and the file's holes: a pending edit is asked about first, as
    // every command that writes asks. OK writes it; Cancel drops it (the profile is read again).
    quitter_profil(etat_, hote_);

    const QSize client = hote_.taille_client();
    const int W = client.width(), H = client.height();
    onglets_ = new QWidget(zone_);
    onglets_->setObjectName(QStringLiteral("onglets_%1").arg(id_onglets));
    // Placed in the layout's pixels, shown at the client's scale (the same where the layout fits).
    const Echelle_client echelle = hote_.echelle_client();
    onglets_->setGeometry(echelle.vers_widget(rect_bords(0, 127, W, H)));
    onglets_->setAutoFillBackground(true);
    // The keys still reach the main window through it.
    onglets_->setFocusPolicy(Qt::StrongFocus);
    barre_ = new QTabBar(onglets_);
    barre_->setFocusPolicy(Qt::NoFocus);
    barre_->setExpanding(false);
    barre_->setStyleSheet(QStringLiteral("QTabBar::tab { width: 110px; }"));
    barre_->addTab(tr("Tableau"));
    barre_->addTab(tr("Forage"));
    barre_->addTab(tr("Liste"));
    barre_->setGeometry(0, 0, onglets_->width(), 28);
    connect(barre_, &QTabBar::currentChanged, this, &Table_valeurs::changer_onglet);
    QWidget* parent = onglets_;
    const int haut = 30, bas = H - 135;
    // The tab bar's text is not scaled: the lists start below it whatever the scale.
    const auto place = [&](int gauche, int droite) {
        QRect r = echelle.vers_widget(rect_bords(gauche, haut, droite, bas));
        r.setTop(haut);
        return r;
    };
    valeurs_ = creer_liste(id_valeurs, parent, place(2, 520), true);
    remarques_ = creer_liste(id_remarques, parent, place(522, W - 2), true);
    forage_ = creer_liste(id_forage, parent, place(2, W - 2), false);
    profils_ = creer_liste(id_profils, parent, place(2, W - 2), false);
    for (Liste_rapport* l : {valeurs_, remarques_, forage_, profils_}) l->definir_echelle(echelle.facteur);
    QPalette blanc = valeurs_->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    valeurs_->setPalette(blanc);
    // Values and remarks are one table: a remark is typed beside the row it goes to.
    Liste_rapport::defiler_ensemble(*valeurs_, *remarques_);
    onglets_->show();

    remarques_->fin_edition = [this](int ligne, const QString& texte) { fin_edition_remarque(ligne, texte); };
    // An edit starts from the point's own remark: "Hors Tolerance" is only shown in its place.
    remarques_->texte_a_editer = [this](int ligne) {
        const orvaline::Raie& raie = etat_.fichier.collection.profil.raie1();
        if (ligne < 0 || ligne >= raie.nb_points) return QString();
        return QString::fromStdString(orvaline::cp1252_vers_utf8(raie.points[static_cast<std::size_t>(ligne)].remarque));
    };
    connect(remarques_, &Liste_rapport::clic_entete, this, [this](int) { clic_entete_remarques(); });

    remplir_tableau();
    remplir_forage();
    remplir_liste();
}

void Table_valeurs::remplir_tableau() {
    valeurs_->definir_colonnes({{tr("Profondeur"), 130}, {tr("Profondeur Vert."), 130}, {tr("Banquette"), 130},
                                {tr("Banquette-Théorique"), 130}});
    remarques_->definir_colonnes({{tr("Remarques"), hote_.taille_client().width() - 522}});
    const orvaline::Profil& p = etat_.fichier.collection.profil;
    const auto textes = orvaline::textes_tableau(p, p.ht_max);
    for (const orvaline::Textes_ligne& t : textes) {
        valeurs_->ajouter_ligne({QString::fromStdString(t.profondeur), QString::fromStdString(t.profondeur_verticale),
                                 QString::fromStdString(t.banquette), QString::fromStdString(t.ecart_theorique)});
        remarques_->ajouter_ligne({QString::fromStdString(orvaline::cp1252_vers_utf8(t.remarque))});
    }
}

void Table_valeurs::remplir_forage() {
    using orvaline::decimal_fichier;
    forage_->definir_colonnes({{tr("Nom"), 150}, {tr("Valeur"), 180}});
    const orvaline::Etat_collection& c = etat_.fichier.collection;
    const orvaline::Profil& p = c.profil;
    if (!p.avec_forage) return;
    const int h = p.forage.num_trou;
    const orvaline::Entree_trou t = c.valeurs_trou(h);
    const orvaline::Mesures_profil& m = etat_.fichier.mesures;
    const QString a = tr(" à ");
    // Without a hole (no burden at the crest) there is no burden figure.
    const bool trou = orvaline::a_un_trou(p);
    const auto si = [trou](const QString& v) { return trou ? v : QString::fromLatin1(orvaline::SANS_VALEUR); };
    const std::pair<QString, QString> lignes[] = {
        {tr("Numéro"), QString::number(h)},
        {tr("Banquette au sommet"), metres(t.distance)},
        {tr("Banquette-repère"), metres(decimal_fichier(t.distance) - decimal_fichier(t.banquette_mesuree))},
        {tr("Angle"), degres(t.angle)},
        {tr("Surprofondeur"), metres(m.surprofondeur)},
        {tr("Profondeur"), metres(t.profondeur)},
        {tr("Profondeur verticale"), metres(orvaline::profondeur_verticale(t.profondeur, p.forage.angle))},
        {tr("Hauteur de bourrage"), metres(p.forage.bourrage)},
        {tr("Surface de profil"), si(metres(m.surface_profil) + QStringLiteral("²"))},
        {tr("Banquette mini"), si(metres(m.banquette_min) + a + metres(m.position_min))},
        {tr("Banquette maxi"), si(metres(m.banquette_max) + a + metres(m.position_max))},
        {tr("Banquette moyenne"), si(metres(m.banquette_moyenne))},
        {tr("Banquette au pied"), si(metres(m.banquette_pied))},
        {tr("Banquette théorique"), metres(p.forage.banquette) + QStringLiteral("-%1%").arg(p.forage.pourcentage)},
        {tr("Hauteur Front"), metres(p.ht_max)},
    };
    for (const auto& [nom, valeur] : lignes) forage_->ajouter_ligne({nom, valeur}, true);
}

void Table_valeurs::remplir_liste() {
    profils_->definir_colonnes({{tr("N°"), 30}, {tr("Banquette"), 80}, {tr("Profondeur"), 80},
                                {tr("Profondeur verticale"), 130}, {tr("SurProfondeur"), 100}, {tr("Angle"), 50}});
    Etat_fichier& f = etat_.fichier;
    // Read into a copy: the profile shown, its edits and the windows that follow it stay as they are.
    for (const orvaline::Ligne_liste& l : orvaline::lignes_liste(f.fichier, f.collection, f.config)) {
        const orvaline::Entree_trou& t = l.valeurs;
        profils_->ajouter_ligne({QString::number(l.trou), metres(t.distance), metres(t.profondeur),
                                 metres(l.profondeur_verticale), metres(l.surprofondeur), degres(t.angle)},
                                true);
    }
}

void Table_valeurs::suivre_profil() {
    if (!etat_.drapeaux.table_valeurs_affichee || !valeurs_) return;
    for (Liste_rapport* l : {valeurs_, remarques_, forage_, profils_})
        if (l) l->clear();
    remplir_tableau();
    remplir_forage();
    remplir_liste();
}

void Table_valeurs::changer_onglet(int onglet) {
    const auto montrer = [](Liste_rapport* l, bool oui) {
        if (!l) return;
        l->setEnabled(oui);
        l->setVisible(oui);
    };
    montrer(valeurs_, onglet == 0);
    montrer(remarques_, onglet == 0);
    montrer(forage_, onglet == 1);
    montrer(profils_, onglet != 0 && onglet != 1);
}

void Table_valeurs::fin_edition_remarque(int ligne, const QString& texte) {
    Etat_fichier& f = etat_.fichier;
    if (ligne < 0 || ligne >= f.collection.profil.raie1().nb_points) return;
    // Written at once; not written, the edit stays pending, offered again before the profile is
    // left. Every window that shows the remarks follows.
    const orvaline::Resultat r = f.poser_remarque(ligne, texte.toStdString());
    // The row shows what the table shows for it: the remark, or the mark of a point out of
    // tolerance that has none.
    if (remarques_) {
        const orvaline::Profil& p = f.collection.profil;
        const orvaline::Raie& raie = p.raie1();
        const auto textes = orvaline::textes_lignes(raie, orvaline::lignes_tableau(raie, p.forage, p.ht_max));
        if (static_cast<std::size_t>(ligne) < textes.size())
            remarques_->fixer_texte(ligne, 0, QString::fromStdString(orvaline::cp1252_vers_utf8(
                                                  textes[static_cast<std::size_t>(ligne)].remarque)));
    }
    if (!r) signaler_ecriture(etat_, hote_, r, Messages::tr("Le profil n'a pas pu être enregistré."));
}

void Table_valeurs::clic_entete_remarques() {
    if (remarques_) remarques_->editer(0);
}
