/*
 * Follows the desktop's contrast setting over D-Bus and picks the matching set of colours. The
 * first use of the single ContrastSetting subscribes to changes and sends an asynchronous read;
 * both the reply and later change signals end in Adopt, which stores the request and emits
 * RequestChanged when it differs. SystemColoursFor then maps a request to either the design
 * colours or the current Qt palette.
 */
#include "colours.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPalette>
#include <QVariant>

namespace pendulix {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString ContrastKey = QStringLiteral("contrast");

// Each component is 0 to 255 and fits the narrower type; alpha is dropped.
Rgb FromQColor(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

}  // namespace

ContrastSetting& ContrastSetting::Instance() {
    static ContrastSetting* setting = new ContrastSetting;  // lives as long as the bus
    return *setting;
}

ContrastSetting::ContrastSetting() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the request stays None and RequestChanged is never emitted.
    if (!bus.isConnected())
        return;
    // QtDBus finds the slot's parameter types by their names, which a type has only once it is
    // registered.
    qRegisterMetaType<QDBusVariant>();
    // Subscribed before the first read, so that a change made while the read is under way is not
    // missed.
    bus.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"),
                this, SLOT(SettingChanged(QString, QString, QDBusVariant)));
    Read(QStringLiteral("ReadOne"));
}

// ReadOne answers the value itself; the portals before it have only Read, which wraps it in one
// more variant.
void ContrastSetting::Read(const QString& method) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, method);
    call << AppearanceNamespace << ContrastKey;
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher* answered) {
                // Deleted later because the watcher is still emitting the signal that runs this
                // lambda.
                answered->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *answered;
                // The fallback runs at most once, since the second call carries "Read" as its
                // method. After any other error the request keeps its value.
                if (!reply.isError())
                    Adopt(reply.value().variant());
                else if (method == QStringLiteral("ReadOne") &&
                         reply.error().type() == QDBusError::UnknownMethod)
                    Read(QStringLiteral("Read"));
            });
}

void ContrastSetting::SettingChanged(const QString& nameSpace, const QString& key,
                                     const QDBusVariant& value) {
    // The portal sends this signal for its other settings too.
    if (nameSpace == AppearanceNamespace && key == ContrastKey)
        Adopt(value.variant());
}

void ContrastSetting::Adopt(const QVariant& contrast) {
    QVariant value = contrast;
    // Peels off however many variants are left: an answer from Read holding a variant around 1
    // ends as plain 1, as does one from ReadOne.
    while (value.canConvert<QDBusVariant>() &&
           value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // Only 1 asks for contrast; 0, 2 or a value that is not a number gives None.
    const ContrastRequest request =
        value.toUInt() == 1 ? ContrastRequest::SystemColours : ContrastRequest::None;
    if (request == request_)
        return;
    // Stored before the signal, so that a slot calling Request() sees the new value.
    request_ = request;
    emit RequestChanged(static_cast<int>(request));
}

// The first call starts the read and so returns None; callers learn of a later answer through
// RequestChanged.
ContrastRequest RequestedContrast() {
    return ContrastSetting::Instance().Request();
}

SystemColours SystemColoursFor(ContrastRequest request) {
    if (request != ContrastRequest::SystemColours)
        return DesignSystemColours;
    // Fetched anew on each call, so a changed theme shows only when the caller asks again.
    const QPalette palette = QGuiApplication::palette();
    return {.Face = FromQColor(palette.color(QPalette::Active, QPalette::Window)),
            .WindowText = FromQColor(palette.color(QPalette::Active, QPalette::WindowText)),
            .Window = FromQColor(palette.color(QPalette::Active, QPalette::Base)),
            .GrayText = FromQColor(palette.color(QPalette::Disabled, QPalette::Text)),
            .ButtonText = FromQColor(palette.color(QPalette::Active, QPalette::ButtonText))};
}

}  // namespace pendulix
