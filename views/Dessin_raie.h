// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The face picture of scan line 1 as the profile view paints it: the face line with exactly the
// pixels the face searches assume (pixels_segment), and the red point markers over a white fill.

#include "geometry/Trace_raie.h"

class QPainter;
class Ressources_dessin;

void dessiner_raie(QPainter& p, const orvaline::Trace_raie& raie, const Ressources_dessin& r);
