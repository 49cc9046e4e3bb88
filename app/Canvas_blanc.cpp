#include "Canvas_blanc.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t grande_page = std::size_t{2} << 20;

struct Bloc {
    void* adresse;
    std::size_t longueur;
};

void liberer(void* info) {
    const auto* b = static_cast<Bloc*>(info);
    munmap(b->adresse, b->longueur);
    delete b;
}

}  // namespace

QImage canvas_blanc(QSize taille) {
    QImage image;
#ifdef MADV_HUGEPAGE
    // A window-sized canvas is some 2.5 MB: touched page by page it took 8 ms of processor time at
    // start-up, against 1 ms with a huge page. The mapping has a huge page's worth of slack so that
    // the image can start on a huge page's boundary; the image frees it when its last copy goes.
    const std::size_t ligne = static_cast<std::size_t>(taille.width()) * 4;
    const std::size_t octets = ligne * static_cast<std::size_t>(taille.height());
    if (octets >= grande_page) {
        const std::size_t longueur = octets + grande_page;
        void* m = mmap(nullptr, longueur, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m != MAP_FAILED) {
            const auto base = reinterpret_cast<std::uintptr_t>(m);
            const std::uintptr_t debut = (base + grande_page - 1) & ~(grande_page - 1);
            madvise(reinterpret_cast<void*>(debut), longueur - (debut - base), MADV_HUGEPAGE);
            image = QImage(reinterpret_cast<uchar*>(debut), taille.width(), taille.height(),
                           static_cast<qsizetype>(ligne), QImage::Format_RGB32, liberer, new Bloc{m, longueur});
        }
    }
#endif
    if (image.isNull()) image = QImage(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
