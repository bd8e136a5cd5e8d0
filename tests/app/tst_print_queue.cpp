// A document printed to a real system print queue: the test starts a CUPS scheduler of its own,
// on a private socket, with one queue whose back-end writes what it receives to a file, and the
// PDF that the program sends must arrive there. Where CUPS is not installed or its scheduler cannot
// be started here, the test says why and is skipped.

#include "controls/events.h"
#include "print/print_job.h"
#include "print/printer_list.h"
#include "testkit/cups_queue.h"
#include "testkit/sample_document.h"
#include "testkit/test_app.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

class TstPrintQueue : public QObject
{
    Q_OBJECT
    TestEnvironment environment;
    CupsQueue m_cups;
    QString m_skip;  // why the queue could not be set up, empty when it was

private slots:
    void initTestCase();
    void documentArrivesInTheQueue();
};

void TstPrintQueue::initTestCase()
{
    m_skip = m_cups.start(QStringLiteral("Essai"));
}

void TstPrintQueue::documentArrivesInTheQueue()
{
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(m_skip));
    installRecording();
    const int queue = int(Printers::names().indexOf(QStringLiteral("Essai")));
    QVERIFY2(queue >= 0, qPrintable(Printers::names().join(u", ")));
    QVERIFY(!Printers::isBuiltInPdf(queue));
    Print::Setup setup;
    setup.printerIndex = QString::number(queue);
    setup.desktopFolder = environment.root();
    std::optional<Print::Model> printed;
    Events::run([&] { printed = Print::printDocument(sampleDocument(Kind::Facture, 20), setup); });
    QVERIFY(printed);
    QCOMPARE(printed->pageCount, 2);

    const QString job = m_cups.jobFile(QStringLiteral("Essai"));
    QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(job).size() > 0; }, 30000), "no job reached the queue's back-end");
    QTest::qWait(500);  // the back-end writes the job as it receives it
    QFile pdf(job);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {job, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains(QStringLiteral("FACTURE N° 2024-03-7")), qPrintable(words.left(400)));
    QVERIFY(words.contains(QStringLiteral("Ligne 20")));
}

QTEST_MAIN(TstPrintQueue)
#include "tst_print_queue.moc"
