// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Impression.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "etat/Dialogues.h"
#include "output/Bloc_chargement.h"
#include "output/Entete_page.h"
#include "views/Ecran_profil.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "etat/Lecture_profil.h"
#include "etat/Messages.h"
#include "output/Page_banquettes.h"
#include "output/Page_resume.h"
#include "report/Rapport.h"
#include "output/Rendu_client.h"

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
    const QString chemin = etat_.fichier.chemin_fichier();
    const QString nom = chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
    return tous ? QStringLiteral("%1_%2 Profil").arg(nom).arg(etat_.fichier.collection.nb_profil) : nom;
}

std::optional<Bilan_impression> Impression::PrintProfiles(bool tous) {
    Drapeaux_ecran& e = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    hote_.activer();

    // The pages are read from the file: a change it could not take would be printed as the file
    // holds it and then lost. Nothing is printed; the change stays on screen.
    if (f.collection.profil_modifie && f.fichier_ouvert() &&
        !ecrire_profil_courant(etat_, hote_, Messages::tr("Rien n'a été imprimé : le profil modifié n'est pas "
                                                          "enregistré.")))
        return std::nullopt;
    const Pages pages = e.table_valeurs_affichee ? Pages::table_valeurs : tous ? Pages::tous : Pages::courant;

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(nom_travail(pages == Pages::tous));
    if (!dialogue_impression(imprimante, hote_.parent_dialogues())) return std::nullopt;
    imprimante.setPageOrientation(QPageLayout::Portrait);
    hote_.KillTimer(ecran::vue_profil);
    const Bilan_impression bilan = imprimer_pages(imprimante, pages);
    relancer_vue(400);
    return bilan;
}

std::optional<Bilan_impression> Impression::PrintFromButton() {
    Drapeaux_ecran& e = etat_.drapeaux;
    // Printing reads every profile: a change the file could not take stays on screen instead.
    if (!quitter_profil(etat_, hote_, Messages::tr("Rien n'a été imprimé : le profil modifié n'est pas enregistré.")))
        return std::nullopt;
    const Pages pages = e.table_valeurs_affichee ? Pages::table_valeurs : Pages::bouton;

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(nom_travail(pages == Pages::bouton));
    if (!dialogue_impression(imprimante, hote_.parent_dialogues())) return std::nullopt;
    imprimante.setPageOrientation(QPageLayout::Portrait);
    hote_.KillTimer(ecran::vue_profil);
    const Bilan_impression bilan = imprimer_pages(imprimante, pages);
    relancer_vue(1000);
    return bilan;
}

std::vector<orvaline::Instantane_profil> Impression::profils_imprimes(bool tous) {
    Etat_fichier& f = etat_.fichier;
    if (!tous) return {f.instantane()};
    std::vector<orvaline::Instantane_profil> profils;
    if (!f.profils_disponibles()) return profils;
    const orvaline::Resultat r =
        f.parcourir_instantanes([&profils](int, const orvaline::Instantane_profil& copie) { profils.push_back(copie); });
    // A file that can no longer be read is told once; the profiles read before are printed.
    conclure_lecture(etat_, hote_, r);
    return profils;
}

// Where a profile's pages put their pictures, in device pixels, and how many bench rows each holds.
struct Impression::Mise_en_page {
    QRectF haut, bas;  // the first page: the view, the bench page (client-sized pictures stretched)
    QRectF suite;      // a further page: the bench page from the top to the foot line, same scale
    QSize client_suite;
    QRectF pied;       // the foot line
    QRectF resume;     // the summary's area
    int premieres = 0; // rows on the first page
    int par_suite = 1; // rows on a further page
    bool complet = true;

    int nb_pages(int lignes) const {
        if (!complet || lignes <= premieres) return 1;
        return 1 + (lignes - premieres + par_suite - 1) / par_suite;
    }
};

void Impression::pages_profil(QPainter& p, const Mise_en_page& m, const Bitmap& logo,
                              orvaline::Instantane_profil& profil, orvaline::Reperes_vue& reperes,
                              const std::function<void(int)>& tourner) {
    const QSize client = hote_.taille_client();
    const QRectF tout(QPointF(0, 0), QSizeF(client));
    // Two passes, as on the screen: the second one's figures panel sees the face height of the first.
    Ecran_profil::disposer_impression(etat_, client, profil, reperes);
    const orvaline::Plan_vue plan = Ecran_profil::disposer_impression(etat_, client, profil, reperes);
    etirer_sur(p, client, tout, m.haut, [&](QPainter& q) {
        Ecran_profil::dessiner(q, {plan, etat_.ressources, Effacement::tout(client)}, client);
    });
    Page_banquettes page = preparer_page_banquettes(profil.collection.profil, etat_.ressources, logo);
    page.chargement = textes_chargement(profil.collection.profil, profil.chargement);
    if (!m.complet) {
        etirer_sur(p, client, tout, m.bas, [&](QPainter& q) { dessiner_page_banquettes(q, page, client); });
        return;
    }
    const int n = static_cast<int>(page.lignes.size());
    const int premieres = std::min(n, m.premieres);
    if (m.premieres > 0 || n == 0)
        etirer_sur(p, client, tout, m.bas, [&](QPainter& q) { dessiner_page_banquettes(q, page, client, 0, premieres); });
    // The rows that did not fit go on over further pages, under the header repeated.
    const QRectF source(QPointF(0, 0), QSizeF(m.client_suite));
    for (int debut = premieres; debut < n; debut += m.par_suite) {
        tourner(profil.collection.profil_courant);
        const int fin = std::min(n, debut + m.par_suite);
        etirer_sur(p, m.client_suite, source, m.suite,
                   [&](QPainter& q) { dessiner_page_banquettes(q, page, m.client_suite, debut, fin, false); });
    }
}

