/*
 * Asks the X11 window manager how thick a frame it would put around a window that is not shown
 * yet. It first checks on the root window that such requests are supported, then sends one for the
 * window and rereads the window's frame property until the four widths appear or a second has
 * passed. The calling thread blocks meanwhile, and each early way out gives an empty result.
 */
#include "ui/commun/CadrePrevu.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace kalvix {

namespace {

// How long the window manager has to answer; it answers at once as a rule,
// later on a loaded machine.
constexpr int kDelaiReponseMs = 1000;

// xcb hands over replies allocated with malloc, so they are released with free, not delete.
template <typename T>
using Reponse = std::unique_ptr<T, decltype(&std::free)>;

// The 0 asks the server to create a name it does not know, so XCB_ATOM_NONE here means that the
// request failed.
xcb_atom_t Atome(xcb_connection_t* connexion, const char* nom) {
    const Reponse<xcb_intern_atom_reply_t> reponse(
        xcb_intern_atom_reply(
            connexion, xcb_intern_atom(connexion, 0, uint16_t(std::strlen(nom)), nom), nullptr),
        &std::free);
    return reponse ? reponse->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The values of a 32-bit property of `fenetre`, at most `nombre`.
std::vector<uint32_t> Propriete(xcb_connection_t* connexion, xcb_window_t fenetre, xcb_atom_t nom,
                                xcb_atom_t type, uint32_t nombre) {
    const Reponse<xcb_get_property_reply_t> reponse(
        xcb_get_property_reply(
            connexion, xcb_get_property(connexion, 0, fenetre, nom, type, 0, nombre), nullptr),
        &std::free);
    // A property that is not set comes back as a reply of format 0, so it gives an empty list just
    // as a failed request does.
    if (!reponse || reponse->format != 32) return {};
    const auto* valeurs = static_cast<const uint32_t*>(xcb_get_property_value(reponse.get()));
    const int longueur = xcb_get_property_value_length(reponse.get()) / 4;
    return {valeurs, valeurs + longueur};
}

}  // namespace

std::optional<QMargins> CadrePrevu(QWidget* fenetre) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return std::nullopt;
    xcb_connection_t* connexion = x11->connection();
    const xcb_screen_iterator_t ecrans = xcb_setup_roots_iterator(xcb_get_setup(connexion));
    if (ecrans.rem == 0) return std::nullopt;
    const xcb_window_t racine = ecrans.data->root;

    const xcb_atom_t demande = Atome(connexion, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t etendue = Atome(connexion, "_NET_FRAME_EXTENTS");
    const xcb_atom_t geres = Atome(connexion, "_NET_SUPPORTED");
    if (demande == XCB_ATOM_NONE || etendue == XCB_ATOM_NONE || geres == XCB_ATOM_NONE)
        return std::nullopt;
    // Without a window manager that says it answers, nobody would; the
    // window is then left as it was (no native window made for nothing).
    const std::vector<uint32_t> supportes =
        Propriete(connexion, racine, geres, XCB_ATOM_ATOM, 4096);
    if (std::find(supportes.begin(), supportes.end(), demande) == supportes.end())
        return std::nullopt;
    // winId() creates the native window if there is none, hence its place after the checks above.
    const auto fenetreX = xcb_window_t(fenetre->winId());

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = fenetreX;
    message.type = demande;
    xcb_send_event(connexion, 0, racine,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connexion);

    QElapsedTimer attente;
    attente.start();
    // The property is read at least once before the delay counts, and a value already there is
    // returned without waiting.
    do {
        // left, right, top, bottom
        const std::vector<uint32_t> bords =
            Propriete(connexion, fenetreX, etendue, XCB_ATOM_CARDINAL, 4);
        // QMargins takes left, top, right, bottom, so the middle values swap: 1, 2, 24, 4 becomes
        // QMargins(1, 24, 2, 4).
        if (bords.size() == 4)
            return QMargins(int(bords[0]), int(bords[2]), int(bords[1]), int(bords[3]));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (attente.elapsed() < kDelaiReponseMs);
    return std::nullopt;
}

}  // namespace kalvix
