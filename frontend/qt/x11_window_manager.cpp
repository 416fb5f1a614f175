/*
 * Talks to the X server over Qt's own xcb connection to learn a window's frame size before it is
 * shown and to take back a maximize. Both jobs send a client message to the root window, where the
 * window manager listens, and read window properties. The frame query then polls for the answer,
 * while the maximize watcher waits for the server's property notifications. Without an X11
 * connection, or when built without this support, the first returns nothing and the second has no
 * effect.
 */
#include "x11_window_manager.h"

#include <QWidget>

#if PENDULIX_X11_WINDOW_MANAGER
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "application.h"
#endif

namespace pendulix {

#if PENDULIX_X11_WINDOW_MANAGER

namespace {

// xcb allocates replies with malloc and leaves them to the caller, so they are released with free
// rather than delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class TReply>
using Reply = std::unique_ptr<TReply, FreeReply>;

// Null when the application does not run on an X server (offscreen, Wayland).
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// One round trip to the server per call. The 0 asks it to create an unknown name, so XCB_ATOM_NONE
// comes back only when the request fails.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property of `type`; empty when it has none of that type.
std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type) {
    // The first 0 leaves the property in place. The last two numbers count 32-bit units, so at
    // most 1024 values are read from the start.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: 16 bytes give four values.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    // A geometry reply also names the root of the window's screen, the window that messages to the
    // manager are sent to.
    const Reply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether a window manager that follows the desktop conventions is running and lists `feature`.
bool ManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    // The root's property names a window of the manager, and that window must carry the same
    // property naming itself.
    const std::vector<std::uint32_t> manager = Property(connection, root, check, XCB_ATOM_WINDOW);
    // A manager that has ended leaves the root's property behind, but not its own window's.
    if (manager.size() != 1 || Property(connection, manager[0], check, XCB_ATOM_WINDOW) != manager)
        return false;
    const std::vector<std::uint32_t> supported =
        Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

void SendToManager(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                   xcb_atom_t message, const std::array<std::uint32_t, 5>& data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = message;
    std::copy(data.begin(), data.end(), event.data.data32);
    // The two masks deliver the event to whoever manages the root's child windows, which is how a
    // window manager receives requests.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    // xcb only queues the event; no reply is awaited here that would push it out, so it is flushed
    // at once.
    xcb_flush(connection);
}

// Watches the application's raw X events for state changes of its parent window and answers a
// maximize with a request to remove it. The window owns it as a QObject child, so the watching
// ends with the window.
class MaximizeUndoer : public QObject, public QAbstractNativeEventFilter {
  public:
    MaximizeUndoer(QWidget* window, xcb_connection_t* connection)
        : QObject(window),
          connection_(connection),
          state_(Atom(connection, "_NET_WM_STATE")),
          maximizedVertically_(Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT")),
          maximizedHorizontally_(Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~MaximizeUndoer() override {
        // The application object may already be gone when the window is destroyed; then there is
        // no filter registration left to remove.
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client and is masked off, so 0x9C and 0x1C
        // both count as XCB_PROPERTY_NOTIFY (28).
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        auto* window = static_cast<QWidget*>(parent());
        // effectiveWinId, unlike winId, does not create a native window as a side effect of the
        // comparison.
        if (change->atom == state_ && change->window == xcb_window_t(window->effectiveWinId()))
            TApplication::CallGuarded(window, [&] { UndoMaximize(change->window); });
        // False lets Qt handle the event as usual; the filter only observes.
        return false;
    }

  private:
    void UndoMaximize(xcb_window_t window) {
        // The event says only that the property changed, so its present value is read. The change
        // that follows a granted request comes through here too and ends at the test below, so no
        // loop arises.
        const std::vector<std::uint32_t> states =
            Property(connection_, window, state_, XCB_ATOM_ATOM);
        const bool maximized = std::any_of(states.begin(), states.end(), [&](std::uint32_t state) {
            return state == maximizedVertically_ || state == maximizedHorizontally_;
        });
        if (!maximized)
            return;
        constexpr std::uint32_t Remove = 0, FromAnApplication = 1;
        // One message removes both directions, even when only one of them is set.
        SendToManager(connection_, RootOf(connection_, window), window, state_,
                      {Remove, maximizedVertically_, maximizedHorizontally_, FromAnApplication, 0});
    }

    xcb_connection_t* connection_;
    xcb_atom_t state_, maximizedVertically_, maximizedHorizontally_;
};

}  // namespace

std::optional<QMargins> FrameExtentsBeforeFirstShow(QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return std::nullopt;
    // winId creates the native window if there is none yet, because the manager needs an id to
    // answer for.
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = RootOf(connection, id);
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !ManagerSupports(connection, root, request))
        return std::nullopt;
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    SendToManager(connection, root, id, request, {});
    // The manager answers by setting the property on the window; it is asked for, not waited for
    // as an event, so that nothing of Qt's own event handling runs before the window is placed.
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 250ms;
    do {
        const std::vector<std::uint32_t> frame =
            Property(connection, id, extents, XCB_ATOM_CARDINAL);
        // The property's order differs from that of QMargins (left, top, right, bottom): the
        // values 1, 2, 30, 4 become QMargins(1, 30, 2, 4).
        if (frame.size() == 4)  // left, right, top, bottom
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        // The short sleep keeps the loop from flooding the server; the property is read at least
        // once before the deadline counts.
        std::this_thread::sleep_for(2ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

void UndoMaximizeByWindowManager(QWidget* window) {
    // The window owns the new object and deletes it.
    if (xcb_connection_t* connection = X11Connection())
        new MaximizeUndoer(window, connection);
}

#else

std::optional<QMargins> FrameExtentsBeforeFirstShow(QWidget*) {
    return std::nullopt;
}

void UndoMaximizeByWindowManager(QWidget*) {}

#endif

}  // namespace pendulix
