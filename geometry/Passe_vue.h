#pragma once
// Former names of the profile-view layout (now Plan_profil.h), kept for callers outside this
// layer until they move; new code uses Plan_profil.h.

#include "Plan_profil.h"

namespace orvaline {

using Etat_vue = Reperes_vue;
using Geometrie_vue = Plan_profil;

inline Plan_profil passe_vue(Etat_collection& etat, Mesures_profil& m, Reperes_vue& vue, const Parametres_passe& p) {
    return disposer_profil(etat, m, vue, p);
}

}  // namespace orvaline
