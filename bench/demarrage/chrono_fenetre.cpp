// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program from its start to the first drawing of its window on the X server:
//   chrono_fenetre TITLE PROGRAM [ARGS...]
// Prints the milliseconds between the fork and the first damage (pixels put) on a top-level
// window whose name contains TITLE, and the processor time the program had used by then (all its
// threads, from /proc/PID/task/*/schedstat: less disturbed by a busy machine), then stops it. Nothing in the program is changed
// or asked: the server sees the window created, named, mapped and drawn.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The window's name (_NET_WM_NAME in UTF-8, else WM_NAME), empty when it has none yet.
std::string nom_fenetre(Display* d, Window w) {
    const Atom net_wm_name = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long n, reste;
    unsigned char* donnees = nullptr;
    std::string nom;
    if (XGetWindowProperty(d, w, net_wm_name, 0, 1024, False, utf8, &type, &format, &n, &reste, &donnees) ==
            Success && donnees) {
        nom.assign(reinterpret_cast<char*>(donnees), n);
        XFree(donnees);
    }
    if (nom.empty()) {
        char* ancien = nullptr;
        if (XFetchName(d, w, &ancien) && ancien) {
            nom = ancien;
            XFree(ancien);
        }
    }
    return nom;
}

// Processor time of every thread of the process, in milliseconds (-1 when unreadable).
double temps_processeur_ms(pid_t pid) {
    double ns = 0;
    std::error_code ec;
    const std::filesystem::path taches = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& t : std::filesystem::directory_iterator(taches, ec)) {
        std::ifstream f(t.path() / "schedstat");
        double sur_processeur = 0;
        if (f >> sur_processeur) ns += sur_processeur;
    }
    return ec ? -1 : ns / 1e6;
}

int erreur_x(Display*, XErrorEvent*) { return 0; }  // a window gone meanwhile is not an error here

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage : chrono_fenetre TITRE PROGRAMME [ARGUMENTS...]\n");
        return 2;
    }
    const std::string titre = argv[1];
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "chrono_fenetre : pas d'affichage\n");
        return 2;
    }
    XSetErrorHandler(erreur_x);
    int evt_damage, err_damage;
    if (!XDamageQueryExtension(d, &evt_damage, &err_damage)) {
        std::fprintf(stderr, "chrono_fenetre : extension DAMAGE absente\n");
        return 2;
    }
    const Window racine = DefaultRootWindow(d);
    XSelectInput(d, racine, SubstructureNotifyMask);
    XSync(d, False);

    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    // Every top-level window gets a damage watch as soon as it is created, so that no drawing can
    // come before the watch; the name is checked when the window is drawn.
    double ms = -1, cpu_ms = -1;
    const int fd = ConnectionNumber(d);
    while (ms < 0) {
        while (!XPending(d)) {
            fd_set lecture;
            FD_ZERO(&lecture);
            FD_SET(fd, &lecture);
            timeval delai{0, 100000};
            select(fd + 1, &lecture, nullptr, nullptr, &delai);
            int statut;
            if (waitpid(pid, &statut, WNOHANG) == pid) {
                std::fprintf(stderr, "chrono_fenetre : le programme s'est terminé sans fenêtre\n");
                return 1;
            }
            if (std::chrono::steady_clock::now() - t0 > std::chrono::seconds(20)) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                std::fprintf(stderr, "chrono_fenetre : pas de fenêtre « %s » en 20 s\n", titre.c_str());
                return 1;
            }
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == racine) {
            XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (e.type == evt_damage + XDamageNotify) {
            const auto* de = reinterpret_cast<XDamageNotifyEvent*>(&e);
            XWindowAttributes a;
            if (XGetWindowAttributes(d, de->drawable, &a) && a.map_state == IsViewable &&
                nom_fenetre(d, de->drawable).find(titre) != std::string::npos)
            {
                ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                cpu_ms = temps_processeur_ms(pid);
            }
            XDamageSubtract(d, de->damage, None, None);
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("%.1f %.1f\n", ms, cpu_ms);
    XCloseDisplay(d);
    return 0;
}
