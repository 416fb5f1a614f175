// Which image of an icon file the window shows.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

class QWidget;

namespace pendulix {

// The image sizes listed in an ICO file's directory, in file order. A listed width or height of
// 0 stands for 256. An empty list means the data is no icon file.
std::vector<QSize> IcoImageSizes(const QByteArray& ico);

// The index of the largest image that fits within smallIconSize in both directions, the first of
// equals; an image listed with size 0 (256) never does. When none fits, the smallest image.
// -1 for an empty list.
//   SelectSmallIconImage({256, 128, 48, 32, 16}, 16) -> 4 (the 16 x 16 image)
//   SelectSmallIconImage({256, 128, 48, 32, 16}, 24) -> 4     ... 32 -> 3
int SelectSmallIconImage(const std::vector<QSize>& sizes, int smallIconSize);

// Image `index` of an ICO file; a null image when it cannot be read.
QImage IcoImage(const QByteArray& ico, int index);

// The one image of the icon file that a window of smallIconSize shows, as an icon of its own.
QIcon SmallWindowIcon(const QByteArray& ico, int smallIconSize);

// An icon made of every image of the ICO file at `path`.
QIcon IcoFileIcon(const QString& path);

}  // namespace pendulix
