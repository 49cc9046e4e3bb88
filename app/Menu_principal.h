// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Menu 154: "Fichier", "Orvaline", "Fenêtre", and the About item at the end of the bar.

#include <QHash>
#include <QObject>

class QAction;
class QMenuBar;

class Menu_principal : public QObject {
    Q_OBJECT
public:
    // Fills the bar; every item emits its command id.
    Menu_principal(QMenuBar* barre, QObject* parent);

    QAction* action(int id) const { return actions_.value(id); }
    void cocher(int id, bool coche);
    bool coche(int id) const;

signals:
    void commande(int id);

private:
    QAction* ajouter(class QMenu* menu, int id, const QString& texte, bool cochable = false);
    QHash<int, QAction*> actions_;
};
