// The icons' images as the window reads them, against Qt's own reader.
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <cstddef>
#include <span>

#include <pendulix/rules/icon_directory.h>

#include "window_icon.h"

using namespace pendulix;

class IcoImageTest : public QObject {
    Q_OBJECT

  private slots:
    // The program reads its icons' images itself; they must come out as Qt's own reader sees them.
    void icoImagesMatchQtsReader() {
        for (const char* path : {PENDULIX_RESOURCES_DIR "/icons/globe.ico",
                                 PENDULIX_RESOURCES_DIR "/icons/mainicon.ico"}) {
            QFile file(QString::fromUtf8(path));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray ico = file.readAll();
            const std::vector<IcoImageEntry> entries = IcoDirectory(
                std::as_bytes(std::span(ico.constData(), static_cast<std::size_t>(ico.size()))));
            QBuffer buffer;
            buffer.setData(ico);
            QImageReader reader(&buffer, "ico");
            for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
                QVERIFY(reader.jumpToImage(i));
                // Qt's reader hands out premultiplied pixels; compare in that form.
                const QImage expected =
                    reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
                const QImage image =
                    IcoImage(ico, i).convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QCOMPARE(image.size(),
                         QSize(entries[i].ImageSize.Width, entries[i].ImageSize.Height));
                QCOMPARE(image, expected);
            }
        }
        QVERIFY(IcoImage(QByteArray("\0\0\1\0\1\0", 6), 0).isNull());
    }
};

QTEST_GUILESS_MAIN(IcoImageTest)
#include "ico_image_test.moc"
