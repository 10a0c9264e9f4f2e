/*
 * Opens a file, checks its kind and size through the descriptor, then reads it into a buffer
 * bounded by the limit. The result starts as Illisible, so the returns after a failed fstat or
 * read need not set a state. Each return after a successful open closes the descriptor first.
 */
#include "config/LectureBornee.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvix {

LectureBornee LireFichierBorne(const std::filesystem::path& chemin, std::uintmax_t tailleMax) {
    LectureBornee lecture;
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
    const int descripteur = open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descripteur < 0) {
        lecture.erreur = {errno, std::generic_category()};
        // Opening the path of a socket fails with ENXIO, hence its place among the files that are
        // not regular.
        lecture.etat = errno == ENOENT  ? LectureBornee::Etat::Absent
                       : errno == ENXIO ? LectureBornee::Etat::PasOrdinaire
                                        : LectureBornee::Etat::Illisible;
        return lecture;
    }
    struct stat etat {};
    // Asking the descriptor, not the path, makes the file checked the one read, even if the path
    // is replaced meanwhile.
    if (fstat(descripteur, &etat) != 0) {
        // errno is saved first, since close may change it.
        lecture.erreur = {errno, std::generic_category()};
        close(descripteur);
        return lecture;
    }
    if (!S_ISREG(etat.st_mode)) {
        close(descripteur);
        lecture.etat = LectureBornee::Etat::PasOrdinaire;
        return lecture;
    }
    lecture.taille = std::uintmax_t(etat.st_size);
    if (lecture.taille > tailleMax) {
        close(descripteur);
        lecture.etat = LectureBornee::Etat::TropGrand;
        return lecture;
    }
    // A file growing while it is read is still cut at the limit.
    lecture.octets.resize(std::size_t(tailleMax) + 1 < lecture.taille + 4096
                              ? std::size_t(tailleMax) + 1
                              : std::size_t(lecture.taille) + 4096);
    std::size_t lus = 0;
    for (;;) {
        if (lus == lecture.octets.size()) break;
        const ssize_t n =
            read(descripteur, lecture.octets.data() + lus, lecture.octets.size() - lus);
        if (n < 0) {
            if (errno == EINTR) continue;
            lecture.erreur = {errno, std::generic_category()};
            close(descripteur);
            lecture.octets.clear();
            return lecture;
        }
        if (n == 0) break;
        lus += std::size_t(n);
    }
    close(descripteur);
    // The buffer can hold one byte more than the limit: with a limit of 1000, 1001 bytes read show
    // that the file grew after fstat.
    if (lus > tailleMax) {
        lecture.octets.clear();
        lecture.taille = lus;
        lecture.etat = LectureBornee::Etat::TropGrand;
        return lecture;
    }
    lecture.octets.resize(lus);
    lecture.taille = lus;
    lecture.etat = LectureBornee::Etat::Lu;
    return lecture;
}

}  // namespace kalvix