Bilan_impression Impression::imprimer_pages(QPagedPaintDevice& cible, Pages pages) {
    QPainter p;
    if (!p.begin(&cible)) {
        Bilan_impression bilan;
        bilan.geometrie = geometrie_page(capacites_de(cible), hote_.taille_client(), pages != Pages::bouton);
        return bilan;
    }
    Bilan_impression bilan = imprimer_sur(p, cible, pages, QDateTime::currentDateTime(), false);
    p.end();
    return bilan;
}

Bilan_impression Impression::imprimer_sur(QPainter& p, QPagedPaintDevice& cible, Pages pages, const QDateTime& date,
                                          bool apres_une_page) {
    const QSize client = hote_.taille_client();
    const int W = client.width(), H = client.height();
    Bilan_impression bilan;
    bilan.geometrie = geometrie_page(capacites_de(cible), client, pages != Pages::bouton);
    const Geometrie_page& g = bilan.geometrie;
    const int N = etat_.fichier.collection.nb_profil;
    // The displayed profile's record is printed whole: the print layout draws the view even
    // while the table of values covers the window.

    // The pictures: the view over the upper half and the bench page below for all profiles, else
    // both at scale s under the margins; the foot line under them.
    Mise_en_page m;
    m.complet = pages_completes;
    const QRectF imprimable(0, 0, g.c.HR, g.c.VR);
    m.pied = zone_pied_page(imprimable);
    if (pages == Pages::tous) {
        const double demi = g.c.VR / 2;
        m.haut = QRectF(0, 0, g.c.HR, demi);
        m.bas = QRectF(0, demi, g.c.HR, demi);
    } else {
        m.haut = QRectF(g.x, g.y, g.w, g.h);
        m.bas = QRectF(g.x, g.y + g.h + 5, g.w, g.h);
    }
    const double sy = m.bas.height() / std::max(H, 1);
    m.premieres = lignes_par_feuille_banquettes((m.pied.top() - m.bas.top()) / sy);
    m.client_suite = QSize(W, static_cast<int>((m.pied.top() - m.haut.top()) / sy));
    m.suite = QRectF(m.bas.left(), m.haut.top(), m.bas.width(), m.client_suite.height() * sy);
    m.par_suite = std::max(1, lignes_par_feuille_banquettes(m.client_suite.height()));
    const double marge = g.c.HR / 40.0;
    m.resume = QRectF(marge, marge, g.c.HR - 2 * marge, m.pied.top() - 2 * marge);

    // First the profiles, each read once into a copy, their page counts, for "page k / n", and
    // the summary's rows.
    const bool avec_resume = pages == Pages::tous && m.complet;
    const bool tous_les_profils = pages == Pages::tous || pages == Pages::bouton;
    std::vector<orvaline::Instantane_profil> profils = profils_imprimes(tous_les_profils);
    std::vector<orvaline::Ligne_resume> lignes_resume;
    if (avec_resume)
        for (const orvaline::Instantane_profil& pr : profils) {
            // The report's passes change what they read: on a copy of their own.
            orvaline::Etat_collection c = pr.collection;
            orvaline::Profil_rapport rp = orvaline::rapport_profil(c);
            rp.chargement = pr.chargement;  // the loading the snapshot computed with the survey's settings
            lignes_resume.push_back(orvaline::ligne_resume(rp));
        }
    int nb_resume = 0;
    if (avec_resume) {
        bilan.resume = orvaline::resumer(std::move(lignes_resume));
        nb_resume = nb_pages_resume(bilan.resume);
    }
    int total = nb_resume;
    for (const orvaline::Instantane_profil& pr : profils) total += m.nb_pages(pr.collection.profil.raie1().nb_points);

    Pied_page pied;
    pied.fichier = nom_travail(false);
    pied.nb_profil = N;
    pied.date = date;
    pied.nb_pages = total;
    bool premiere = !apres_une_page;
    const auto nouvelle_page = [&](int profil) {
        if (!premiere) cible.newPage();
        premiere = false;
        bilan.profils_des_pages.push_back(profil);
    };
    const auto fin_page = [&] {
        if (!m.complet) return;
        pied.page = static_cast<int>(bilan.profils_des_pages.size());
        dessiner_pied_page(p, m.pied, pied);
    };
    const auto tourner = [&](int profil) {
        fin_page();
        nouvelle_page(profil);
    };
    // Read once per print: the same image on every page is stored once in a PDF.
    const Bitmap logo = charger_logo();

    for (int i = 0; i < nb_resume; ++i) {
        nouvelle_page(0);
        pied.profil = 0;
        dessiner_page_resume(p, m.resume, pied.fichier, bilan.resume, i);
        fin_page();
    }
    // The view's marks go on from one profile to the next as the window's own passes would.
    orvaline::Reperes_vue reperes = etat_.vue.reperes;
    for (orvaline::Instantane_profil& pr : profils) {
        const orvaline::Profil& profil = pr.collection.profil;
        pied.profil = pr.collection.profil_courant;
        pied.avec_trou = profil.avec_forage;
        pied.trou = profil.forage.num_trou;
        nouvelle_page(pied.profil);
        pages_profil(p, m, logo, pr, reperes, tourner);
        fin_page();
        ++bilan.nb_profils;
    }
    return bilan;
}

void Impression::relancer_vue(int periode_finale) {
    hote_.SetTimer(ecran::vue_profil, 400);
    hote_.redessiner(ecran::vue_profil);
    hote_.SetTimer(ecran::vue_profil, periode_finale);
}
