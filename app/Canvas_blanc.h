#pragma once
// The memory of the client area's canvas: a white RGB32 image placed where the kernel can back
// it with huge pages, so that its first drawing does not stop at a page fault every 4 KB.

#include <QImage>
#include <QSize>

// A white image of that size; an ordinary QImage where no such mapping is to be had.
QImage canvas_blanc(QSize taille);
