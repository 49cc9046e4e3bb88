#pragma once
#include "app/ORVALINEDlg.h"
