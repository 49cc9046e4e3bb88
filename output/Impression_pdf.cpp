// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Impression_pdf.h"

#include <QBuffer>
#include <QDateTime>
#include <QPainter>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "profile/Ecriture_atomique.h"
#include "etat/Lecture_profil.h"
#include "etat/Etat_application.h"
#include "output/Hote_sans_fenetre.h"
#include "output/Impression.h"
#include "profile/Index_fichier.h"
#include "profile/Lecture_disque.h"
#include "etat/Messages_profil.h"
#include "report/Ligne_commande.h"
#include "report/Rapport.h"
#include "report/Reglages_commande.h"

namespace orvaline {

void preparer_sans_fenetre(Etat_application& etat, QSize client) {
    etat.ressources.creer_polices();
    etat.ressources.creer_stylos();
    etat.ressources.charger_bitmaps_demarrage(1184);
    etat.cadre.largeur_fenetre = client.width();
    etat.cadre.rect_client = QRect(QPoint(0, 0), client);
}

namespace {

// The document's page layout and resolution: a PDF printer's (A4 portrait, 1200 dpi).
void mettre_en_page(QPdfWriter& ecrivain, const QString& titre) {
    QPrinter modele(QPrinter::HighResolution);
    modele.setOutputFormat(QPrinter::PdfFormat);
    modele.setPageOrientation(QPageLayout::Portrait);
    ecrivain.setResolution(modele.resolution());
    ecrivain.setPageLayout(modele.pageLayout());
    ecrivain.setTitle(titre);
    ecrivain.setCreator(QStringLiteral("ORVALINE"));
}

// Why a file is refused, in the language installed (French unless LANGUAGE asks for another).
std::string raison_refus(const Resultat& r) {
    return texte_message(r.motif.vide() ? Message{.code = Message::Code::ouverture_impossible} : r.motif).toStdString();
}

// One profile file opened for its pages, with the private copy it is read from.
struct Fichier_pdf {
    std::unique_ptr<Etat_application> etat = std::make_unique<Etat_application>();
    Hote_sans_fenetre hote{CLIENT_PDF};
};

// Opens entree into f; "" on success, otherwise why the file is refused. A header that the file
// contradicts is told on err as a warning.
std::string ouvrir(Fichier_pdf& f, const std::filesystem::path& entree, const std::filesystem::path& config,
                   const Reglages_tir& reglages, std::ostream& err) {
    // The survey is read through one descriptor and held in memory: a header repair or a
    // completed stemming line changes only that text, and nothing is copied to the disk.
    std::string contenu;
    Resultat lu = lire_entree(entree, TAILLE_MAX_FICHIER, contenu);
    if (!lu) return raison_refus(lu);

    Etat_application& etat = *f.etat;
    preparer_sans_fenetre(etat, CLIENT_PDF);
    Etat_fichier& fi = etat.fichier;
    fi.config = Config::lecture_seule(config);
    // The settings checked by the caller: every hole's loading on the pages is computed with them.
    fi.reglages_tir = reglages;
    lu = fi.fichier.ouvrir_texte(std::move(contenu), entree);
    if (lu) lu = fi.fichier.lire_tous(fi.collection, fi.config);
    if (!lu) return raison_refus(lu);
    if (lu.entete_repare)
        err << "orvaline : " << entree.string() << " : avertissement : "
            << avertissement_entete(lu.entete_annonce, fi.collection.nb_profil) << "\n";
    etat.drapeaux.ecran_courant = ecran::vue_profil;
    return {};
}

}  // namespace

Bilan_impression ecrire_pdf_tous(Impression& impression, QIODevice& sortie, const QString& titre) {
    QPdfWriter ecrivain(&sortie);
    mettre_en_page(ecrivain, titre);
    return impression.imprimer_pages(ecrivain, Pages::tous);
}

int executer_pdf(const Commande& a, std::ostream& err, const std::filesystem::path& config) {
    if (a.mode != Mode_commande::pdf) return erreur_commande(err, "usage : orvaline --print-pdf SORTIE.pdf FICHIER.log...");
    if (a.refuse()) return refuser_arguments(a, err);
    const std::filesystem::path sortie = *a.sortie;
    const std::vector<std::filesystem::path> entrees(a.fichiers.begin(), a.fichiers.end());
    for (const std::filesystem::path& entree : entrees)
        if (meme_fichier(sortie, entree))
            return erreur_commande(err, sortie.string() + " : la sortie ne peut pas être le fichier de profils lu");
    if (const std::string e = sortie_pdf_manquante(a); !e.empty()) return erreur_commande(err, e);
    if (const std::string e = refus_sortie(sortie, Genre_sortie::pdf); !e.empty())
        return erreur_commande(err, sortie.string() + " : " + e);
    // Settings refused refuse the command before anything is written.
    const Reglages_commande reglages = reglages_commande(a, config, traduire_qt);
    if (reglages.refuse()) return erreur_commande(err, reglages.erreur);

    // One document: each file's summary and pages in turn, under one time of printing. A file
    // refused is named with its reason and the others are still printed.
    QByteArray pdf;
    QBuffer tampon(&pdf);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter ecrivain(&tampon);
    QPainter p;
    const QDateTime date = QDateTime::currentDateTime();
    bool refus = false;
    int imprimes = 0;
    for (const std::filesystem::path& entree : entrees) {
        Fichier_pdf f;
        if (const std::string raison = ouvrir(f, entree, config, reglages.reglages, err); !raison.empty()) {
            erreur_commande(err, entree.string() + " : " + raison);
            refus = true;
            continue;
        }
        Impression impression(*f.etat, f.hote);
        if (!p.isActive()) {
            mettre_en_page(ecrivain, entrees.size() == 1 ? impression.nom_travail(true) : QStringLiteral("ORVALINE"));
            if (!p.begin(&ecrivain)) return erreur_commande(err, sortie.string() + " : impossible d'écrire le PDF");
        }
        const Bilan_impression bilan = impression.imprimer_sur(p, ecrivain, Pages::tous, date, imprimes > 0);
        ++imprimes;
        if (bilan.nb_profils != f.etat->fichier.collection.nb_profil) {
            std::string texte = entree.string() + " : les pages n'ont pas pu être dessinées";
            if (!f.hote.messages.messages.isEmpty()) texte += " (" + f.hote.messages.messages.join(' ').toStdString() + ")";
            erreur_commande(err, texte);
            refus = true;
        }
    }
    if (!p.isActive()) return 2;  // every file was refused: nothing to write
    p.end();
    tampon.close();
    const std::string temporaire = sortie.filename().string() + ".tmp";
    if (const Resultat r = ecrire_atomique(sortie, pdf.toStdString(), temporaire); !r)
        return erreur_commande(err, sortie.string() + " : impossible d'écrire le PDF" +
                               (r.motif.vide() ? "" : " (" + texte_message(r.motif).toStdString() + ")"));
    return refus ? 2 : 0;
}

}  // namespace orvaline
