// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report list of the table of values and the bench table: columns with a header, one row per
// item, full-row selection, a vertical scroll bar and in-place editing of the first column.
// Two lists side by side can scroll as one table.

#include <QTreeWidget>
#include <functional>
#include <utility>
#include <vector>

class Liste_rapport : public QTreeWidget {
    Q_OBJECT
public:
    // id: the control's number (1180 values, 1181 drilling, 1183 profiles, 1184 remarks).
    Liste_rapport(int id, QWidget* parent);

    int id() const { return id_; }
    // Header texts and widths in pixels, left-aligned.
    // Widths in layout pixels, shown at the list's scale.
    void definir_colonnes(const std::vector<std::pair<QString, int>>& colonnes);
    // A list shown inside a scaled-down client: its texts and columns at the client's factor.
    void definir_echelle(double facteur);
    void ajouter_ligne(const QStringList& textes, bool selectionnee = false);
    QString texte(int ligne, int colonne) const;
    void fixer_texte(int ligne, int colonne, const QString& texte);
    // The width the texts of a column need (its rows; the header apart).
    int largeur_textes(int colonne) const { return sizeHintForColumn(colonne); }
    // Starts in-place editing of the first column of row ligne.
    void editer(int ligne);

    // Makes a and b, of the same rows side by side, one table: whatever scrolls one of them (the
    // wheel, its scroll bar, the keys, a program) scrolls the other to the same row.
    static void defiler_ensemble(Liste_rapport& a, Liste_rapport& b);

    // Receives the end of an in-place edit (row, text typed). Without it an edit keeps nothing:
    // the row shows its former text again. A cancelled edit (Escape) never reaches it.
    std::function<void(int, const QString&)> fin_edition;

    // Gives the text an in-place edit of row starts from; without it, the text the row shows.
    std::function<QString(int)> texte_a_editer;

signals:
    void clic_entete(int colonne);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    int id_;
    double facteur_ = 1.0;
};
