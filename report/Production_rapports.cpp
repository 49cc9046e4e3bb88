// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Production_rapports.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

#include "report/Rapport.h"

namespace orvaline {

namespace {

// The report of one file; its text goes into tampon, a buffer of a file handed over before.
Rapport_fait faire(const std::string& fichier, const std::filesystem::path& config, const Reglages_tir& reglages,
                   const Texte_rapports& textes, std::string tampon) {
    Rapport_fait f;
    f.texte = std::move(tampon);
    // Out of memory, also while the text is made, refuses this file like any other error.
    try {
        Rapport rapport;
        f.resultat = construire_rapport(fichier, config, rapport, reglages);
        if (f.resultat) {
            textes.texte(rapport, f.texte);
            f.avertissements = std::move(rapport.avertissements);
        }
    } catch (const std::bad_alloc&) {
        f = Rapport_fait{};
        f.resultat = Resultat::echec(Erreur::ouverture_impossible, {.code = Message::Code::memoire_insuffisante});
    }
    return f;
}

// The files handed out to the threads and their reports waiting for their turn: file i goes to
// place i % places.size(), and is handed out only once the file that used that place before it
// has been taken. The texts' buffers go round: a file's text is made in the buffer of one handed
// over before, which spares the allocation and the first touch of some megabytes per file.
class File_rapports {
public:
    File_rapports(const std::vector<std::string>& fichiers, const std::filesystem::path& config,
                  const Reglages_tir& reglages, const Texte_rapports& textes, std::size_t avance)
        : fichiers_(fichiers), config_(config), reglages_(reglages), textes_(textes), places_(avance) {}

    // A thread's work: the next file whose place is free, until every file is handed out.
    void travailler() {
        std::unique_lock verrou(m_);
        for (;;) {
            libre_.wait(verrou, [&] { return arret_ || suivant_ >= fichiers_.size() || suivant_ < pris_ + places_.size(); });
            if (arret_ || suivant_ >= fichiers_.size()) return;
            const std::size_t i = suivant_++;
            std::string tampon;
            if (!tampons_.empty()) {
                tampon = std::move(tampons_.back());
                tampons_.pop_back();
            }
            verrou.unlock();
            Rapport_fait f = faire(fichiers_[i], config_, reglages_, textes_, std::move(tampon));
            verrou.lock();
            places_[i % places_.size()] = std::move(f);
            pret_.notify_all();
        }
    }
    // Waits for the report of file i, the one after the last taken, and frees its place.
    Rapport_fait prendre(std::size_t i) {
        std::unique_lock verrou(m_);
        std::optional<Rapport_fait>& place = places_[i % places_.size()];
        pret_.wait(verrou, [&] { return place.has_value(); });
        Rapport_fait f = std::move(*place);
        place.reset();
        pris_ = i + 1;
        libre_.notify_all();
        return f;
    }
    // A text's buffer, once its text is written, for a file to come.
    void rendre(std::string&& tampon) {
        const std::lock_guard verrou(m_);
        tampons_.push_back(std::move(tampon));
    }
    // The threads stop after the file they are making.
    void arreter() {
        const std::lock_guard verrou(m_);
        arret_ = true;
        libre_.notify_all();
    }

private:
    const std::vector<std::string>& fichiers_;
    const std::filesystem::path& config_;
    const Reglages_tir& reglages_;
    const Texte_rapports& textes_;
    std::vector<std::optional<Rapport_fait>> places_;
    std::vector<std::string> tampons_;
    std::mutex m_;
    std::condition_variable libre_, pret_;
    std::size_t suivant_ = 0, pris_ = 0;
    bool arret_ = false;
};

}  // namespace

void produire_rapports(const std::vector<std::string>& fichiers, const std::filesystem::path& config,
                       const Texte_rapports& textes, unsigned nb_ouvriers,
                       const std::function<void(const std::string& fichier, const Rapport_fait&)>& recevoir,
                       const Reglages_tir& reglages) {
    const std::size_t n = fichiers.size();
    const std::size_t ouvriers =
        std::min<std::size_t>(nb_ouvriers ? nb_ouvriers : std::max(1u, std::thread::hardware_concurrency()), n);
    File_rapports file(fichiers, config, reglages, textes, 2 * ouvriers);
    std::vector<std::jthread> fils;
    if (ouvriers > 1) {
        try {
            for (std::size_t k = 0; k < ouvriers; ++k) fils.emplace_back([&file] { file.travailler(); });
        } catch (const std::system_error&) {
            // Fewer threads than asked (a process limit): those started do the work.
        }
    }
    if (fils.empty()) {
        std::string tampon;
        for (const std::string& fichier : fichiers) {
            Rapport_fait f = faire(fichier, config, reglages, textes, std::move(tampon));
            recevoir(fichier, f);
            tampon = std::move(f.texte);
        }
        return;
    }
    // Declared after the threads, so run before they are joined, also when recevoir throws.
    struct Arret {
        File_rapports& file;
        ~Arret() { file.arreter(); }
    } arret{file};
    for (std::size_t i = 0; i < n; ++i) {
        Rapport_fait f = file.prendre(i);
        recevoir(fichiers[i], f);
        file.rendre(std::move(f.texte));
    }
}

}  // namespace orvaline
