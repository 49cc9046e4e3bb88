// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Commandes_proposition.h"

#include <QGuiApplication>
#include <QFont>
#include <QFontInfo>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "etat/Dialogues.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "etat/Lecture_profil.h"
#include "etat/Messages.h"
#include "dialogs/Place_ecran.h"
#include "dialogs/Proposition_dialogue.h"
#include "geometry/Propositions_fichier.h"
#include "dialogs/Propositions_tous.h"

namespace {

// Offers a computed hole for the current profile, then, on request, for the whole file.
// proposer_forage lends the proposal to the shared state while its dialog is open, so the view can
// draw it, and withdraws it before storing anything. proposer_tous settles the pending edit, reads
// the proposals, lets the operator tick rows and has those written together. Both end a change
// with rafraichir, which raises the redraw flags. This helper words the reason for having no
// proposal, and gives an empty text when there is none.
QString raison(orvaline::Sans_proposition r) {
    switch (r) {
    case orvaline::Sans_proposition::sans_forage:
        return Messages::tr("Ce profil n'a pas de valeurs de forage : aucun trou n'est proposé.");
    case orvaline::Sans_proposition::banquette_nulle:
        return Messages::tr("La banquette théorique de ce profil est nulle : aucun trou n'est proposé.");
    case orvaline::Sans_proposition::aucun_point:
        return Messages::tr("Aucun point du profil n'est au-dessus du fond du trou : aucun trou n'est proposé.");
    case orvaline::Sans_proposition::aucune: break;
    }
    return {};
}

}  // namespace

void Commandes_proposition::placer(QWidget& dialogue) const {
    // Beside the main window under the information window when it is shown, kept on the screen.
    const Cadre_fenetre& cadre = etat_.cadre;
    QPoint coin = (etat_.drapeaux.fenetre_info_affichee && cadre.rect_fenetre_info.isValid())
                      ? QPoint(cadre.rect_fenetre_info.left(), cadre.rect_fenetre_info.bottom() + 10)
                      : QPoint(cadre.rect_client.right() + 20, cadre.rect_client.top() + 6);
    // Gives the dialog its size before it is shown, as the measures below depend on it.
    dialogue.adjustSize();
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect libre = ecran->availableGeometry();
        // On a screen too small for it to stand clear of the top band and the face even at its
        // narrowest, its texts shrink, down to 70 %, to fit beside the window.
        if (!cadre.a_garder.isEmpty()) {
            // Room to the right of the first area to keep clear, less a gap of 10: with the screen
            // ending at 1365 and the area at 1000, 355 pixels.
            const int place = libre.right() - cadre.a_garder.front().right() - 10;
            const int bords = dialogue.frameGeometry().width() - dialogue.width();
            const int besoin = dialogue.minimumSizeHint().width() + bords;
            // A trial place, computed without moving the dialog, to learn whether it would still
            // cover an area to keep clear.
            const QRect essai = hors_de(QRect(coin, dialogue.frameGeometry().size()), libre, cadre.a_garder, besoin);
            const bool couvre = std::any_of(cadre.a_garder.begin(), cadre.a_garder.end(),
                                            [&](const QRect& g) { return g.intersects(essai); });
            // Shrinks only when the trial overlaps and the narrowest width exceeds a real room.
            // For 355 pixels of room and 420 needed the factor is about 0.85; for 600 needed, 0.59
            // is raised to 0.7.
            if (couvre && place > 0 && besoin > place) {
                const double facteur = std::max(0.7, static_cast<double>(place) / besoin);
                QFont police = dialogue.font();
                // A font set in pixels reports a point size of -1, so it is scaled in pixels
                // instead, never below 8.
                if (police.pointSizeF() > 0) police.setPointSizeF(police.pointSizeF() * facteur);
                else police.setPixelSize(std::max(8, static_cast<int>(QFontInfo(police).pixelSize() * facteur)));
                dialogue.setFont(police);
                dialogue.adjustSize();
            }
        }
        // The left and top bounds are applied last and win when the dialog is larger than the
        // screen, keeping its top left corner in view. With a screen from 0 to 1365 and a width of
        // 400, an x of 1100 becomes 965.
        coin.setX(std::max(libre.left(), std::min(coin.x(), libre.right() - dialogue.width())));
        coin.setY(std::max(libre.top(), std::min(coin.y(), libre.bottom() - dialogue.height())));
    }
    dialogue.move(coin);
    garder_dans_ecran(dialogue, cadre.a_garder);
}

