/*
 * Reads an ICO file's directory, chooses an image by size and decodes it, then wraps it as an
 * icon. The index into the list from IcoImageSizes is also the directory index that IcoImage
 * takes, so the order must stay that of the file. Unreadable data travels through as an empty
 * list, a null image or an empty icon.
 */
#include "window_icon.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <cstring>

namespace pendulix {

std::vector<QSize> IcoImageSizes(const QByteArray& ico) {
    constexpr qsizetype HeaderSize = 6, EntrySize = 16;
    if (ico.size() < HeaderSize)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(ico.constData());
    // An icon file starts with a reserved 0 and then type 1.
    if (qFromLittleEndian<quint16>(bytes) != 0 || qFromLittleEndian<quint16>(bytes + 2) != 1)
        return {};
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    // The whole directory must be present: two images need 6 + 2 * 16 = 38 bytes. This also keeps
    // the entry reads in IcoImage within the data.
    if (ico.size() < HeaderSize + count * EntrySize)
        return {};
    std::vector<QSize> sizes;
    for (int i = 0; i < count; ++i) {
        const uchar* entry = bytes + HeaderSize + i * EntrySize;
        sizes.emplace_back(entry[0] == 0 ? 256 : entry[0], entry[1] == 0 ? 256 : entry[1]);
    }
    return sizes;
}

int SelectSmallIconImage(const std::vector<QSize>& sizes, int smallIconSize) {
    int best = -1, smallest = -1;
    const auto area = [&](int i) { return sizes[i].width() * sizes[i].height(); };
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
        if (smallest < 0 || area(i) < area(smallest))
            smallest = i;
        // An image listed with size 0 (256 pixels) is never taken, whatever the size asked for.
        const bool listedAsZero = sizes[i].width() >= 256 || sizes[i].height() >= 256;
        const bool fits = !listedAsZero && sizes[i].width() <= smallIconSize &&
                          sizes[i].height() <= smallIconSize;
        if (fits && (best < 0 || area(i) > area(best)))
            best = i;
    }
    // With sizes 48 and 32 and 16 asked for, nothing fits, so best is still -1 and index 1, the
    // smallest, is returned.
    return best >= 0 ? best : smallest;
}

QImage IcoImage(const QByteArray& ico, int index) {
    const std::vector<QSize> sizes = IcoImageSizes(ico);
    if (index < 0 || index >= static_cast<int>(sizes.size()))
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(ico.constData());
    const quint32 length = qFromLittleEndian<quint32>(bytes + 6 + 16 * index + 8);
    const quint32 offset = qFromLittleEndian<quint32>(bytes + 6 + 16 * index + 12);
    // Subtracting only after the offset is known to be in range avoids an overflowing offset +
    // length.
    if (offset > quint64(ico.size()) || length > quint64(ico.size()) - offset)
        return {};
    // Shares the bytes without copying, so it must not outlive `ico`.
    const QByteArray data = QByteArray::fromRawData(ico.constData() + offset, length);
    if (data.startsWith("\x89PNG"))
        return QImage::fromData(data, "PNG");

    // The images this program carries are 32-bit bitmaps with alpha, bottom row first: read
    // them directly, which spares loading an image-format plugin at start-up.
    constexpr quint32 HeaderSize = 40;
    if (length >= HeaderSize) {
        const uchar* header = bytes + offset;
        const qint32 width = qFromLittleEndian<qint32>(header + 4);
        // The header counts the colour rows and the mask rows together, so a 16-pixel image states
        // 32.
        const qint32 height = qFromLittleEndian<qint32>(header + 8) / 2;
        const quint16 bitCount = qFromLittleEndian<quint16>(header + 14);
        const quint32 compression = qFromLittleEndian<quint32>(header + 16);
        // Computed in 64 bits so that large dimensions cannot wrap; negative ones are turned away
        // by the checks below before any pixel is read.
        const quint64 pixelBytes = quint64(width) * quint64(height) * 4;
        if (bitCount == 32 && compression == 0 && width > 0 && height > 0 &&
            HeaderSize + pixelBytes <= length) {
            QImage image(width, height, QImage::Format_ARGB32);
            const uchar* rows = header + HeaderSize;
            for (int y = 0; y < height; ++y)
                std::memcpy(image.scanLine(height - 1 - y), rows + quint64(y) * width * 4,
                            std::size_t(width) * 4);
            return image;
        }
    }
    // Any other kind of image: Qt's own reader.
    QBuffer buffer;
    // The reader gets the whole file, not the slice, because it finds the image through the
    // directory itself.
    buffer.setData(ico);
    QImageReader reader(&buffer, "ico");
    return reader.jumpToImage(index) ? reader.read() : QImage();
}

QIcon SmallWindowIcon(const QByteArray& ico, int smallIconSize) {
    // An empty list selects -1, which IcoImage answers with a null image.
    const QImage image = IcoImage(ico, SelectSmallIconImage(IcoImageSizes(ico), smallIconSize));
    if (image.isNull())
        return {};
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QIcon IcoFileIcon(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray ico = file.readAll();
    QIcon icon;
    for (int i = 0; i < static_cast<int>(IcoImageSizes(ico).size()); ++i) {
        // An image that cannot be decoded is skipped and the others are still added.
        if (const QImage image = IcoImage(ico, i); !image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace pendulix
