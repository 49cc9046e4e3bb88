// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing read back with dxflib: what each block holds, layer by layer, and the insertions.

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace orvaline::essai {

// Collects a DXF text into plain structures that tests can compare. lire runs dxflib's parser,
// which calls back the add methods in file order; addBlock and endBlock keep bloc_ at the open
// block, and courant() files each entity under it. Layer and line type come from the attributes
// the adapter holds at the time of the call.
struct Point_lu {
    double x = 0.0, y = 0.0;
};
struct Ligne_lue {
    std::string calque, type_ligne;
    Point_lu debut, fin;
};
struct Polyligne_lue {
    std::string calque;
    std::vector<Point_lu> sommets;
};
struct Texte_lu {
    std::string calque, texte;
};
struct Bloc_lu {
    std::vector<Polyligne_lue> polylignes;
    std::vector<Ligne_lue> lignes;
    std::vector<std::pair<std::string, Point_lu>> points;  // layer, position
    std::vector<Texte_lu> textes;

    // Matches the exact layer name and keeps the drawing order, which lets tests index the result.
    std::vector<Ligne_lue> sur(const std::string& calque) const {
        std::vector<Ligne_lue> r;
        for (const Ligne_lue& l : lignes)
            if (l.calque == calque) r.push_back(l);
        return r;
    }
};
struct Insertion_lue {
    std::string bloc;
    Point_lu position;
};

class Dessin_lu : public DL_CreationAdapter {
public:
    std::vector<std::string> calques;
    std::vector<std::string> ordre_blocs;
    std::map<std::string, Bloc_lu> blocs;
    std::vector<Insertion_lue> insertions;
    std::map<std::string, std::string> type_ligne_calque;
    // Stays -1 when the header gives no $INSUNITS.
    int insunits = -1;

    void addLayer(const DL_LayerData& d) override {
        calques.push_back(d.name);
        type_ligne_calque[d.name] = attributes.getLinetype();
    }
    void addBlock(const DL_BlockData& d) override {
        bloc_ = d.name;
        // Names starting with "*" are DXF's own blocks, such as *Model_Space; they are left out of
        // the order but still become the current block.
        if (!d.name.starts_with("*")) ordre_blocs.push_back(d.name);
    }
    void endBlock() override { bloc_.clear(); }
    // Pushed without vertices: each addVertex that follows appends to the last polyline of the
    // same block, so one must already exist there.
    void addPolyline(const DL_PolylineData&) override { courant().polylignes.push_back({calque(), {}}); }
    void addVertex(const DL_VertexData& d) override { courant().polylignes.back().sommets.push_back({d.x, d.y}); }
    void addLine(const DL_LineData& d) override {
        courant().lignes.push_back({calque(), attributes.getLinetype(), {d.x1, d.y1}, {d.x2, d.y2}});
    }
    void addPoint(const DL_PointData& d) override { courant().points.push_back({calque(), {d.x, d.y}}); }
    void addText(const DL_TextData& d) override { courant().textes.push_back({calque(), d.text}); }
    // Insertions nested inside a block are ignored; only those outside are kept.
    void addInsert(const DL_InsertData& d) override {
        if (bloc_.empty()) insertions.push_back({d.name, {d.ipx, d.ipy}});
    }
    void setVariableInt(const std::string& cle, int valeur, int) override {
        if (cle == "$INSUNITS") insunits = valeur;
    }

    static Dessin_lu lire(const std::string& texte) {
        Dessin_lu d;
        std::stringstream flux(texte);
        DL_Dxf dxf;
        // Callbacks fill d during this call; lu keeps the parser's result, so a test should check
        // it before trusting the contents.
        d.lu = dxf.in(flux, &d);
        return d;
    }
    bool lu = false;

private:
    std::string calque() const { return attributes.getLayer(); }
    // The entry is created by its first entity, so an empty block is listed in ordre_blocs but
    // absent from blocs. Entities outside a block go to "*modele".
    Bloc_lu& courant() { return blocs[bloc_.empty() ? std::string("*modele") : bloc_]; }
    std::string bloc_;
};

}  // namespace orvaline::essai
