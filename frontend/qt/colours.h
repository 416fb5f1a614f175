// What the user asks of the desktop's colours, as the desktop's settings portal tells it, and the
// system's colours Qt gives for it.
#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QString>

#include <pendulix/rules/form_colours.h>

namespace pendulix {

// The contrast setting of the desktop's settings portal (org.freedesktop.appearance, contrast: 1
// asks for more contrast), read once at the first use and followed as it changes. Where no portal
// answers, nothing was asked. The answer arrives through the event loop, so that no window waits
// for a portal to start.
class ContrastSetting : public QObject {
    Q_OBJECT

  public:
    // The one setting of the process, read from the first call on.
    static ContrastSetting& Instance();

    // What the user has asked for, as far as the portal has answered: SystemColours for more
    // contrast, None otherwise.
    ContrastRequest Request() const { return request_; }

  signals:
    // The portal's answer arrived or changed; `request` is a ContrastRequest.
    void RequestChanged(int request);

  private slots:
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

  private:
    ContrastSetting();
    void Read(const QString& method);
    void Adopt(const QVariant& contrast);

    ContrastRequest request_ = ContrastRequest::None;
};

// What the user asks of the system's colours now, as far as the desktop's settings portal has
// answered (ContrastSetting): SystemColours for more contrast, None otherwise.
ContrastRequest RequestedContrast();

// The system's colours for `request`: the palette's, which the desktop's theme gives Qt, where
// the platform's colours are asked for; the colours the form was drawn with otherwise.
SystemColours SystemColoursFor(ContrastRequest request);

}  // namespace pendulix
