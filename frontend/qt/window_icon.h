// The window's icon, one image of an icon file carried among the program's resources, and the
// images of an icon file as Qt images.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>
#include <cstddef>
#include <span>
#include <string_view>

#include <pendulix/rules/icon_directory.h>

namespace pendulix {

// The bytes of the icon file `iconFile` among the program's resources; empty when it carries
// none.
QByteArray IconFileResource(std::string_view iconFile);

// An icon of the image chosen from the icon file `ico`; a null icon when the image cannot be read.
QIcon CreateWindowIcon(const QByteArray& ico, const SmallIconImage& image);

// Image `index` of an ICO file; a null image when it cannot be read.
QImage IcoImage(const QByteArray& ico, int index);

// The same, from the image's bytes in `ico` as its directory gives them.
QImage IcoImage(const QByteArray& ico, int index, std::span<const std::byte> image);

// An icon made of every image of the ICO file at `path`.
QIcon IcoFileIcon(const QString& path);

}  // namespace pendulix