void Commandes_proposition::rafraichir() {
    Drapeaux_ecran& d = etat_.drapeaux;
    // The next tick reopens the bench table; the pass now redraws the view and the information window.
    d.demande_rafraichir = true;
    d.dessin_complet = true;
    // On another screen only the flags are raised; no pass of the profile view is forced.
    if (d.ecran_courant == ecran::vue_profil) hote_.OnTimer(ecran::vue_profil);
}

void Commandes_proposition::proposer_forage(const Conduite<Proposition_dialogue>& conduite,
                                            const Conduite<Propositions_tous>& conduite_tous) {
    Etat_fichier& f = etat_.fichier;
    if (!f.fichier_ouvert()) return;
    orvaline::Etat_collection& c = f.collection;
    const orvaline::Proposition_forage p = orvaline::proposer_forage(c.profil);
    const QString titre = Messages::tr("Proposer le forage");
    if (!p.existe()) {
        hote_.dialogues().avertissement(hote_.parent_dialogues(), raison(p.raison), titre);
        return;
    }

    int resultat = QDialog::Rejected;
    {
        Proposition_dialogue dialogue(p, hote_.parent_dialogues());
        placer(dialogue);
        // When trou_actuel is set, nothing is lent to the view, and accepting stores nothing
        // either.
        if (!p.trou_actuel) {
            etat_.trou_propose = p.propose;
            rafraichir();
        }
        resultat = conduite ? conduite(dialogue) : dialogue.exec();
    }
    // Withdrawn whatever the answer, and before the refresh below, or the proposed hole would stay
    // drawn after the dialog has closed.
    etat_.trou_propose.reset();
    if (resultat == QDialog::Accepted && !p.trou_actuel) {
        // As a typed hole: the figures again, and every window that follows the profile shows them.
        f.appliquer_proposition(p.propose);
    }
    rafraichir();
    // Run once the first dialog is destroyed and the view refreshed. This answer is not Accepted,
    // so the current profile's proposal has not been stored on the way.
    if (resultat == Proposition_dialogue::tous_les_profils) proposer_tous(conduite_tous);
}

void Commandes_proposition::proposer_tous(const Conduite<Propositions_tous>& conduite) {
    Etat_fichier& f = etat_.fichier;
    if (!f.fichier_ouvert()) return;
    // The proposals are read from the file: an edit of the profile shown is settled first, and
    // one the file refuses stops them rather than be read over.
    if (!quitter_profil(etat_, hote_)) return;
    std::vector<orvaline::Proposition_profil> propositions;
    if (const orvaline::Resultat r = orvaline::proposer_tous(f.fichier, f.collection, f.config, propositions); !r) {
        signaler_lecture(hote_, r);
        return;
    }
    // Declared outside the block so the ticked profiles outlive the dialog, which is gone before
    // the file is written.
    std::vector<int> coches;
    {
        Propositions_tous dialogue(propositions, hote_.parent_dialogues());
        const int resultat = conduite ? conduite(dialogue) : dialogue.exec();
        if (resultat != QDialog::Accepted) return;
        coches = dialogue.profils_coches();
    }
    // OK with no row ticked ends here, without a write or a message.
    if (coches.empty()) return;
    const orvaline::Resultat r = f.appliquer_propositions(coches);
    // Refreshes before the result is looked at, so the view is up to date behind either message.
    rafraichir();
    if (!r)
        hote_.dialogues().avertissement(hote_.parent_dialogues(), texte_resultat(r, Messages::tr("Le profil n'a pas pu être enregistré.")),
                                        Messages::tr("Enregistrement impossible"));
    else
        signaler_profils_modifies(hote_, r.profils_modifies, Propositions_tous::tr("Proposer pour tous les profils"));
}
