#pragma once
// The profile view's pass: computes the layout with the geometry layer, then draws it in order
// through the painter it is given (window canvas, capture or printed page alike).

class ORVALINEDlg;
class QPainter;

// What the view timer does after the pass.
enum class Suite_vue {
    arreter,         // nothing keeps the view alive
    continuer,       // a hold, a drag or a pending refresh keeps it running
    relancer_appui,  // a press on the hole began: every 200 ms until it is released
};

namespace Vue_profil {

Suite_vue passe(QPainter& p, ORVALINEDlg& dlg);

}  // namespace Vue_profil
