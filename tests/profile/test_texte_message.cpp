// SPDX-License-Identifier: GPL-3.0-or-later
// The message table: each text is asked of the translating function under its context, and the
// arguments go where the translation puts its markers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "profile/Texte_message.h"

using orvaline::Cause;
using orvaline::Message;

TEST(TexteMessage, ArgumentsGoWhereTheTranslationPutsThem) {
    // A small dictionary; any other text stays French.
    const std::map<std::string, std::string> dictionnaire = {
        {"Impossible d'ouvrir ce fichier : %1.", "Cannot open this file: %1."},
        {"fichier introuvable", "file not found"},
        {"Impossible d'ouvrir ce fichier : la valeur %1 de « %2 » (ligne %3) sort des valeurs permises, de 0 à %4.",
         "line %3: %2 gives %1, outside 0..%4"},
    };
    std::vector<std::string> contextes;
    const orvaline::Traduction traduire = [&](const char* contexte, const char* source) {
        contextes.emplace_back(contexte);
        const auto t = dictionnaire.find(source);
        return t == dictionnaire.end() ? std::string(source) : t->second;
    };
    struct Cas {
        Message m;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        // The cause is translated inside the translated sentence.
        {{.code = Message::Code::ouverture_refusee, .cause = Cause::introuvable}, "Cannot open this file: file not found."},
        // Markers in another order; a key from the file that holds a marker is put in as it is.
        {{.code = Message::Code::valeur_hors_limites, .ligne = 12, .valeur = 1500, .limite = 1000, .detail = "%1POURC="},
         "line 12: %1POURC= gives 1500, outside 0..1000"},
        // Not in the dictionary: the French source with its arguments.
        {{.code = Message::Code::trop_de_points, .ligne = 154, .raie = 1, .limite = 150},
         "Impossible d'ouvrir ce fichier : la raie 1 a plus de 150 points (ligne 154), la limite est de 150 points "
         "par raie."},
    };
    for (const Cas& c : cas) EXPECT_EQ(orvaline::rediger_message(c.m, traduire), c.attendu);
    // Every text is asked under the context the translations file it in.
    ASSERT_FALSE(contextes.empty());
    for (const std::string& c : contextes) EXPECT_EQ(c, "Messages_profil");
    // Without a translating function: French, with what follows the sentence.
    EXPECT_EQ(orvaline::rediger_message({.code = Message::Code::ouverture_refusee,
                                         .cause = Cause::permission,
                                         .suite = orvaline::Suite::non_modifie}),
              "Impossible d'ouvrir ce fichier : permission refusée. Le fichier n'a pas été modifié.");
}
