#include "Dossier_execution.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

Dossier_execution::Dossier_execution() {
    const char* existant = std::getenv("XDG_RUNTIME_DIR");
    if (existant && *existant) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string modele = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/orvaline-execution-XXXXXX";
    // mkdtemp makes the folder 0700 and never reuses an existing name.
    if (!mkdtemp(modele.data())) return;
    chemin_ = modele;
    setenv("XDG_RUNTIME_DIR", chemin_.c_str(), 1);
}

Dossier_execution::~Dossier_execution() {
    if (chemin_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(chemin_, ec);
}
