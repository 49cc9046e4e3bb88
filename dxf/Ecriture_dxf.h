// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DXF text (AutoCAD 2000, metres) of a drawing, written with dxflib.

#include <string>

#include "dxf/Dessin_dxf.h"

namespace orvaline {

std::string texte_dxf(const Dessin_plan& d);

}  // namespace orvaline
