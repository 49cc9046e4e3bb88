// Compiled by the layering checks with the include paths of views/, dialogs/ or output/: must fail.
#include "ORVALINEDlg.h"
