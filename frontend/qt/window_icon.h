// The images of an icon file as Qt images, and the window's icon chosen among them.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>

namespace pendulix {

// Image `index` of an ICO file; a null image when it cannot be read.
QImage IcoImage(const QByteArray& ico, int index);

// The one image of the icon file that a window of smallIconSize shows, as an icon of its own.
QIcon SmallWindowIcon(const QByteArray& ico, int smallIconSize);

// An icon made of every image of the ICO file at `path`.
QIcon IcoFileIcon(const QString& path);

}  // namespace pendulix
