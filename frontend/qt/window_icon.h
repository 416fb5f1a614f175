// The images of an icon file as Qt images.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>
#include <cstddef>
#include <span>

namespace pendulix {

// Image `index` of an ICO file; a null image when it cannot be read.
QImage IcoImage(const QByteArray& ico, int index);

// The same, from the image's bytes in `ico` as its directory gives them.
QImage IcoImage(const QByteArray& ico, int index, std::span<const std::byte> image);

// An icon made of every image of the ICO file at `path`.
QIcon IcoFileIcon(const QString& path);

}  // namespace pendulix
