// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the pictures of the client area land on a printed page: the printer's printable and
// physical sizes in device pixels, the margins and the integer scale of the page layout.

#include <QSize>

class QPageLayout;

struct Capacites_page {
    int HR = 0;  // printable width
    int VR = 0;  // printable height
    int PW = 0;  // physical (paper) width
    int PH = 0;  // physical (paper) height
};

struct Geometrie_page {
    Capacites_page c;
    int mx = 0, my = 0;  // margins, in client pixels before scaling
    int s = 0;           // scale from client pixels to device pixels
    int x = 0, y = 0, w = 0, h = 0;
};

// The printable and paper rectangles of a page layout at a resolution, in device pixels.
Capacites_page capacites(const QPageLayout& mise_en_page, int resolution);

// All divisions are integer divisions. mx = (PW/13 - HR/13)/2 + 5, my = (PH/13 - VR/13)/2 + 5;
// s = HR/W, or the smaller of HR/W and (VR/2)/H when par_moitie (two pictures stacked on a page),
// and at least 1 so that a printer narrower than the client still gets a picture;
// x = mx s, y = my s, w = (W - 5) s, h = H s.
Geometrie_page geometrie_page(const Capacites_page& c, QSize client, bool par_moitie);
