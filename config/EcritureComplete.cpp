/*
 * Loops on write, dropping from the view what each call took, so a partial write resumes at the
 * first byte not yet written.
 */
#include "config/EcritureComplete.h"

#include <errno.h>
#include <unistd.h>

#include <cstddef>

namespace kalvix {

bool EcrireTout(int descripteur, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t ecrits = write(descripteur, octets.data(), octets.size());
        if (ecrits < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        octets.remove_prefix(std::size_t(ecrits));
    }
    return true;
}

}  // namespace kalvix
