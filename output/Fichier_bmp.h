// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BMP files of the captures: a picture turned into a device-independent block (the 40-byte
// header, the colour table, the pixel rows bottom-up) and written behind the 14-byte file header.

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "profile/Resultat.h"

namespace bmp {

inline constexpr int TAILLE_ENTETE_FICHIER = 14;
inline constexpr int TAILLE_ENTETE_IMAGE = 40;
inline constexpr int COMPRESSION_CHAMPS_BITS = 3;

// The block of a picture: 32 bits per pixel (blue, green, red, 0) without a colour table, or, for
// an 8-bit indexed picture, 256 entries of the palette given (the picture's own when empty)
// followed by the index rows. Compression code 3 (bit fields) is refused: nothing.
std::optional<std::string> BitmapToDib(const QImage& image, int compression = 0, const QList<QRgb>& palette = {});

// The 14-byte file header for a block: "BM", the file size, the offset of the pixel rows.
std::string entete_fichier(const std::string& bloc);

// Writes the file header and the block to chemin atomically (an exclusive temporary beside it,
// renamed over it; a new file follows the umask). The French message says why it failed.
orvaline::Resultat WriteBmpFile(const QString& chemin, const std::string& bloc);

}  // namespace bmp
