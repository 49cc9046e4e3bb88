// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One static line of the information window: a label and its value separated by tabs. The part
// after the last tab starts at one column for every line, so the colons stand one under another.

#include <QString>
#include <QWidget>

class Ligne_info : public QWidget {
public:
    explicit Ligne_info(QWidget* parent = nullptr) : QWidget(parent) {}
    void setText(const QString& texte);
    const QString& text() const { return texte_; }
    // Where the value starts, in pixels from the line's left edge.
    void fixer_colonne(int x);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString texte_;
    int colonne_ = 0;
};
