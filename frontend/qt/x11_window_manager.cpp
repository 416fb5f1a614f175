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
#include <utility>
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

// Each request is sent at once and its reply taken when it is needed, so that requests sent
// together cost the program one wait for the server between them, not one each.
xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, const char* name) {
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t Atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t asked) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, asked, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type) {
    return xcb_get_property(connection, 0, window, property, type, 0, 1024);
}

// The 32-bit values of a window's property of `type`; empty when it has none of that type.
std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_atom_t type,
                                    xcb_get_property_cookie_t asked) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, asked, nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type) {
    return Property(connection, type, AskProperty(connection, window, property, type));
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_get_geometry_cookie_t asked) {
    const Reply<xcb_get_geometry_reply_t> reply(xcb_get_geometry_reply(connection, asked, nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    return RootOf(connection, xcb_get_geometry(connection, window));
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

class MaximizeUndoer : public QObject, public QAbstractNativeEventFilter {
  public:
    // The atoms are asked for here and taken at the first change of a property, when their
    // answers have long arrived: nothing waits for the server before the window is shown.
    MaximizeUndoer(QWidget* window, xcb_connection_t* connection)
        : QObject(window),
          connection_(connection),
          stateAsked_(AskAtom(connection, "_NET_WM_STATE")),
          maximizedVerticallyAsked_(AskAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT")),
          maximizedHorizontallyAsked_(AskAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~MaximizeUndoer() override {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
        if (!atomsTaken_)
            for (const xcb_intern_atom_cookie_t asked :
                 {stateAsked_, maximizedVerticallyAsked_, maximizedHorizontallyAsked_})
                xcb_discard_reply(connection_, asked.sequence);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        auto* window = static_cast<QWidget*>(parent());
        TakeAtoms();
        if (change->atom == state_ && change->window == xcb_window_t(window->effectiveWinId()))
            TApplication::CallGuarded(window, [&] { UndoMaximize(change->window); });
        return false;
    }

  private:
    void TakeAtoms() {
        if (std::exchange(atomsTaken_, true))
            return;
        state_ = Atom(connection_, stateAsked_);
        maximizedVertically_ = Atom(connection_, maximizedVerticallyAsked_);
        maximizedHorizontally_ = Atom(connection_, maximizedHorizontallyAsked_);
    }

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
    xcb_intern_atom_cookie_t stateAsked_, maximizedVerticallyAsked_, maximizedHorizontallyAsked_;
    bool atomsTaken_ = false;
    xcb_atom_t state_ = XCB_ATOM_NONE, maximizedVertically_ = XCB_ATOM_NONE,
               maximizedHorizontally_ = XCB_ATOM_NONE;
};

// The window manager's estimate of the frame it will draw around a window not yet shown, asked
// for as soon as the window exists: a manager takes a millisecond or two to answer, which it
// spends while the rest of the window is built.
class FrameExtentsRequest : public QObject {
  public:
    FrameExtentsRequest(QWidget* window, xcb_connection_t* connection)
        : QObject(window), connection_(connection), window_(xcb_window_t(window->winId())) {
        const auto rootAsked = xcb_get_geometry(connection, window_);
        const auto requestAsked = AskAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
        const auto extentsAsked = AskAtom(connection, "_NET_FRAME_EXTENTS");
        const auto checkAsked = AskAtom(connection, "_NET_SUPPORTING_WM_CHECK");
        const auto supportedAsked = AskAtom(connection, "_NET_SUPPORTED");
        const xcb_window_t root = RootOf(connection, rootAsked);
        const xcb_atom_t request = Atom(connection, requestAsked);
        extents_ = Atom(connection, extentsAsked);
        const xcb_atom_t check = Atom(connection, checkAsked);
        const xcb_atom_t supportedList = Atom(connection, supportedAsked);
        if (root == XCB_WINDOW_NONE)
            return;
        // A window manager that follows the desktop conventions names its check window on the
        // root and lists the features it supports.
        const auto managerAsked = AskProperty(connection, root, check, XCB_ATOM_WINDOW);
        const auto featuresAsked = AskProperty(connection, root, supportedList, XCB_ATOM_ATOM);
        manager_ = Property(connection, XCB_ATOM_WINDOW, managerAsked);
        const std::vector<std::uint32_t> features =
            Property(connection, XCB_ATOM_ATOM, featuresAsked);
        if (manager_.size() != 1 ||
            std::find(features.begin(), features.end(), request) == features.end())
            return;
        // A manager that has ended leaves the root's property behind, but not its own window's:
        // asked now, checked with the answer.
        managerCheck_ = AskProperty(connection, manager_[0], check, XCB_ATOM_WINDOW);
        asked_ = true;
        SendToManager(connection, root, window_, request, {});
    }
    ~FrameExtentsRequest() override {
        if (asked_)
            xcb_discard_reply(connection_, managerCheck_.sequence);
    }

    // The frame (left, top, right, bottom); nothing when no manager answers within a quarter of
    // a second.
    std::optional<QMargins> Answer() {
        if (!std::exchange(asked_, false) ||
            Property(connection_, XCB_ATOM_WINDOW, managerCheck_) != manager_)
            return std::nullopt;
        // The manager answers by setting the property on the window; it is asked for, not waited
        // for as an event, so that nothing of Qt's own event handling runs before the window is
        // placed: again soon at first, then less and less often.
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 250ms;
        std::chrono::microseconds pause = 100us;
        do {
            const std::vector<std::uint32_t> frame =
                Property(connection_, window_, extents_, XCB_ATOM_CARDINAL);
            if (frame.size() == 4)  // left, right, top, bottom
                return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
            std::this_thread::sleep_for(pause);
            pause = std::min<std::chrono::microseconds>(pause * 2, 2ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return std::nullopt;
    }

  private:
    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
    std::vector<std::uint32_t> manager_;
    xcb_get_property_cookie_t managerCheck_{};
    bool asked_ = false;
};

FrameExtentsRequest* FrameExtentsRequestOf(QWidget* window) {
    for (QObject* child : window->children())
        if (auto* request = dynamic_cast<FrameExtentsRequest*>(child))
            return request;
    return nullptr;
}

}  // namespace

void AskFrameExtents(QWidget* window) {
    if (xcb_connection_t* connection = X11Connection();
        connection != nullptr && FrameExtentsRequestOf(window) == nullptr)
        new FrameExtentsRequest(window, connection);
}

std::optional<QMargins> FrameExtentsBeforeFirstShow(QWidget* window) {
    AskFrameExtents(window);
    FrameExtentsRequest* request = FrameExtentsRequestOf(window);
    if (request == nullptr)
        return std::nullopt;
    const std::optional<QMargins> frame = request->Answer();
    delete request;
    return frame;
}

void UndoMaximizeByWindowManager(QWidget* window) {
    // The window owns the new object and deletes it.
    if (xcb_connection_t* connection = X11Connection())
        new MaximizeUndoer(window, connection);
}

#else

void AskFrameExtents(QWidget*) {}

std::optional<QMargins> FrameExtentsBeforeFirstShow(QWidget*) {
    return std::nullopt;
}

void UndoMaximizeByWindowManager(QWidget*) {}

#endif

}  // namespace pendulix
