// SPDX-License-Identifier: GPL-3.0-or-later
#include "dxf/Ecriture_dxf.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <charconv>
#include <cstdio>

namespace orvaline {

namespace {

// dxflib's ASCII writer, writing into memory so that the file can be replaced at once; numbers are
// written the same in every locale.
class Ecrivain_memoire : public DL_WriterA {
public:
    // The text is held by reference and must outlive the writer. The base gets an empty file name
    // because the overrides below send their output to texte_.
    explicit Ecrivain_memoire(std::string& texte) : DL_WriterA("", DL_Codes::AC1015), texte_(texte) {}

    void dxfReal(int gc, double value) const override {
        code(gc);
        char tampon[64];
        // Without a precision, to_chars gives the shortest digits that read back as the same
        // double.
        const auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, value);
        // 2.0 comes out as "2" and becomes "2.0" below; an exponent, "inf" or "nan" contains an e
        // or an n and is left as it is.
        std::string v = ec == std::errc{} ? std::string(tampon, fin) : std::string("0");
        // Readers expect a decimal point in a real.
        if (v.find_first_of(".eEn") == std::string::npos) v += ".0";
        ligne(v);
    }
    void dxfInt(int gc, int value) const override {
        code(gc);
        ligne(std::to_string(value));
    }
    void dxfHex(int gc, int value) const override {
        code(gc);
        char tampon[16];
        std::snprintf(tampon, sizeof tampon, "%0X", static_cast<unsigned>(value));
        ligne(tampon);
    }
    void dxfString(int gc, const char* value) const override {
        code(gc);
        ligne(value);
    }
    void dxfString(int gc, const std::string& value) const override {
        code(gc);
        ligne(value);
    }

private:
    // The group code right-aligned on three characters, as AutoCAD writes it.
    void code(int gc) const {
        std::string c = std::to_string(gc);
        // 70 becomes " 70" and 9 becomes "  9"; a longer code is left whole.
        if (c.size() < 3) c.insert(0, 3 - c.size(), ' ');
        ligne(c);
    }
    // A DXF file is pairs of lines, the group code then its value, so each call of code must be
    // followed by exactly one value line.
    void ligne(std::string_view t) const {
        texte_.append(t);
        texte_.push_back('\n');
    }
    // A reference, so the const overrides can still append to the text.
    std::string& texte_;
};

// A line type of dashes for the proposed hole: 0.5 m dash, 0.25 m gap.
double motif_tirets[] = {0.5, -0.25};

// Colour 256 means "by layer": an entity takes the colour that couleur_calque gave its layer, and
// its line type too unless one is named.
DL_Attributes attributs(const std::string& calque, const char* type_ligne = "BYLAYER") {
    return DL_Attributes(calque, 256, -1, -1, type_ligne);
}

// AutoCAD colour numbers of the layers, so that they are told apart on screen.
int couleur_calque(const std::string& c) {
    if (c == CALQUE_FACE) return 7;
    if (c == CALQUE_RAIE_2) return 8;
    if (c == CALQUE_RAIE_3) return 9;
    if (c == CALQUE_TROU) return 5;
    if (c == CALQUE_BOURRAGE) return 30;
    if (c == CALQUE_CHARGE) return 1;
    if (c == CALQUE_BOUCHON) return 2;
    if (c == CALQUE_BANQUETTE) return 3;
    if (c == CALQUE_HORS_TOLERANCE) return 6;
    if (c == CALQUE_PROPOSITION) return 4;
    // The texts' layer gets its colour here, as does a layer added to the list without a line
    // above.
    return 7;
}

// The base point is the origin, so the profile's coordinates are written unchanged. Segments keep
// their order, which bloc_profil relies on to have the hole drawn over the burdens.
void ecrire_bloc(DL_Dxf& dxf, DL_WriterA& dw, const Bloc_plan& b) {
    dxf.writeBlock(dw, DL_BlockData(b.nom, 0, 0.0, 0.0, 0.0));
    for (const Polyligne_plan& p : b.polylignes) {
        dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(p.sommets.size()), 0, 0, 0), attributs(p.calque));
        for (const Point_plan& s : p.sommets) dxf.writeVertex(dw, DL_VertexData(s.x, s.y, 0.0, 0.0));
        dxf.writePolylineEnd(dw);
    }
    // "DASHED" must be the name of a line type declared in the tables of texte_dxf.
    for (const Segment_plan& s : b.segments)
        dxf.writeLine(dw, DL_LineData(s.debut.x, s.debut.y, 0.0, s.fin.x, s.fin.y, 0.0),
                      attributs(s.calque, s.tirets ? "DASHED" : "BYLAYER"));
    for (const Point_plan& p : b.points_hors_tolerance)
        dxf.writePoint(dw, DL_PointData(p.x, p.y, 0.0), attributs(CALQUE_HORS_TOLERANCE));
    for (const Texte_plan& t : b.textes)
        dxf.writeText(dw,
                      DL_TextData(t.position.x, t.position.y, 0.0, t.position.x, t.position.y, 0.0, HAUTEUR_TEXTE,
                                  1.0, 0, 0, 0, t.texte, "Standard", 0.0),
                      attributs(t.calque));
    dxf.writeEndBlock(dw, b.nom);
}

}  // namespace

