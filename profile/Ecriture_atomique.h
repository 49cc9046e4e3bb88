#pragma once
// The one place that writes files: a complete temporary copy beside the target, synced, renamed over it.

#include <filesystem>
#include <string>

#include "Resultat.h"

namespace orvaline {

// Writes contenu to "<folder of cible>/<nom_temporaire>", flushes and syncs it, then renames it
// over cible. The target is never deleted first: on any failure it is left as it was and the
// temporary copy is removed.
Resultat ecrire_atomique(const std::filesystem::path& cible, const std::string& contenu,
                         const std::string& nom_temporaire = "texte.tmp");

}  // namespace orvaline
