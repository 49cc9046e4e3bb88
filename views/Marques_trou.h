#pragma once
// The profile view after the rock: the cursor, the blast hole with its stemming and dimension
// marks, the theoretical burden lines, the face height, the subdrilling and the toe level.

class ORVALINEDlg;
class QPainter;

namespace Marques_trou {

// Draws from the layout of the pass just computed. Returns true when a press on the hole began.
bool dessiner(QPainter& p, ORVALINEDlg& dlg);

}  // namespace Marques_trou
