#pragma once
// Printing: one profile or every profile on paper (the profile view above, its bench page below),
// or the table of values on one page with the logo. The pages are drawn with the screens' own
// drawing functions on the printer's painter, so they are vector at the printer's resolution.

#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "Geometrie_page.h"

class Hote_fenetre;
struct Bitmap;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;
struct Etat_application;

// What a page run printed: the profile shown on each page (0 for the table-of-values page).
struct Bilan_impression {
    std::vector<int> profils_des_pages;
    Geometrie_page geometrie;
};

enum class Pages {
    table_valeurs,   // one page: the client area under the top band, the logo below
    tous,            // PrintProfiles(true): per profile, the view over the upper half, the bench page below
    courant,         // PrintProfiles(false): the displayed profile, view and bench page at scale s
    bouton,          // PrintFromButton: per profile, view and bench page at the width's scale
};

class Impression {
public:
    Impression(Etat_application& etat, Hote_fenetre& hote);

    // The print dialog; true when the operator chose a printer. Tests replace it.
    std::function<bool(QPrinter&, QWidget*)> dialogue_impression;

    // Menu "Imprimer le profil en cours" and Ctrl+P (tous = false), "Imprimer tous les profils" (true).
    // What was printed; nothing when the dialog was cancelled.
    std::optional<Bilan_impression> PrintProfiles(bool tous);
    // The command bar's print key.
    std::optional<Bilan_impression> PrintFromButton();

    // The job name: the profile file's name, or "%s_%i Profil" with the number of profiles.
    QString nom_travail(bool tous) const;

    // The pages of a print on any paged device (printer, PDF), one painter for the whole document.
    // Leaves profil_courant on the last profile printed; the callers restore it.
    Bilan_impression imprimer_pages(QPagedPaintDevice& cible, Pages pages);

private:
    void preparer_vue();
    void dessiner_vue(QPainter& p, QSize client);
    void page_profil(QPainter& p, const QRectF& haut, const QRectF& bas, const Bitmap& logo);
    bool lire(int profil);
    void restaurer(int profil_courant, bool info, bool banquettes, int periode_finale);

    Etat_application& etat_;
    Hote_fenetre& hote_;
};
