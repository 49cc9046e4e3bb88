// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Fichier_bmp.h"

#include <filesystem>

#include "profile/Ecriture_atomique.h"

namespace bmp {

namespace {

// Turns a picture into BMP bytes held in a string and saves them. BitmapToDib lays out header,
// palette and rows; entete_fichier reads the header size and bit depth back from that block to
// place the pixel offset, so the two must agree on the layout. WriteBmpFile joins both parts.
// Numbers are appended byte by byte, lowest first, so the result depends neither on the host's
// byte order nor on structure padding.
void ajouter16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
void ajouter32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}
// The cast to unsigned char keeps bytes of 0x80 and above from sign-extending over the others. s
// must hold four bytes from pos.
std::uint32_t lire32(const std::string& s, std::size_t pos) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[pos + i]);
    return v;
}

}  // namespace

std::optional<std::string> BitmapToDib(const QImage& source, int compression, const QList<QRgb>& palette) {
    if (compression == COMPRESSION_CHAMPS_BITS || source.isNull()) return std::nullopt;
    const bool indexe = source.format() == QImage::Format_Indexed8;
    // Whatever is not indexed becomes RGB32, so the row loop below can read its pixels as QRgb.
    const QImage image = indexe ? source : source.convertToFormat(QImage::Format_RGB32);
    const int bits = indexe ? 8 : 32;
    const int L = image.width(), H = image.height();
    const int entrees = bits <= 8 ? 1 << bits : 0;
    // Rows are rounded up to a multiple of 4 bytes: 5 indexed pixels make 40 bits, (40 + 31) / 32
    // = 2 words, so 8 bytes.
    const std::uint32_t taille_ligne = ((static_cast<std::uint32_t>(L) * bits + 31) / 32) * 4;
    const std::uint32_t taille_image = taille_ligne * static_cast<std::uint32_t>(H);

    std::string b;
    b.reserve(TAILLE_ENTETE_IMAGE + 4 * entrees + taille_image);
    ajouter32(b, TAILLE_ENTETE_IMAGE);
    ajouter32(b, static_cast<std::uint32_t>(L));
    ajouter32(b, static_cast<std::uint32_t>(H));  // positive: rows bottom-up
    ajouter16(b, 1);
    ajouter16(b, static_cast<std::uint16_t>(bits));
    ajouter32(b, static_cast<std::uint32_t>(compression));
    ajouter32(b, taille_image);
    for (int i = 0; i < 4; ++i) ajouter32(b, 0);  // resolutions, colours used, important colours

    const QList<QRgb> table = palette.isEmpty() ? image.colorTable() : palette;
    for (int i = 0; i < entrees; ++i) {
        // A palette shorter than 256 entries is completed with black, since the pixel offset
        // counts all of them.
        const QRgb c = i < table.size() ? table[i] : 0;
        b += static_cast<char>(qBlue(c));
        b += static_cast<char>(qGreen(c));
        b += static_cast<char>(qRed(c));
        b += '\0';
    }
    for (int y = H - 1; y >= 0; --y) {
        const uchar* ligne = image.constScanLine(y);
        const std::size_t debut = b.size();
        if (indexe) {
            b.append(reinterpret_cast<const char*>(ligne), static_cast<std::size_t>(L));
        } else {
            // The fourth byte of each pixel is 0, as in a converted screen bitmap.
            const QRgb* px = reinterpret_cast<const QRgb*>(ligne);
            for (int x = 0; x < L; ++x) {
                b += static_cast<char>(qBlue(px[x]));
                b += static_cast<char>(qGreen(px[x]));
                b += static_cast<char>(qRed(px[x]));
                b += '\0';
            }
        }
        // Pads by what this row has written: 5 indexed pixels get 3 zero bytes, a 32-bit row none.
        b.append(debut + taille_ligne - b.size(), '\0');
    }
    return b;
}

std::string entete_fichier(const std::string& bloc) {
    const std::uint32_t taille_entete = lire32(bloc, 0);
    // The depth follows three 32-bit fields and one 16-bit field, hence bytes 14 and 15; the block
    // must reach that far.
    const int bits = static_cast<unsigned char>(bloc[14]) | (static_cast<unsigned char>(bloc[15]) << 8);
    const std::uint32_t entrees = bits <= 8 ? 1u << bits : 0u;
    std::string e;
    e += "BM";
    ajouter32(e, static_cast<std::uint32_t>(TAILLE_ENTETE_FICHIER + bloc.size()));
    ajouter16(e, 0);
    ajouter16(e, 0);
    // 14 + 40 = 54 for a 32-bit picture, 14 + 40 + 4 * 256 = 1078 for an indexed one.
    ajouter32(e, TAILLE_ENTETE_FICHIER + taille_entete + 4 * entrees);
    return e;
}

orvaline::Resultat WriteBmpFile(const QString& chemin, const std::string& bloc) {
    const std::filesystem::path cible = chemin.toStdString();
    return orvaline::ecrire_atomique(cible, entete_fichier(bloc) + bloc, cible.filename().string() + ".tmp");
}

}  // namespace bmp
