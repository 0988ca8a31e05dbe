// Setting up puzzle after puzzle must not pile up memory: pictures are
// shared, never copied, and nothing is created per game.

#include "playfixture.h"

#include <QFile>

namespace {

// The process's own anonymous memory in kibibytes, as the kernel counts it.
qint64 rssAnonKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').first().toLongLong();
    return -1;
}

void setUpMany(PlayFixture &w, int count)
{
    for (int i = 0; i < count; ++i) {
        // Put straight into the box: typing would grow the box's own undo
        // history, which is the text box's memory, not a set-up's.
        w.window.puzzleNumberBox->setText(i % 2 ? QStringLiteral("2") : QStringLiteral("1"));
        w.click(w.window.setUpButton);
        QCoreApplication::processEvents(); // paint the new board as on screen
    }
}

} // namespace

class MemoryTest : public QObject
{
    Q_OBJECT
private slots:
    void tenThousandSetUpsLeaveMemoryFlat();
};

void MemoryTest::tenThousandSetUpsLeaveMemoryFlat()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer keeps freed memory in quarantine");
#endif
    // Valgrind loads itself through LD_PRELOAD; the memory the kernel then
    // counts is mostly valgrind's own bookkeeping.
    if (qEnvironmentVariable("LD_PRELOAD").contains(QLatin1String("vgpreload")))
        QSKIP("under valgrind the process's memory is valgrind's, not the game's");
    PlayFixture w;
    setUpMany(w, 200); // caches and pools reach their working size
    const qint64 before = rssAnonKiB();
    QVERIFY(before > 0);
    setUpMany(w, 10'000);
    const qint64 growth = rssAnonKiB() - before;
    qInfo("anonymous memory grew by %lld KiB over 10,000 set-ups", growth);
    QVERIFY2(growth < 1024, qPrintable(QString::number(growth)));
}

QTEST_MAIN(MemoryTest)
#include "tst_memory.moc"
