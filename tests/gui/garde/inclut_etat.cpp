// Compiled by the layering check with the include paths of views/: must succeed.
#include "Ecran_profil.h"
#include "Etat_application.h"
#include "Hote_fenetre.h"