// Writes the sections in the order the format wants: header, tables, blocks, entities, objects.
// Later ones refer to earlier ones by name: entities to layers, line types and the text style,
// insertions to blocks.
std::string texte_dxf(const Dessin_plan& d) {
    std::string texte;
    DL_Dxf dxf;
    Ecrivain_memoire dw(texte);

    // writeHeader leaves its section open, which lets the two unit variables be added before
    // sectionEnd.
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 6);  // metres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);  // metric
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    // The number of line types written below; it must follow any addition.
    dw.tableLinetypes(4);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    // 2 is the number of elements in motif_tirets and 0.75 the length of one repeat, 0.5 + 0.25;
    // both must change with the pattern.
    dxf.writeLinetype(dw, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 0.75, motif_tirets));
    dw.tableEnd();
    const std::vector<std::string>& calques = calques_dessin();
    // One more than the list, for layer "0", which calques_dessin does not contain and on which
    // the insertions are placed.
    dw.tableLayers(static_cast<int>(calques.size()) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, -1, -1, "CONTINUOUS"));
    for (const std::string& c : calques)
        dxf.writeLayer(dw, DL_LayerData(c, 0),
                       DL_Attributes("", couleur_calque(c), -1, -1, c == CALQUE_PROPOSITION ? "DASHED" : "CONTINUOUS"));
    dw.tableEnd();
    dw.tableStyle(1);
    DL_StyleData style("Standard", 0, 0.0, 1.0, 0.0, 0, HAUTEUR_TEXTE, "txt", "");
    style.bold = false;
    style.italic = false;
    dxf.writeStyle(dw, style);
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 0.625, 0.625, 0.625, HAUTEUR_TEXTE);
    // Opens the table of block records, which stays open for one record per profile until
    // tableEnd. The names must be those ecrire_bloc writes.
    dxf.writeBlockRecord(dw);
    for (const Bloc_plan& b : d.blocs) dxf.writeBlockRecord(dw, b.nom);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    // The layout blocks are left empty: what model space shows is written in the entities section.
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    for (const Bloc_plan& b : d.blocs) ecrire_bloc(dxf, dw, b);
    dw.sectionEnd();

    dw.sectionEntities();
    // Scale 1 and rotation 0: an insertion only shifts its block, whose contents keep their own
    // layers.
    for (const Insertion_plan& i : d.insertions)
        dxf.writeInsert(dw, DL_InsertData(i.bloc, i.position.x, i.position.y, 0.0, 1.0, 1.0, 1.0, 0.0, 1, 1, 0.0, 0.0),
                        attributs("0"));
    dw.sectionEnd();

    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return texte;
}

}  // namespace orvaline
