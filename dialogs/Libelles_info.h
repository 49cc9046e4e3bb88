// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information window's lines in the interface's language. The lines are built in French
// ("label<tabs>: value"); the label and the word between a burden and its position are looked up
// in the window's translations, the value is kept as it is. French lines come back unchanged.

#include <QString>

QString traduire_ligne_info(const QString& ligne);
