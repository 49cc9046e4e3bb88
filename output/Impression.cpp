#include "Impression.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "Commandes.h"
#include "Dialogues.h"
#include "Ecran_profil.h"
#include "Etat_application.h"
#include "Hote_fenetre.h"
#include "Lecture_profil.h"
#include "Page_banquettes.h"
#include "Rendu_client.h"

namespace {

bool dialogue_impression_qt(QPrinter& imprimante, QWidget* parent) {
    QPrintDialog d(&imprimante, parent);
    // The whole document, no page range and no selection; "print to file" gives a PDF.
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    d.setOption(QAbstractPrintDialog::PrintSelection, false);
    d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    d.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    return d.exec() == QDialog::Accepted && imprimante.isValid();
}

Capacites_page capacites_de(QPagedPaintDevice& cible) {
    // A printer's printable and paper rectangles in device pixels; a PDF writer's from its layout.
    if (auto* imprimante = dynamic_cast<QPrinter*>(&cible)) {
        const QRect page = imprimante->pageRect(QPrinter::DevicePixel).toRect();
        const QRect papier = imprimante->paperRect(QPrinter::DevicePixel).toRect();
        return {page.width(), page.height(), papier.width(), papier.height()};
    }
    return capacites(cible.pageLayout(), cible.logicalDpiX());
}

}  // namespace

Impression::Impression(Etat_application& etat, Hote_fenetre& hote)
    : dialogue_impression(dialogue_impression_qt), etat_(etat), hote_(hote) {}

QString Impression::nom_travail(bool tous) const {
    const QString chemin = etat_.fichier.chemin_fichier;
    const QString nom = chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
    return tous ? QStringLiteral("%1_%2 Profil").arg(nom).arg(etat_.fichier.collection.nb_profil) : nom;
}

std::optional<Bilan_impression> Impression::PrintProfiles(bool tous) {
    Drapeaux_ecran& e = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    const int garde = f.collection.profil_courant;
    const bool info = e.fenetre_info_affichee, banquettes = e.tableau_banquettes_affiche;
    // The windows that follow the current profile are closed while the pages change it.
    if (info) hote_.executer_commande(commande::informations_profil);
    if (banquettes) hote_.executer_commande(commande::tableau_banquettes);
    hote_.activer();

    if (f.collection.profil_modifie && f.fichier_ouvert) ecrire_profil_courant(etat_, hote_);
    const Pages pages = e.table_valeurs_affichee ? Pages::table_valeurs : tous ? Pages::tous : Pages::courant;

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(nom_travail(pages == Pages::tous));
    if (!dialogue_impression(imprimante, hote_.parent_dialogues())) {
        if (info) hote_.executer_commande(commande::informations_profil);
        if (banquettes) hote_.executer_commande(commande::tableau_banquettes);
        return std::nullopt;
    }
    imprimante.setPageOrientation(QPageLayout::Portrait);
    hote_.KillTimer(ecran::vue_profil);
    const Bilan_impression bilan = imprimer_pages(imprimante, pages);
    restaurer(garde, info, banquettes, 400);
    return bilan;
}

std::optional<Bilan_impression> Impression::PrintFromButton() {
    Drapeaux_ecran& e = etat_.drapeaux;
    const int garde = etat_.fichier.collection.profil_courant;
    // Printing reads every profile: a change the file could not take stays on screen instead.
    if (!question_si_modifie(etat_, hote_)) return std::nullopt;
    const Pages pages = e.table_valeurs_affichee ? Pages::table_valeurs : Pages::bouton;

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(nom_travail(pages == Pages::bouton));
    if (!dialogue_impression(imprimante, hote_.parent_dialogues())) return std::nullopt;
    imprimante.setPageOrientation(QPageLayout::Portrait);
    hote_.KillTimer(ecran::vue_profil);
    const Bilan_impression bilan = imprimer_pages(imprimante, pages);
    restaurer(garde, false, false, 1000);
    return bilan;
}

bool Impression::lire(int profil) {
    etat_.fichier.collection.profil_courant = profil;
    return !etat_.fichier.fichier_ouvert || lire_profil_courant(etat_, hote_);
}

