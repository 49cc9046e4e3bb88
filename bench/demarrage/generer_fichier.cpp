// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the generated file of the largest size (99 profiles of 150 points) to the given path.
#include <cstdio>
#include <fstream>

#include "bench/Fichier_genere.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : generer_fichier CHEMIN.log\n");
        return 2;
    }
    std::ofstream(argv[1], std::ios::binary | std::ios::trunc) << orvaline::bench::generer_profils(99, 150);
    return 0;
}
