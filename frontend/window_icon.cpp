#include "window_icon.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace pendulix {

std::vector<QSize> IcoImageSizes(const QByteArray& ico) {
    constexpr qsizetype HeaderSize = 6, EntrySize = 16;
    if (ico.size() < HeaderSize) return {};
    const auto* bytes = reinterpret_cast<const uchar*>(ico.constData());
    if (qFromLittleEndian<quint16>(bytes) != 0 || qFromLittleEndian<quint16>(bytes + 2) != 1)
        return {};
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    if (ico.size() < HeaderSize + count * EntrySize) return {};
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
        if (smallest < 0 || area(i) < area(smallest)) smallest = i;
        // An image listed with size 0 (256 pixels) is never taken, whatever the size asked for.
        const bool listedAsZero = sizes[i].width() >= 256 || sizes[i].height() >= 256;
        const bool fits = !listedAsZero && sizes[i].width() <= smallIconSize &&
                          sizes[i].height() <= smallIconSize;
        if (fits && (best < 0 || area(i) > area(best))) best = i;
    }
    return best >= 0 ? best : smallest;
}

QIcon SmallWindowIcon(const QByteArray& ico, int smallIconSize) {
    const int index = SelectSmallIconImage(IcoImageSizes(ico), smallIconSize);
    if (index < 0) return {};
    QBuffer buffer;
    buffer.setData(ico);
    QImageReader reader(&buffer, "ico");
    if (!reader.jumpToImage(index)) return {};
    const QImage image = reader.read();
    if (image.isNull()) return {};
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace pendulix
