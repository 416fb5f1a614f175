// The window's arithmetic and naming rules, each as a table.
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTest>

#include "density_scaling.h"
#include "desktop_placement.h"
#include "title.h"
#include "window_icon.h"

using namespace pendulix;

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot it is named after, which then runs once for each row. QFETCH finds a column by the
// variable's name and type, so both must agree with addColumn; a mismatch shows only when the test
// runs, not when it compiles.
class RulesTest : public QObject {
    Q_OBJECT

  private slots:
    void titleFromExecutablePath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("title");
        QTest::newRow("windows path") << "C:\\Apps\\Pendulix.exe" << QChar(u'\\') << "Pendulix";
        QTest::newRow("blank and second dot")
            << "D:\\Apps\\ABC Tool.Portable.exe" << QChar(u'\\') << "Abc tool";
        QTest::newRow("nothing before the dot") << "D:\\Apps\\.exe" << QChar(u'\\') << "";
        QTest::newRow("linux path") << "/usr/bin/Pendulix" << QChar(u'/') << "Pendulix";
        QTest::newRow("lower-case first letter stays")
            << "/opt/pendulix" << QChar(u'/') << "pendulix";
        QTest::newRow("dot in a directory name is no cut")
            << "/home/a.b/PENDULIX.bin" << QChar(u'/') << "Pendulix";
        QTest::newRow("backslash is no separator here") << "/tmp/X\\Y.Z" << QChar(u'/') << "X\\y";
        QTest::newRow("no directory") << "ÉCOLE" << QChar(u'/') << "École";
        // \U takes exactly eight hex digits, so B and C are letters of their own. The surrogate
        // pair counts as the one first character, and BC is the rest that gets lower-cased.
        QTest::newRow("first character outside the BMP stays whole")
            << QString::fromUtf16(u"/x/\U0001D400BC.exe") << QChar(u'/')
            << QString::fromUtf16(u"\U0001D400bc");
        QTest::newRow("empty path") << "" << QChar(u'/') << "";
    }
    void titleFromExecutablePath() {
        QFETCH(QString, path);
        QFETCH(QChar, separator);
        QFETCH(QString, title);
        QCOMPARE(TitleFromExecutablePath(path, separator), title);
    }

    // On each axis the corner is the desktop's start plus half the desktop less half the window,
    // but never before the desktop's start. The monitor on the left gives -1280 + 1600 - 300 = 20;
    // the 500-wide desktop at -400 would give -450 and is held at -400.
    void desktopCentre_data() {
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("one monitor")
            << QRect(0, 0, 1920, 1080) << QSize(600, 250) << QPoint(660, 415);
        QTest::newRow("two side by side, across the seam")
            << QRect(0, 0, 3840, 1080) << QSize(600, 250) << QPoint(1620, 415);
        QTest::newRow("monitor left of the primary")
            << QRect(-1280, 0, 3200, 1080) << QSize(600, 250) << QPoint(20, 415);
        QTest::newRow("desktop narrower than the window, at zero")
            << QRect(0, 0, 500, 1080) << QSize(600, 250) << QPoint(0, 415);
        QTest::newRow("desktop narrower than the window, left of zero")
            << QRect(-400, 0, 500, 1080) << QSize(600, 250) << QPoint(-400, 415);
        QTest::newRow("desktop lower than the window")
            << QRect(0, -100, 1920, 200) << QSize(600, 250) << QPoint(660, -100);
        // Both lengths are halved separately and lose their remainders: 960 - 300 = 660. Halving
        // the difference, 1319, and rounding down would give 659 here; rounding up instead would
        // give 661 for the odd desktop in the next row.
        QTest::newRow("odd outer width")
            << QRect(0, 0, 1920, 1080) << QSize(601, 251) << QPoint(660, 415);
        QTest::newRow("odd desktop width")
            << QRect(0, 0, 1921, 1081) << QSize(600, 250) << QPoint(660, 415);
    }
    void desktopCentre() {
        QFETCH(QRect, desktop);
        QFETCH(QSize, window);
        QFETCH(QPoint, corner);
        QCOMPARE(DesktopCentre(desktop, window), corner);
    }

    void roundedQuotient_data() {
        QTest::addColumn<qlonglong>("numerator");
        QTest::addColumn<qlonglong>("denominator");
        QTest::addColumn<int>("quotient");
        // The LL suffix gives the values the column's own type, qlonglong, which Qt Test checks as
        // a row is filled.
        QTest::newRow("half rounds away from zero") << 33LL << 2LL << 17;
        // Adding a half and rounding down would turn -16.5 into -16; the sign must not change the
        // size of the result.
        QTest::newRow("negative half rounds away from zero") << -33LL << 2LL << -17;
        QTest::newRow("below half") << 55LL << 4LL << 14;
        QTest::newRow("above half") << 57LL << 4LL << 14;
        QTest::newRow("exact") << 1584LL << 96LL << 17;
        QTest::newRow("zero") << 0LL << 14LL << 0;
    }
    void roundedQuotient() {
        QFETCH(qlonglong, numerator);
        QFETCH(qlonglong, denominator);
        QFETCH(int, quotient);
        QCOMPARE(RoundedQuotient(numerator, denominator), quotient);
    }

    void windowFontHeight_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("height");
        QTest::newRow("design density") << 96 << 11;
        QTest::newRow("120 dpi: 13.75") << 120 << 14;
        QTest::newRow("144 dpi: 16.5, half away from zero") << 144 << 17;
        QTest::newRow("192 dpi") << 192 << 22;
        QTest::newRow("72 dpi: 8.25") << 72 << 8;
    }
    void windowFontHeight() {
        QFETCH(int, dpi);
        QFETCH(int, height);
        // 11 is the height at 96 dpi, so the result is 11 * dpi / 96, rounded: 72 dpi gives 8.25
        // and thus 8.
        QCOMPARE(ScaledWindowFontHeight(11, dpi), height);
    }

    // The controls at 120 dpi when "0" measures 16 pixels.
    void scaledControlRect_data() {
        // The edges are scaled by m / 14 and rounded, and the size is the distance between them.
        // For Edit1 the top 24 becomes 27 and the bottom 46 becomes 53, so the height is 26,
        // although 22 scaled by itself would round to 25. Scaling sizes directly would also make
        // Button1 46 high instead of 45.
        QTest::addColumn<QRect>("design");
        QTest::addColumn<int>("m");
        QTest::addColumn<QRect>("scaled");
        QTest::newRow("Edit1") << QRect(152, 24, 121, 22) << 16 << QRect(174, 27, 138, 26);
        QTest::newRow("Edit2") << QRect(440, 24, 121, 22) << 16 << QRect(503, 27, 138, 26);
        QTest::newRow("Edit3") << QRect(152, 115, 121, 22) << 16 << QRect(174, 131, 138, 26);
        QTest::newRow("Edit4") << QRect(440, 113, 121, 27) << 16 << QRect(503, 129, 138, 31);
        QTest::newRow("Button1") << QRect(471, 159, 90, 40) << 16 << QRect(538, 182, 103, 45);
        QTest::newRow("design measure keeps all")
            << QRect(471, 159, 90, 40) << 14 << QRect(471, 159, 90, 40);
        QTest::newRow("shrinking") << QRect(471, 159, 90, 40) << 7 << QRect(236, 80, 45, 20);
    }
    void scaledControlRect() {
        QFETCH(QRect, design);
        QFETCH(int, m);
        QFETCH(QRect, scaled);
        QCOMPARE(ScaledControlRect(design, m), scaled);
    }

    void scaledClientAndFonts() {
        QCOMPARE(ScaledClientSize({584, 214}, 16), QSize(667, 245));
        QCOMPARE(ScaledClientSize({584, 214}, 14), QSize(584, 214));
        // 16 px at 120 dpi: 10 pt, then 11 pt, then 18 px.
        QCOMPARE(ScaledOwnFontHeight(16, 120, 16), 18);
        // 16 px at 144 dpi is 8 pt; with "0" at 20 px that is 11 pt, 22 px.
        QCOMPARE(ScaledOwnFontHeight(16, 144, 20), 22);
        // 16 px at 96 dpi is 12 pt, which an m of 14 leaves alone. The rounding to whole points
        // matters in the row before: scaling 16 px by 20 / 14 in one step would give 23, not 22.
        QCOMPARE(ScaledOwnFontHeight(16, 96, 14), 16);
    }

    // The result is design * now / atDesign, rounded: 14 * 16 / 13 is 17.23, so 17, and 14 * 15 /
    // 12 is 17.5, so 18.
    void calibratedMeasure_data() {
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("now");
        QTest::addColumn<int>("atDesign");
        QTest::addColumn<int>("calibrated");
        QTest::newRow("design font gives the design value") << 14 << 13 << 13 << 14;
        QTest::newRow("label width at the design size") << 101 << 100 << 100 << 101;
        QTest::newRow("grows with the platform's measure") << 14 << 16 << 13 << 17;
        QTest::newRow("half away from zero") << 14 << 15 << 12 << 18;
        // A zero atDesign cannot be divided by, so the design value has to come back as it is.
        QTest::newRow("nothing measured keeps the design") << 18 << 0 << 0 << 18;
    }
    void calibratedMeasure() {
        QFETCH(int, design);
        QFETCH(int, now);
        QFETCH(int, atDesign);
        QFETCH(int, calibrated);
        QCOMPARE(CalibratedMeasure(design, now, atDesign), calibrated);
    }

    void smallIconSelection_data() {
        QTest::addColumn<int>("smallIconSize");
        QTest::addColumn<int>("index");
        QTest::newRow("96 dpi: the 16 image") << 16 << 4;
        QTest::newRow("between sizes: the largest that fits") << 24 << 4;
        QTest::newRow("32") << 32 << 3;
        // IcoImageSizes reports the listed 0 as 256, which would fit into 300, so the selection
        // itself has to pass over that image. The next largest is 128, at index 1 in file order.
        QTest::newRow("the 256 image, listed as 0, never qualifies") << 300 << 1;
        QTest::newRow("none fits: the smallest") << 8 << 4;
    }
    void smallIconSelection() {
        QFETCH(int, smallIconSize);
        QFETCH(int, index);
        QFile file(QStringLiteral(PENDULIX_RESOURCES_DIR "/icons/globe.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        const std::vector<QSize> sizes = IcoImageSizes(ico);
        QCOMPARE(SelectSmallIconImage(sizes, smallIconSize), index);
    }

    // The window icon file itself: five 32-bit images, the first PNG-compressed and listed with
    // size 0, the others bitmaps whose height counts the AND mask too.
    void windowIconFileLayout() {
        QFile file(QStringLiteral(PENDULIX_RESOURCES_DIR "/icons/globe.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        const std::vector<QSize> expected = {{256, 256}, {128, 128}, {48, 48}, {32, 32}, {16, 16}};
        QCOMPARE(IcoImageSizes(ico), expected);
        // char may be signed; without the cast a byte of 0x80 or more would turn negative and
        // spoil the values u32 puts together.
        const auto u8 = [&](qsizetype at) { return static_cast<uchar>(ico[at]); };
        // The file stores its numbers lowest byte first. The top byte is widened to quint32 before
        // its shift, because 0x80 or more shifted by 24 does not fit a signed int.
        const auto u32 = [&](qsizetype at) {
            return u8(at) | u8(at + 1) << 8 | u8(at + 2) << 16 | quint32(u8(at + 3)) << 24;
        };
        for (int i = 0; i < 5; ++i) {
            // A 6-byte header comes before directory entries of 16 bytes, so the third entry
            // starts at 38. Within an entry the image's byte count is at 8 and its offset in the
            // file at 12.
            const qsizetype entry = 6 + 16 * i;
            QCOMPARE(u8(entry + 2), 0);   // colour count
            QCOMPARE(u8(entry + 6), 32);  // bits per pixel
            const qsizetype data = u32(entry + 12);
            const int size = expected[i].width();
            if (i == 0) {
                QCOMPARE(u8(entry), 0);
                QCOMPARE(ico.mid(data, 4), QByteArray("\x89PNG"));
            } else {
                QCOMPARE(u32(data), 40u);                    // bitmap header size
                QCOMPARE(u32(data + 8), quint32(size * 2));  // colour rows + mask rows
                // The mask has one bit per pixel, and each row is padded to a multiple of four
                // bytes. At 48 pixels a row takes 8 bytes, so the mask is 384 bytes and the whole
                // image 40 + 9216 + 384 = 9640.
                const quint32 maskBytes = ((size + 31) / 32) * 4 * size;
                QCOMPARE(u32(entry + 8), 40 + quint32(size * size * 4) + maskBytes);
            }
        }
        // Data that is no icon must yield an empty list.
        QCOMPARE(IcoImageSizes(QByteArray("not an icon")), std::vector<QSize>{});
    }

    // The program reads its icons' images itself; they must come out as Qt's own reader sees them.
    void icoImagesMatchQtsReader() {
        for (const char* path : {PENDULIX_RESOURCES_DIR "/icons/globe.ico",
                                 PENDULIX_RESOURCES_DIR "/icons/mainicon.ico"}) {
            QFile file(QString::fromUtf8(path));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray ico = file.readAll();
            const std::vector<QSize> sizes = IcoImageSizes(ico);
            QBuffer buffer;
            buffer.setData(ico);
            QImageReader reader(&buffer, "ico");
            // The index means the same image to both readers, since both count in the order of the
            // file's directory.
            for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
                QVERIFY(reader.jumpToImage(i));
                // Qt's reader hands out premultiplied pixels; compare in that form.
                const QImage expected =
                    reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
                const QImage image =
                    IcoImage(ico, i).convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QCOMPARE(image.size(), sizes[i]);
                QCOMPARE(image, expected);
            }
        }
        // The length is given because the text starts with a zero byte, where a plain C string
        // would end. The six bytes are a header announcing one image with no directory entry after
        // it, so the result must be a null image.
        QVERIFY(IcoImage(QByteArray("\0\0\1\0\1\0", 6), 0).isNull());
    }
};

// A QCoreApplication is enough, because QImage and its reader work without a display; the font
// measures above are plain numbers.
QTEST_GUILESS_MAIN(RulesTest)
#include "rules_test.moc"
