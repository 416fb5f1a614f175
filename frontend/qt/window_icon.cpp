#include "window_icon.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include <pendulix/rules/icon_directory.h>

namespace pendulix {

namespace {

// The bytes of `data`, as the window rules read them.
std::span<const std::byte> BytesOf(const QByteArray& data) {
    return std::as_bytes(std::span(data.constData(), static_cast<std::size_t>(data.size())));
}

// The images this program carries are 32-bit bitmaps with alpha, bottom row first, after a
// BITMAPINFOHEADER whose height counts the AND mask's rows too: read them directly, which spares
// loading an image-format plugin at start-up. A null image for any other kind.
QImage Bitmap32Image(std::span<const std::byte> data) {
    constexpr std::size_t BitmapInfoHeaderSize = 40;
    if (data.size() < BitmapInfoHeaderSize)
        return {};
    const auto* header = reinterpret_cast<const uchar*>(data.data());
    const qint32 width = qFromLittleEndian<qint32>(header + 4);
    const qint32 height = qFromLittleEndian<qint32>(header + 8) / 2;
    const quint16 bitCount = qFromLittleEndian<quint16>(header + 14);
    const quint32 compression = qFromLittleEndian<quint32>(header + 16);
    if (bitCount != 32 || compression != 0 || width <= 0 || height <= 0 ||
        BitmapInfoHeaderSize + quint64(width) * quint64(height) * 4 > data.size())
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    const uchar* rows = header + BitmapInfoHeaderSize;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(height - 1 - y), rows + quint64(y) * width * 4,
                    std::size_t(width) * 4);
    return image;
}

}  // namespace

QByteArray IconFileResource(std::string_view iconFile) {
    if (iconFile.empty())
        return {};
    const QString path =
        QStringLiteral(":/icons/") + QString::fromUtf8(iconFile.data(), qsizetype(iconFile.size()));
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        // Read in place: only the directory and the chosen image are touched.
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       resource.size());
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QIcon CreateWindowIcon(const QByteArray& ico, const SmallIconImage& image) {
    const QImage decoded = IcoImage(ico, image.Index, image.Bytes);
    if (decoded.isNull())
        return {};
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(decoded));
    return icon;
}

QImage IcoImage(const QByteArray& ico, int index) {
    const std::vector<IcoImageEntry> entries = IcoDirectory(BytesOf(ico));
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return {};
    const auto data = IcoImageBytes(BytesOf(ico), entries[index]);
    return data ? IcoImage(ico, index, *data) : QImage();
}

QImage IcoImage(const QByteArray& ico, int index, std::span<const std::byte> image) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(image.data()), image.size());
    if (bytes.startsWith("\x89PNG"))
        return QImage::fromData(bytes, "PNG");
    if (QImage bitmap = Bitmap32Image(image); !bitmap.isNull())
        return bitmap;
    // Any other kind of image: Qt's own reader.
    QBuffer buffer;
    buffer.setData(ico);
    QImageReader reader(&buffer, "ico");
    return reader.jumpToImage(index) ? reader.read() : QImage();
}

QIcon IcoFileIcon(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray ico = file.readAll();
    QIcon icon;
    for (int i = 0; i < static_cast<int>(IcoDirectory(BytesOf(ico)).size()); ++i) {
        if (const QImage image = IcoImage(ico, i); !image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace pendulix
