// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing: one profile or every profile on paper (the profile view above, its bench page below),
// or the table of values on one page with the logo. The pages are drawn with the screens' own
// drawing functions on the printer's painter, so they are vector at the printer's resolution.
// They are laid out on copies of the profiles (Document_releve::Instantane_profil): the window
// stays on its profile, its windows stay open, and the survey tells no change.

#include <QDateTime>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "geometry/Document_releve.h"
#include "geometry/Plan_profil.h"
#include "output/Geometrie_page.h"
#include "report/Resume_rapport.h"

class Hote_fenetre;
struct Bitmap;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;
struct Etat_application;

// What a page run printed: the profile shown on each page (0 for a page of the summary), the
// summary of "Imprimer tous les profils" (empty for the other prints).
struct Bilan_impression {
    std::vector<int> profils_des_pages;
    Geometrie_page geometrie;
    orvaline::Resume resume;
    int nb_profils = 0;  // profiles printed
};

// Each profile's record begins on a page with its view above its bench page, whose rows go on over
// further pages (header repeated) until every point is printed; every page ends with its foot line.
enum class Pages {
    table_valeurs,   // printed while the table of values is shown: the displayed profile's record
    tous,            // PrintProfiles(true): the summary, then per profile the view over the upper half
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
    Bilan_impression imprimer_pages(QPagedPaintDevice& cible, Pages pages);
    // The same on a painter already begun on cible, for a document of several files: after a
    // new page when apres_une_page. date is the time of printing that every page shows.
    Bilan_impression imprimer_sur(QPainter& p, QPagedPaintDevice& cible, Pages pages, const QDateTime& date,
                                  bool apres_une_page);

    // false: one page per profile with the bench table cut at the page's foot, no summary and no
    // foot line, as the pages were before every row was printed; kept to measure against.
    bool pages_completes = true;

private:
    struct Mise_en_page;
    // The profiles of a print: every one as the file holds it (a profile that cannot be read is
    // told and ends the list), or the displayed one as it stands.
    std::vector<orvaline::Instantane_profil> profils_imprimes(bool tous);
    void pages_profil(QPainter& p, const Mise_en_page& m, const Bitmap& logo, orvaline::Instantane_profil& profil,
                      orvaline::Reperes_vue& reperes, const std::function<void(int)>& tourner);
    // The view's timer again after the pages, and the view repainted.
    void relancer_vue(int periode_finale);

    Etat_application& etat_;
    Hote_fenetre& hote_;
};
