#pragma once
// The start screen: the command bar with the two step labels; the drawing area stays white.

class ORVALINEDlg;
class QPainter;

namespace Ecran_depart {

// entrer_ecran_depart: the screen becomes current, its pass runs once, then every 400 ms.
void entrer(ORVALINEDlg& dlg);
// The fixed part, drawn on a full repaint: the bar bitmap and the step labels.
void repeindre(QPainter& p, ORVALINEDlg& dlg);
// Pass 0: the command bar takes the top-band taps.
void passe(QPainter& p, ORVALINEDlg& dlg);

}  // namespace Ecran_depart
