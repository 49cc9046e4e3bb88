#include "Impression_pdf.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>
#include <string>
#include <string_view>

#include "Ecriture_atomique.h"
#include "Etat_application.h"
#include "Hote_sans_fenetre.h"
#include "Impression.h"
#include "Index_fichier.h"
#include "Lecture_disque.h"
#include "Ligne_commande.h"
#include "Rapport.h"

namespace orvaline {

void preparer_sans_fenetre(Etat_application& etat, QSize client) {
    etat.ressources.creer_polices();
    etat.ressources.creer_stylos();
    etat.ressources.charger_bitmaps_demarrage(1184);
    etat.cadre.largeur_fenetre = client.width();
    etat.cadre.rect_client = QRect(QPoint(0, 0), client);
}

Bilan_impression ecrire_pdf_tous(Impression& impression, QIODevice& sortie, const QString& titre) {
    QPrinter modele(QPrinter::HighResolution);
    modele.setOutputFormat(QPrinter::PdfFormat);
    modele.setPageOrientation(QPageLayout::Portrait);
    QPdfWriter ecrivain(&sortie);
    ecrivain.setResolution(modele.resolution());
    ecrivain.setPageLayout(modele.pageLayout());
    ecrivain.setTitle(titre);
    ecrivain.setCreator(QStringLiteral("ORVALINE"));
    return impression.imprimer_pages(ecrivain, Pages::tous);
}

bool est_ligne_commande_pdf(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--print-pdf") return true;
    return false;
}

int executer_ligne_commande_pdf(int argc, char** argv, std::ostream& err, const std::filesystem::path& config) {
    if (argc != 4 || std::string_view(argv[1]) != "--print-pdf")
        return erreur_commande(err, "usage : orvaline --print-pdf SORTIE.pdf FICHIER.log");
    const std::filesystem::path sortie = argv[2], entree = argv[3];
    if (sortie.empty()) return erreur_commande(err, "la sortie est vide");
    if (meme_fichier(sortie, entree))
        return erreur_commande(err, sortie.string() + " : la sortie ne peut pas être le fichier de profils lu");
    if (!refus_sortie(sortie).empty())
        return erreur_commande(err, sortie.string() + " : la sortie doit être un fichier ordinaire (ni dossier, ni tube, ni "
                                             "périphérique)");

    // The survey is read through one descriptor and held in memory: a header repair or a
    // completed stemming line changes only that text, and nothing is copied to the disk.
    std::string contenu;
    Resultat lu = lire_entree(entree, TAILLE_MAX_FICHIER, contenu);
    if (!lu) return erreur_commande(err, entree.string() + " : " + lu.message);

    auto etat = std::make_unique<Etat_application>();
    Hote_sans_fenetre hote(CLIENT_PDF);
    preparer_sans_fenetre(*etat, CLIENT_PDF);
    Etat_fichier& f = etat->fichier;
    f.config = Config::lecture_seule(config);
    lu = f.fichier.ouvrir_texte(std::move(contenu), entree);
    if (lu) lu = f.fichier.lire_tous(f.collection, f.config);
    if (!lu)
        return erreur_commande(err, entree.string() + " : " + (lu.message.empty() ? "Impossible d'ouvrir ce fichier" : lu.message));
    if (lu.entete_repare)
        err << "orvaline : " << entree.string() << " : avertissement : "
            << avertissement_entete(lu.entete_annonce, f.collection.nb_profil) << "\n";
    const QString source = QString::fromStdString(entree.string());
    f.fichier_ouvert = true;
    f.chemin_fichier = QFileInfo(source).absoluteFilePath();
    f.nom_fichier = QFileInfo(source).completeBaseName();
    etat->drapeaux.ecran_courant = ecran::vue_profil;

    Impression impression(*etat, hote);
    QByteArray pdf;
    {
        QBuffer tampon(&pdf);
        tampon.open(QIODevice::WriteOnly);
        const Bilan_impression bilan = ecrire_pdf_tous(impression, tampon, impression.nom_travail(true));
        if (static_cast<int>(bilan.profils_des_pages.size()) != f.collection.nb_profil) {
            std::string texte = entree.string() + " : les pages n'ont pas pu être dessinées";
            if (!hote.messages.messages.isEmpty()) texte += " (" + hote.messages.messages.join(' ').toStdString() + ")";
            return erreur_commande(err, texte);
        }
    }
    const std::string temporaire = sortie.filename().string() + ".tmp";
    if (const Resultat r = ecrire_atomique(sortie, pdf.toStdString(), temporaire); !r)
        return erreur_commande(err, sortie.string() + " : impossible d'écrire le PDF" +
                               (r.message.empty() ? "" : " (" + r.message + ")"));
    return 0;
}

}  // namespace orvaline
