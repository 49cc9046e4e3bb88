#pragma once
// The start screen's fixed part: its bar with the command buttons and the two step labels.

#include "Style_ecrans.h"

class QPainter;

namespace orvaline {

void dessiner_ecran_depart(QPainter& p, const Style_ecrans& style);

}  // namespace orvaline
