// Hostile entries in the real window on the offscreen platform: huge, binary, bidirectional and
// combining texts. The calculation finishes, a failure shows its one box, and the window is left
// as it was. Then 10,000 failed and 10,000 successful calculations in a row leave the heap flat,
// but for what Qt's own caches keep.
#include <malloc.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <memory>

#include <pendulix/current_number_separators.h>

#include "application.h"
#include "box_watcher.h"
#include "form_fixture.h"
#include "unit17.h"

using namespace pendulix;

namespace {

// The heap in use, but for Qt's pixmap cache, which is emptied first: Qt 6.8 keeps pixmaps of each
// message box there, up to QPixmapCache::cacheLimit() (10 MiB), which 10,000 boxes fill.
std::size_t HeapInUseBesidesPixmapCache(std::size_t* withPixmapCache) {
    *withPixmapCache = mallinfo2().uordblks;
    QPixmapCache::clear();
    return mallinfo2().uordblks;
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

}  // namespace

class HostileInputTest : public FormFixture {
    Q_OBJECT

    void ShowFormWithAResult() {
        ShowForm();
        Fill("4", "1500", "3000");
        form->Button1->click();
        QCOMPARE(form->Edit4->text(), Result(u"4", u"1500", u"3000"));
    }

  private slots:

    void entriesOfEveryKind_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("valid");
        QTest::newRow("1 MB of digits") << QString(1 << 20, u'7') << false;  // overflows
        QTest::newRow("1 MB of letters") << QString(1 << 20, u'x') << false;
        QTest::newRow("1 MB of blanks around a digit")
            << QString(1 << 19, u' ') + "3" + QString(1 << 19, u' ') << true;
        QTest::newRow("NUL in the middle") << QString::fromUtf16(
                                                  u"3\0"
                                                  u"99",
                                                  4)
                                           << true;
        QTest::newRow("right-to-left digits") << QString::fromUtf16(u"\u0663\u0664") << false;
        QTest::newRow("right-to-left override") << QString::fromUtf16(u"\u202E3") << false;
        QTest::newRow("combining accent") << QString::fromUtf16(u"3\u0301") << false;
        QTest::newRow("pasted control characters")
            << QString::fromUtf16(u"3\t\r\n\u0001\u001B") << false;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "3" << false;
    }
    void entriesOfEveryKind() {
        QFETCH(QString, entry);
        QFETCH(bool, valid);
        ShowFormWithAResult();
        form->Edit1->setText(entry);
        QCOMPARE(form->Edit1->text(), entry);  // the field keeps the whole text
        BoxWatcher watcher;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(form->Button1, Qt::Key_Space);
        const qint64 milliseconds = clock.elapsed();
        QCOMPARE(form->Edit1->text(), entry);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1500"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("3000"));
        if (valid) {
            QCOMPARE(watcher.Count(), 0);
            QCOMPARE(form->Edit4->text(), QStringLiteral("1,500,000.00"));  // A = 3
            return;
        }
        QCOMPARE(watcher.Count(), 1);
        const QString shown = watcher.Last().text;
        QVERIFY(shown.startsWith("'" + entry.left(500)));
        QVERIFY(shown.endsWith("' is not a valid floating point value."));
        QVERIFY(shown.size() <= 1201);
        QCOMPARE(form->Edit4->text(), Result(u"4", u"1500", u"3000"));
        qInfo("box shown and answered within %lld ms for an entry of %lld units", milliseconds,
              static_cast<long long>(entry.size()));
    }

    // The exception carries the rejected text whole, however long; only the box may shorten it.
    void theMessageStaysWholeInTheException() {
        ShowFormWithAResult();
        const QString entry(1 << 20, u'x');
        form->Edit2->setText(entry);
        std::u16string message;
        Application->OnException = [&](QObject*, const Exception& E) { message = E.Message(); };
        form->Button1->click();
        QCOMPARE(message.size(), size_t(entry.size()) + 38);
        QCOMPARE(QString::fromStdU16String(message),
                 "'" + entry + "' is not a valid floating point value");
        QCOMPARE(form->Edit4->text(), Result(u"4", u"1500", u"3000"));
    }

    void twentyThousandCalculationsLeaveTheHeapFlat() {
        ShowFormWithAResult();
        BoxWatcher watcher;
        const auto calculate = [this](const char* a, int times) {
            form->Edit1->setText(a);
            for (int i = 0; i < times; ++i)
                form->Button1->click();
        };
        calculate("0", 2000);  // warm-up: Qt's caches for the box and the fonts fill here
        calculate("4", 200);
        std::size_t cachedBefore = 0, cachedAfter = 0;
        const std::size_t heapBefore = HeapInUseBesidesPixmapCache(&cachedBefore);
        const long residentBefore = ResidentKiB();
        calculate("0", 10000);  // division by zero, shown in a box and answered
        calculate("4", 10000);
        QCOMPARE(watcher.Count(), 12000);
        const long residentAfter = ResidentKiB();
        const std::size_t heapAfter = HeapInUseBesidesPixmapCache(&cachedAfter);
        qInfo("heap in use %zu -> %zu bytes (with Qt's pixmap cache %zu -> %zu)", heapBefore,
              heapAfter, cachedBefore, cachedAfter);
        qInfo("resident %ld -> %ld KiB", residentBefore, residentAfter);
        // The smallest block the heap gives is 32 bytes: a leak of one per failed calculation
        // alone grows it by 320,000 bytes. What Qt keeps of each box besides (Qt 6.8: about 5
        // bytes, in tables that grow ever more slowly) stays well under 8 bytes a calculation.
        QVERIFY2(heapAfter < heapBefore + 20000 * 8, "the heap grew over the calculations");
        QCOMPARE(form->Edit4->text(), Result(u"4", u"1500", u"3000"));
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    HostileInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hostile_input_test.moc"