void Impression::preparer_vue() {
    Drapeaux_ecran& e = etat_.drapeaux;
    const QSize client = hote_.taille_client();
    // Two passes, as on the screen: the second one's figures panel sees the face height of the first.
    e.dessin_complet = true;
    e.mode_impression = true;
    Ecran_profil::preparer(etat_, client);
    Ecran_profil::preparer(etat_, client);
}

void Impression::dessiner_vue(QPainter& p, QSize client) {
    Ecran_profil::dessiner(p, {etat_, Effacement::tout(client), client}, client);
}

void Impression::page_profil(QPainter& p, const QRectF& haut, const QRectF& bas, const Bitmap& logo) {
    const QSize client = hote_.taille_client();
    const QRectF tout(QPointF(0, 0), QSizeF(client));
    preparer_vue();
    etirer_sur(p, client, tout, haut, [&](QPainter& q) { dessiner_vue(q, client); });
    etat_.drapeaux.mode_impression = false;
    const Page_banquettes page = preparer_page_banquettes(etat_, logo);
    etirer_sur(p, client, tout, bas, [&](QPainter& q) { dessiner_page_banquettes(q, page, client); });
}

Bilan_impression Impression::imprimer_pages(QPagedPaintDevice& cible, Pages pages) {
    const QSize client = hote_.taille_client();
    const int W = client.width(), H = client.height();
    Bilan_impression bilan;
    bilan.geometrie = geometrie_page(capacites_de(cible), client, pages != Pages::bouton);
    const Geometrie_page& g = bilan.geometrie;
    const int N = etat_.fichier.collection.nb_profil;

    QPainter p;
    if (!p.begin(&cible)) return bilan;
    auto nouvelle_page = [&](int profil) {
        if (!bilan.profils_des_pages.empty()) cible.newPage();
        bilan.profils_des_pages.push_back(profil);
    };
    const QRectF haut(g.x, g.y, g.w, g.h), bas(g.x, g.y + g.h + 5, g.w, g.h);
    // Read once per print: the same image on every page is stored once in a PDF.
    const Bitmap logo = charger_logo();

    switch (pages) {
    case Pages::table_valeurs: {
        // The client area as it is shown: the table of values over the drawing area, from below
        // the top band, and the logo under it.
        nouvelle_page(0);
        const int h_table = (H - 100) * g.s;
        etirer_sur(p, client, QRectF(0, 145, W - 10, H - 150), QRectF(g.x, g.y, g.w, h_table), [&](QPainter& q) {
            dessiner_vue(q, client);
            dessiner_enfants_client(q, hote_);
        });
        if (!logo.vide())
            p.drawImage(QRectF(g.x, g.y + h_table + 5, g.w - 10, logo.hauteur * g.s), logo.image);
        break;
    }
    case Pages::tous:
        for (int k = 1; k <= N && lire(k); ++k) {
            nouvelle_page(k);
            const double demi = g.c.VR / 2;
            page_profil(p, QRectF(0, 0, g.c.HR, demi), QRectF(0, demi, g.c.HR, demi), logo);
        }
        break;
    case Pages::courant:
        nouvelle_page(etat_.fichier.collection.profil_courant);
        page_profil(p, haut, bas, logo);
        break;
    case Pages::bouton:
        for (int k = 1; k <= N && lire(k); ++k) {
            nouvelle_page(k);
            page_profil(p, haut, bas, logo);
        }
        break;
    }
    p.end();
    etat_.drapeaux.mode_impression = false;
    return bilan;
}

void Impression::restaurer(int profil_courant, bool info, bool banquettes, int periode_finale) {
    Drapeaux_ecran& e = etat_.drapeaux;
    // Read again only when the pages moved away from it: the displayed profile keeps what it holds.
    if (etat_.fichier.collection.profil_courant != profil_courant) lire(profil_courant);
    if (info) hote_.executer_commande(commande::informations_profil);
    if (banquettes) hote_.executer_commande(commande::tableau_banquettes);
    hote_.SetTimer(ecran::vue_profil, 400);
    e.mode_impression = false;
    e.dessin_complet = true;
    hote_.OnTimer(ecran::vue_profil);
    hote_.SetTimer(ecran::vue_profil, periode_finale);
}
