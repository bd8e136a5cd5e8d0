// No text of the program is cut: every label, button, radio, check box and group title of every
// window and dialog shows its whole text in its box, with the longest texts each can get, and so
// do the fields of the entry page at rest, in a size of at least 8 pixels, every glyph whole with
// a pixel of its field beside it; a free text too long for 8 pixels (a typed text, a client's
// caption, a printer's name, a version's name) shows its beginning cut with "…".

#include "testkit/cups_queue.h"
#include "testkit/entry_page_setup.h"
#include "testkit/http_server.h"
#include "testkit/kind_setup.h"
#include "testkit/stand_in_machine.h"
#include "testkit/test_app.h"
#include "testkit/when_shown.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/nav_bar.h"
#include "controls/notices.h"
#include "controls/text_fit.h"
#include "controls/up_down.h"
#include "core/records/archive_record.h"
#include "core/records/client_record.h"
#include "dialogs/about.h"
#include "dialogs/credits.h"
#include "dialogs/dialog_services.h"
#include "dialogs/infos.h"
#include "dialogs/licence.h"
#include "dialogs/preferences.h"
#include "dialogs/update_version.h"
#include "dialogs/verif_maj.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "frame/main_form.h"
#include "print/printer_list.h"
#include "print/printeuses.h"
#include "print/printeuses_pdf.h"
#include "seam/notice_window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// The part of a widget's rectangle that its ancestors up to its window leave to be seen (a
// scrolled surface is not a cut: the page scrolls to it).
QRect unclipped(QWidget *widget, QRect rect)
{
    for (QWidget *w = widget; !w->isWindow(); w = w->parentWidget()) {
        QWidget *parent = w->parentWidget();
        const auto *area = qobject_cast<QAbstractScrollArea *>(parent->parentWidget());
        if (area && area->viewport() == parent)
            break;
        rect &= QRect(widget->mapFrom(parent, QPoint()), parent->size());
    }
    return rect;
}

QString describe(QWidget *widget, const QString &text, QSize need, QSize room)
{
    return QStringLiteral("%1 \"%2\" needs %3 x %4 pixels in %5 x %6 (%7 %8 px)")
        .arg(widget->objectName(), text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height())
        .arg(widget->font().family())
        .arg(QFontInfo(widget->font()).pixelSize());
}

// The room that a button's style leaves to its caption.
QRect captionRoom(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle *style = button->style();
    if (qobject_cast<QRadioButton *>(button))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    if (qobject_cast<QCheckBox *>(button))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    if (qobject_cast<QPushButton *>(button)) {
        QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (!button->icon().isNull())
            room.setLeft(room.left() + button->iconSize().width() + 4);
        return room;
    }
    return button->rect();
}

// The texts of a window that do not fit their boxes, one line each.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const QFontMetrics metrics(widget->font());
        QString text;
        QRect room;
        QSize need;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
            const int margin = label->margin();
            room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            need = label->wordWrap()
                       ? metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text).size()
                       : metrics.size(0, text);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
            room = captionRoom(button);
            need = metrics.size(Qt::TextShowMnemonic, text);
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            text = box->title();
            room = box->rect().adjusted(8, 0, -8, 0);
            need = metrics.size(Qt::TextShowMnemonic, text);
            need.setHeight(0);
        }
        if (text.isEmpty())
            continue;
        room = unclipped(widget, room);
        if (need.width() > room.width() || need.height() > room.height() || QFontInfo(widget->font()).pixelSize() < TextFit::Floor)
            cut << describe(widget, text, need, room.size());
    }
    return cut;
}

// The texts of every page of the main window that do not fit, each page shown in turn.
QStringList cutOnPages(TestApp &app)
{
    QStringList cut;
    QTabWidget *pages = app.form()->PageCrtl;
    for (int page = 0; page < pages->count(); ++page) {
        app.form()->showPage(Page::Index(page));
        cut << cutTexts(pages->widget(page));
    }
    return cut;
}

// The texts of the entry page that do not fit, the page shown.
QStringList cutOnEntryPage(TestApp &app)
{
    app.form()->showPage(Page::Saisie);
    return cutTexts(&app.entry());
}

// Fails with every text that does not fit, one a line.
#define VERIFY_NOTHING_CUT(cut)                                                      \
    do {                                                                            \
        const QStringList texts = (cut);                                            \
        QVERIFY2(texts.isEmpty(), qPrintable(QLatin1Char('\n') + texts.join(u'\n'))); \
    } while (false)

// The three lines of the client caption, as long as the client book takes them: 38 characters.
const QString ClientName = QStringLiteral("ÉTABLISSEMENTS MAÇONNERIE ET CHARPENTE");
const QString ClientLine2 = QStringLiteral("1234 BOULEVARD DU MARÉCHAL DE LATTRE D");
const QString ClientLine3 = QStringLiteral("97300 SAINT-ÉTIENNE-DE-CHAMPAGNE-MONTS");

// The texts of the notices shown so far that do not fit, each notice shown in its window.
QStringList cutInNotices(const QList<Ui::Notice> &notices)
{
    QStringList cut;
    for (const Ui::Notice &notice : notices) {
        NoticeWindow window(notice);
        window.show();
        cut << cutTexts(&window);
    }
    return cut;
}

// An archive line of that kind and number with the longest client lines.
QByteArray archivedWithLongestClient(Kind kind, int number)
{
    ArchiveRecord::Snapshot snapshot;
    snapshot.number = number;
    snapshot.title = DocumentKinds::of(kind).title(QStringLiteral("2026-12-"), number);
    snapshot.date = QStringLiteral("30 septembre 2026");
    snapshot.page.client = {ClientName, ClientLine2, ClientLine3, "", "", ""};
    snapshot.page.lines[0] = {QStringLiteral("Portail"), QString(), QStringLiteral("1"), QString(), QStringLiteral("60,00")};
    return cp1252(ArchiveRecord::line(snapshot)) + "\r\n";
}

// The fields of the entry page: each line's descriptions, quantity, unit, unit price and amount,
// the deposit and the totals.
QList<QWidget *> entryFields(TestApp &app)
{
    QList<QWidget *> fields;
    for (int n = 1; n <= EntryLine::Count; ++n)
        for (const char *name : {"edtDescrip%1A", "edtDescrip%1B", "edtQte%1", "edtUnit%1", "edtPrixUnit%1", "lblSomme%1"})
            fields << app.control<QWidget>(QString::fromLatin1(name).arg(n));
    for (const char *name : {"edtPanelSaisieSommeAcompte", "lblTotalHT", "lblAcompte", "lblNetAPayer"})
        fields << app.control<QWidget>(QLatin1String(name));
    return fields;
}

// The window as the screen shows it once its fields are at rest: a field that takes another size
// as it is drawn is drawn again.
void drawAtRest(TestApp &app)
{
    app.drawnWindow();
    app.drawnWindow();
}

// Where an edit stands its caret before the character at `position`, as it lays its text out in
// its font and scrolls it the last time it was drawn: the middle of its cursor rectangle.
qreal caretAt(QLineEdit *edit, int position)
{
    const int kept = edit->cursorPosition();
    edit->setCursorPosition(position);
    const qreal x = edit->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
    edit->setCursorPosition(kept);
    return x;
}

// The edit shows its whole text: the text begins at or right of its contents' left edge and ends
// at or left of their right edge.
bool showsWhole(QLineEdit *edit)
{
    const QRectF contents(edit->contentsRect());
    return caretAt(edit, 0) >= contents.left() && caretAt(edit, int(edit->displayText().size())) <= contents.right();
}

// The label shows its whole text, as its font measures it, within its contents.
bool showsWhole(QLabel *label)
{
    const QSize need = QFontMetrics(label->font()).size(0, label->text());
    return need.width() <= label->contentsRect().width() && need.height() <= label->contentsRect().height();
}

int pixelSize(const QWidget *widget)
{
    return QFontInfo(widget->font()).pixelSize();
}

QString describeField(QWidget *field)
{
    const auto *edit = qobject_cast<QLineEdit *>(field);
    return QStringLiteral("%1 \"%2\" at %3 px").arg(field->objectName(), edit ? edit->displayText() : static_cast<QLabel *>(field)->text())
        .arg(pixelSize(field));
}

// The fields shown at rest on the page (the focused one aside) that do not show their whole texts,
// or that take a size below `smallest` pixels.
QStringList cutFields(TestApp &app, int smallest)
{
    drawAtRest(app);
    QStringList cut;
    for (QWidget *field : entryFields(app)) {
        if (!field->isVisible() || field->visibleRegion().isEmpty() || field->hasFocus())
            continue;
        auto *edit = qobject_cast<QLineEdit *>(field);
        const bool whole = edit ? showsWhole(edit) : showsWhole(static_cast<QLabel *>(field));
        if (!whole || pixelSize(field) < smallest)
            cut << describeField(field);
    }
    return cut;
}

// The part of an image that holds ink: its pixels other than `ground`.
QRect inkIn(const QImage &image, QRgb ground)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The edit at rest draws every glyph of `shown` (its text, or the beginning of it cut with "…"),
// whole, with a column of its ground left beside the ink on either side: its ink is the whole ink
// of that text drawn in its font on a wider ground, where nothing can cut it.
void verifyInkInside(QLineEdit *edit, const QString &shown)
{
    const QRgb ground = edit->palette().color(QPalette::Base).rgb();
    const QImage drawn = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect ink = inkIn(drawn, ground);
    QVERIFY2(ink.left() >= 1 && ink.right() <= drawn.width() - 2,
             qPrintable(describeField(edit) + QStringLiteral(": ink from %1 to %2 in %3").arg(ink.left()).arg(ink.right()).arg(drawn.width())));
    QImage wide(drawn.width() * 3, drawn.height() * 2, QImage::Format_RGB32);
    wide.fill(ground);
    QPainter painter(&wide);
    painter.setFont(edit->font());
    painter.setPen(edit->palette().color(QPalette::Text));
    painter.drawText(QPoint(drawn.width(), drawn.height()), shown);
    painter.end();
    QCOMPARE(drawn.copy(ink), wide.copy(inkIn(wide, ground)));
}

// The edit at rest shows a free text too long for the floor: at the floor, the beginning of its
// text that its box holds whole, then "…", cut at the box's edge.
void verifyCutAtItsEdge(QLineEdit *edit)
{
    QCOMPARE(pixelSize(edit), TextFit::Floor);
    const QString shown = TextFit::shownAtRest(edit);
    QVERIFY2(shown.endsWith(u'…'), qPrintable(shown));
    const QString kept = shown.chopped(1);
    QVERIFY(!kept.isEmpty());
    QVERIFY(edit->text().startsWith(kept));
    // The edit draws that text whole inside its box; with one more character, the pixels that the
    // font's glyphs may cover would leave none of the box beside them.
    verifyInkInside(edit, shown);
    const QString more = edit->text().left(kept.size() + 1) + u'…';
    QVERIFY(QFontMetrics(edit->font()).boundingRect(more).width() + 2 > edit->contentsRect().width());
}

// The edit at rest shows its whole text in a size of the floor or more, or else, when it is not
// `whole`, a free text cut at its edge.
void verifyAtRest(QLineEdit *edit, bool whole)
{
    if (!whole)
        return verifyCutAtItsEdge(edit);
    QVERIFY2(showsWhole(edit), qPrintable(describeField(edit)));
    QVERIFY2(pixelSize(edit) >= TextFit::Floor, qPrintable(describeField(edit)));
}

// What a widget draws on white, its window's background left out.
QImage drawnOnWhite(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// What a label draws, and a plain label of its box, font, alignment and colours that holds its
// text: what the label would draw if the program left its drawing to Qt.
struct DrawnLabel
{
    QImage drawn;
    std::unique_ptr<QLabel> twin;
};

DrawnLabel drawnLabel(QLabel *label)
{
    auto twin = std::make_unique<QLabel>(label->text());
    twin->setTextFormat(Qt::PlainText);
    twin->setAlignment(label->alignment());
    twin->setWordWrap(label->wordWrap());
    twin->setMargin(label->margin());
    twin->setFont(label->font());
    twin->setPalette(label->palette());
    twin->resize(label->size());
    return {drawnOnWhite(label), std::move(twin)};
}

// The label drew a free text too long for the floor: at the floor, the longest beginning of its
// text that its box holds whole with "…" after it, as a plain label of the same box draws it.
void verifyCutAtItsEdge(const DrawnLabel &label)
{
    QLabel *twin = label.twin.get();
    QCOMPARE(pixelSize(twin), TextFit::Floor);
    const QString text = twin->text();
    QVERIFY2(!showsWhole(twin), qPrintable(text));
    qsizetype kept = 0;
    for (;; ++kept) {
        twin->setText(text.left(kept + 1) + u'…');
        if (!showsWhole(twin))
            break;
    }
    QVERIFY2(kept > 0, qPrintable(text));
    twin->setText(text.left(kept) + u'…');
    QCOMPARE(label.drawn, drawnOnWhite(twin));
}

// The texts that do not fit but that of the widget named `name`, one a line.
QStringList besides(QStringList cut, const QString &name)
{
    cut.removeIf([&](const QString &line) { return line.startsWith(name + QStringLiteral(" \"")); });
    return cut;
}

// An archived invoice whose line holds that unit.
QByteArray archivedWithUnit(const QString &unit)
{
    ArchiveRecord::Snapshot snapshot;
    snapshot.number = 7;
    snapshot.title = DocumentKinds::of(Kind::Facture).title(QStringLiteral("2026-12-"), 7);
    snapshot.date = QStringLiteral("3 décembre 2026");
    snapshot.page.client = {QStringLiteral("DUPONT"), QStringLiteral("12 rue Haute"), QStringLiteral("75001 Paris"), "", "", ""};
    snapshot.page.lines[0] = {QStringLiteral("Pose"), QString(), QStringLiteral("3"), unit, QStringLiteral("40,00")};
    return cp1252(ArchiveRecord::line(snapshot)) + "\r\n";
}

// A line of the description of a job, as long as `length`.
QString description(int length)
{
    const QString words = QStringLiteral("Fourniture et pose d'un portail coulissant en aluminium thermolaque, "
                                         "motorisation et telecommande, ");
    QString text;
    while (text.size() < length)
        text += words;
    return text.left(length);
}

} // namespace

class TestTextsFit : public QObject
{
    Q_OBJECT
    TestEnvironment environment;

private slots:
    // First: the CUPS library asks for its server once in a process, so the test's own scheduler
    // must be the first that the process asks for printers.
    void printerName();
    void windowsAsBuilt();
    void aboutBoxOfEachMachine_data();
    void aboutBoxOfEachMachine();
    void aboutBoxLongMountPoint();
    void longestTitles_data();
    void longestTitles();
    void longestDay();
    void depositKinds();
    void longestClientCaption_data();
    void longestClientCaption();
    void archiveCaptionAndCopyOfOrigin();
    void amountInWords_data();
    void amountInWords();
    void amountsAtRest_data();
    void amountsAtRest();
    void amountBeingTyped();
    void widestNumbersAtRest_data();
    void widestNumbersAtRest();
    void unitsAtRest_data();
    void unitsAtRest();
    void descriptionsAtRest_data();
    void descriptionsAtRest();
    void titleLineAtRest();
    void newVersionDialog_data();
    void newVersionDialog();
    void notices();
};

void TestTextsFit::printerName()
{
    // A system printer of the longest name that CUPS takes, 127 characters, first in the list.
    const QString name = QStringLiteral("Imprimante_laser_couleur_recto-verso_du_secretariat_au_premier_etage_"
                                        "du_batiment_administratif_nord_pres_de_la_salle_de_reunion");
    QCOMPARE(name.size(), 127);
    CupsQueue cups;
    if (const QString reason = cups.start(name); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QVERIFY2(QTest::qWaitFor([&] { return Printers::names().first() == name; }, 10000),
             qPrintable(Printers::names().join(u", ")));
    TestApp app;
    QVERIFY(app.start());
    // The paper printer's dialog and the PDF printer's name the printer of the list's first entry.
    for (PrinterDialog *printers : std::initializer_list<PrinterDialog *>{Printeuses, PrinteusesPDF}) {
        QCOMPARE(printers->lblChoisie->text(), name);
        printers->show();
        const QStringList cut = cutTexts(printers);
        const DrawnLabel drawn = drawnLabel(printers->lblChoisie);
        printers->hide();
        VERIFY_NOTHING_CUT(besides(cut, printers->lblChoisie->objectName()));
        verifyCutAtItsEdge(drawn);
    }
}

void TestTextsFit::windowsAsBuilt()
{
    TestApp app;
    QVERIFY(app.start());
    QStringList cut = cutOnPages(app);
    for (QWidget *dialog : std::initializer_list<QWidget *>{Abou, Licence, Credits, Infos, Preferences, Printeuses,
                                                             PrinteusesPDF, VerifMAJ}) {
        dialog->show();
        cut << cutTexts(dialog);
        dialog->hide();
    }
    VERIFY_NOTHING_CUT(cut);
}

void TestTextsFit::aboutBoxOfEachMachine_data()
{
    QTest::addColumn<QString>("machine");
    for (const char *machine : {"core-i7-1260p", "ryzen-9-5950x", "xeon-platinum-8375c", "core-i7-10750h", "raspberry-pi-5",
                                "visionfive-2"})
        QTest::newRow(machine) << QString::fromLatin1(machine);
}

void TestTextsFit::aboutBoxOfEachMachine()
{
    QFETCH(QString, machine);
    const StandInMachine standIn(machine);
    DialogServices services;
    services.programFolder = QStringLiteral("/");
    services.siteAddress = QStringLiteral("https://tambourelle.example");
    TAbou box(services);
    box.show();
    VERIFY_NOTHING_CUT(cutTexts(&box));
}

void TestTextsFit::aboutBoxLongMountPoint()
{
    // The program's folder on a disk whose mount point is too long for the box at 8 pixels.
    QTemporaryDir disk;
    const QString mountPoint = QFileInfo(disk.path()).canonicalFilePath()
                               + QStringLiteral("/Sauvegardes de la comptabilité de l'entreprise Dupont 2015-2025");
    QVERIFY(QDir().mkpath(mountPoint + QStringLiteral("/Tambourelle")));
    StandInMachine standIn(QString::fromUtf8(TestEnvironment::DefaultMachine), mountPoint);
    DialogServices services;
    services.programFolder = mountPoint + QStringLiteral("/Tambourelle/");
    TAbou box(services);
    // The label keeps its whole text, whatever it draws.
    QCOMPARE(box.lblUnite->text(), QStringLiteral("Unité ") + mountPoint);
    box.show();
    const QStringList cut = cutTexts(&box);
    const DrawnLabel drawn = drawnLabel(box.lblUnite);
    VERIFY_NOTHING_CUT(besides(cut, box.lblUnite->objectName()));
    verifyCutAtItsEdge(drawn);
}

void TestTextsFit::longestTitles_data()
{
    QTest::addColumn<Kind>("kind");
    for (const DocumentKind &kind : DocumentKinds::all())
        QTest::newRow(qPrintable(kind.name)) << kind.kind;
}

void TestTextsFit::longestTitles()
{
    QFETCH(Kind, kind);
    TestApp app;
    QVERIFY(app.start());
    app.control<QLabel>("lblDateAnMois")->setText(QStringLiteral("2026-12-"));
    app.control<TUpDown>("UpDownDevis")->setValue(32500);
    app.control<TUpDown>("UpDownFacture")->setValue(32500);
    // The kind chosen on its archive page; the entry page, shown again, takes the new counter.
    app.form()->showPage(Page::archive(kind));
    app.control<QRadioButton>(KindRadios[int(kind)])->click();
    app.form()->showPage(Page::Saisie);
    QCOMPARE(app.entry().lblNomDocu->text(), DocumentKinds::of(kind).title(QStringLiteral("2026-12-"), 32500));
    VERIFY_NOTHING_CUT(cutTexts(&app.entry()));
}

void TestTextsFit::longestDay()
{
    TestApp app;
    QVERIFY(app.start());
    QLabel *label = app.entry().lblDateJour;
    // The widest caption of a full cycle of the calendar, every weekday on every date.
    const QFontMetrics metrics(TextFit::designedFont(label));
    QDate widest;
    int widestAdvance = 0;
    for (QDate day(2026, 1, 1); day.year() < 2054; day = day.addDays(1)) {
        app.entry().showDay(day);
        if (const int advance = metrics.horizontalAdvance(label->text()); advance > widestAdvance) {
            widest = day;
            widestAdvance = advance;
        }
    }
    QVERIFY2(widestAdvance > label->width(), qPrintable(QString::number(widestAdvance)));
    app.entry().showDay(widest);
    VERIFY_NOTHING_CUT(cutOnEntryPage(app));
    // A short day takes the label's own size back.
    app.entry().showDay(QDate(2026, 5, 1));
    QCOMPARE(label->text(), QStringLiteral("Vendredi 1 mai 2026"));
    QCOMPARE(label->font(), TextFit::designedFont(label));
}

void TestTextsFit::depositKinds()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    QTest::mouseDClick(app.control<QLabel>("lblIndicAcompte"), Qt::LeftButton);
    auto *list = app.control<QComboBox>("ListBoxAcompte");
    QStringList cut;
    for (int entry = 0; entry < list->count(); ++entry) {
        QTest::mouseDClick(app.control<QLabel>("lblAcompteSomme"), Qt::LeftButton);
        clickOpenListEntry(list, list->itemText(entry));
        QCOMPARE(app.control<QLabel>("lblIndicAcompte")->text(), list->itemText(entry));
        cut << cutTexts(&app.entry());
    }
    VERIFY_NOTHING_CUT(cut);
}

void TestTextsFit::longestClientCaption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line3");
    QTest::addColumn<bool>("whole");  // whole at 8 pixels or more; otherwise cut at 8 pixels
    QTest::newRow("as long as the client book takes them") << ClientName << ClientLine2 << ClientLine3 << true;
    // A book written by hand, or by another program, holds lines of any length.
    QTest::newRow("lines longer than the client book takes")
        << ClientName + QStringLiteral(" DU GRAND SUD-OUEST, DES LANDES ET DES PYRÉNÉES-ATLANTIQUES")
        << ClientLine2 + QStringLiteral("E TASSIGNY, RÉSIDENCE DES HAUTS DE L'ESTUAIRE, BÂTIMENT C")
        << ClientLine3 + QStringLiteral("-D'OR-SUR-LE-LITTORAL CEDEX 12, FRANCE MÉTROPOLITAINE") << false;
}

void TestTextsFit::longestClientCaption()
{
    QFETCH(QString, name);
    QFETCH(QString, line2);
    QFETCH(QString, line3);
    QFETCH(bool, whole);
    TestApp app;
    app.writeData(QStringLiteral("Clients.tbq"),
                  cp1252(QStringLiteral("|%1| |%2| |%3| || || || || || || || ||").arg(name, line2, line3)) + "\r\n");
    QVERIFY(app.start());
    app.form()->showPage(Page::Clients);
    TListBox *list = app.clients().ListBoxVisibleClients;
    app.seam().answers = {Ui::Button::Yes};
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QLabel *caption = app.entry().lblRefClient;
    // The caption keeps its whole text, whatever it draws.
    QCOMPARE(caption->text(), ClientRecord::caption(name, line2, line3));
    const QStringList cut = cutOnEntryPage(app);
    VERIFY_NOTHING_CUT(whole ? cut : besides(cut, caption->objectName()));
    if (!whole)
        verifyCutAtItsEdge(drawnLabel(caption));
}

void TestTextsFit::archiveCaptionAndCopyOfOrigin()
{
    TestApp app;
    app.writeData(QStringLiteral("FacturesAc.tbq"), archivedWithLongestClient(Kind::FactureAc, 32500));
    QVERIFY(app.start());
    app.form()->showPage(Page::FacturesAc);
    TListBox *list = app.archive(Kind::FactureAc).listVisible;
    app.seam().answers = {Ui::Button::Yes};
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QCOMPARE(app.entry().lblRefClient->text().size(), 103);
    QStringList cut = cutOnEntryPage(app);

    app.seam().answers = {Ui::Button::Ok};
    QTest::mouseClick(app.entry().pnlNav->findChild<QWidget *>(QStringLiteral("btnSaisieCopieDorigine")), Qt::LeftButton);
    QVERIFY(app.entry().inCopyOfOriginMode());
    cut << cutOnEntryPage(app) << cutInNotices(app.seam().notices);
    VERIFY_NOTHING_CUT(cut);
}

const QString LongestWords = QStringLiteral(
    "Un milliard quatre cent quatre-vingt quatorze millions quatre cent quatre-vingt quatorze mille quatre cent "
    "quatre-vingt quatorze euros et quatre-vingt quatorze centimes");

void TestTextsFit::amountInWords_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("points");    // the size for the words' printed width: 11, or 8 from 80 mm
    QTest::addColumn<bool>("smaller");  // smaller still, to fit the panel
    QTest::newRow("2") << QStringLiteral("Deux euros") << 11 << false;
    QTest::newRow("77 777,77") << QStringLiteral(
        "Soixante dix sept mille sept cent soixante dix sept euros et soixante dix sept centimes") << 11 << true;
    // In two lines: one would need less than the floor.
    QTest::newRow("1 494 494 494,94, the longest") << LongestWords << 8 << false;
}

void TestTextsFit::amountInWords()
{
    QFETCH(QString, words);
    QFETCH(int, points);
    QFETCH(bool, smaller);
    TestApp app;
    QVERIFY(app.start());
    QLabel *shown = app.entry().lblSomme;
    // As a validation writes the words: the label, then the measure edit whose change sets the
    // label's size. The longest words come first (with a blank more, so that the row's own words
    // are a change too), so that the size they took is undone.
    for (const QString &text : {LongestWords + u' ', words}) {
        shown->setText(text);
        Events::setText(app.service().edtMesureSomme, text);
    }
    VERIFY_NOTHING_CUT(cutOnEntryPage(app));
    QCOMPARE(TextFit::designedFont(shown).pointSize(), points);
    QCOMPARE(shown->font() != TextFit::designedFont(shown), smaller);
}

void TestTextsFit::amountsAtRest_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("deposit");  // empty: none
    QTest::addColumn<int>("smallest");     // the least pixel size that the amounts may take
    QTest::newRow("price 12 500,00") << "1" << "12500" << "" << 8;
    QTest::newRow("price 85 297,97") << "1" << "85297,97" << "" << 8;
    QTest::newRow("price and line amount 123 456,78") << "1" << "123456,78" << "" << 8;
    QTest::newRow("quantity 1234,5") << "1234,5" << "12" << "" << 8;
    QTest::newRow("9 999 999,99 and a deposit") << "1" << "9999999,99" << "9999999,98" << 8;
    // The longest texts that the quantity takes, and the largest NET that the amount in words
    // writes, in the price, the line amount, the deposit and the totals.
    QTest::newRow("the widest quantity") << "99999999" << "21" << "" << 8;
    QTest::newRow("the widest quantity with a separator") << "9999,999" << "12" << "" << 8;
    QTest::newRow("the largest NET in words") << "1" << "2147483647,99" << "" << 8;
    QTest::newRow("the same and a deposit") << "1" << "2147483647,99" << "2147483647,98" << 8;
    // Far beyond what a micro-enterprise writes: whole all the same, in whatever size it takes,
    // whatever the validation says of such a NET.
    QTest::newRow("the widest quantity, a price of ten digits") << "99999999" << "99999999,99" << "" << 1;
    QTest::newRow("the same and a deposit of sixteen digits")
        << "99999999" << "99999999,99" << "9999999898999000,01" << 1;
}

void TestTextsFit::amountsAtRest()
{
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, deposit);
    QFETCH(int, smallest);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    if (quantity != u"1")
        typeOver(app.control<QLineEdit>("edtQte1"), quantity);
    typeOver(app.control<QLineEdit>("edtPrixUnit1"), price);
    QStringList cut;
    if (deposit.isEmpty()) {
        QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    } else {
        // The deposit typed, then its label, whose Enter validates the page with the deposit.
        QTest::mouseDClick(app.control<QLabel>("lblIndicAcompte"), Qt::LeftButton);
        auto *amount = app.control<QLineEdit>("edtPanelSaisieSommeAcompte");
        typeOver(amount, deposit);
        auto *label = app.control<QLineEdit>("edtPanelSaisieLibelleAcompte");
        label->setFocus();
        QVERIFY(amount->isVisible());
        cut << cutFields(app, smallest);
        QTest::keyClick(label, Qt::Key_Return);
        QCOMPARE(app.control<QLabel>("lblAcompte")->text().remove(QChar(0x00A0)), deposit + QStringLiteral(" €"));
    }
    QCOMPARE(app.control<QLineEdit>("edtQte1")->text(), quantity);
    cut << cutFields(app, smallest);
    VERIFY_NOTHING_CUT(cut);
}

void TestTextsFit::amountBeingTyped()
{
    TestApp app;
    QVERIFY(app.start());
    auto *price = app.control<QLineEdit>("edtPrixUnit1");
    const int ownSize = pixelSize(price);
    // Typed in, the price keeps its own size, scrolled to the caret; at rest it shows whole.
    price->setFocus();
    typeOver(price, QStringLiteral("123456,78"));
    app.drawnWindow();
    QCOMPARE(pixelSize(price), ownSize);
    app.control<QLineEdit>("edtDescrip1A")->setFocus();
    VERIFY_NOTHING_CUT(cutFields(app, 8));
    QVERIFY(pixelSize(price) < ownSize);
    price->setFocus();
    app.drawnWindow();
    QCOMPARE(pixelSize(price), ownSize);
}

void TestTextsFit::widestNumbersAtRest_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::newRow("12345678") << "12345678" << "12";
    QTest::newRow("11111111") << "11111111" << "12";
    QTest::newRow("99999999") << "99999999" << "21";
    QTest::newRow("1,234567") << "1,234567" << "12";
    QTest::newRow("9999,999") << "9999,999" << "12";
    QTest::newRow("price 123 456,78") << "1" << "123456,78";
    QTest::newRow("price 9 999 999,99") << "1" << "9999999,99";
    QTest::newRow("price 2 147 483 647,99") << "1" << "2147483647,99";
}

void TestTextsFit::widestNumbersAtRest()
{
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    auto *quantityField = app.control<QLineEdit>("edtQte1");
    auto *priceField = app.control<QLineEdit>("edtPrixUnit1");
    typeOver(quantityField, quantity);
    typeOver(priceField, price);
    QTest::mouseClick(app.control<QPushButton>("btnValider"), Qt::LeftButton);
    QCOMPARE(quantityField->text(), quantity);
    QVERIFY(priceField->text().startsWith(price));
    drawAtRest(app);
    for (QLineEdit *field : {quantityField, priceField}) {
        QVERIFY2(pixelSize(field) >= TextFit::Floor, qPrintable(describeField(field)));
        verifyInkInside(field, field->text());
    }
}

void TestTextsFit::unitsAtRest_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("typed");  // typed in; otherwise reloaded with an archived invoice
    QTest::addColumn<bool>("whole");  // whole at 8 pixels or more; otherwise cut at 8 pixels
    QTest::newRow("Unit") << "Unit" << true << true;
    QTest::newRow("heures") << "heures" << true << true;
    QTest::newRow("m²") << "m²" << true << true;
    QTest::newRow("jours") << "jours" << true << true;
    // The unit's key filter takes no accented letter: these come with an archived document.
    QTest::newRow("mètres") << "mètres" << false << true;
    QTest::newRow("pièces") << "pièces" << false << true;
    QTest::newRow("unités") << "unités" << false << true;
    // The widest six letters are a free text too long for the floor.
    QTest::newRow("mmmmmm") << "mmmmmm" << true << false;
    QTest::newRow("WWWWWW") << "WWWWWW" << true << false;
}

void TestTextsFit::unitsAtRest()
{
    QFETCH(QString, unit);
    QFETCH(bool, typed);
    QFETCH(bool, whole);
    TestApp app;
    if (!typed)
        app.writeData(QStringLiteral("Factures.tbq"), archivedWithUnit(unit));
    QVERIFY(app.start());
    auto *field = app.control<QLineEdit>("edtUnit1");
    if (typed) {
        putClient();
        field->setFocus();
        field->selectAll();
        typeKeys(field, unit);
    } else {
        app.form()->showPage(Page::Factures);
        TListBox *list = app.archive(Kind::Facture).listVisible;
        app.seam().answers = {Ui::Button::Yes};
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    }
    QCOMPARE(field->text(), unit);
    app.control<QLineEdit>("edtDescrip1A")->setFocus();
    drawAtRest(app);
    verifyAtRest(field, whole);
}

void TestTextsFit::descriptionsAtRest_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");  // whole at 8 pixels or more; otherwise cut at 8 pixels
    QTest::newRow("A, a short line") << "edtDescrip1A" << description(40) << true;
    QTest::newRow("A, a line in a smaller size") << "edtDescrip1A" << description(90) << true;
    QTest::newRow("A, 250 characters") << "edtDescrip1A" << description(250) << false;
    QTest::newRow("B, 250 characters") << "edtDescrip1B" << description(250) << false;
}

void TestTextsFit::descriptionsAtRest()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, whole);
    TestApp app;
    QVERIFY(app.start());
    putClient();
    auto *edit = app.control<QLineEdit>(field);
    const int ownSize = pixelSize(edit);
    edit->setFocus();
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
    app.control<QLineEdit>("edtPrixUnit1")->setFocus();
    drawAtRest(app);
    verifyAtRest(edit, whole);
    // Typed in again, the description keeps its own size, and its own text.
    edit->setFocus();
    drawAtRest(app);
    QCOMPARE(pixelSize(edit), ownSize);
    QCOMPARE(edit->text(), text);
}

void TestTextsFit::titleLineAtRest()
{
    TestApp app;
    QVERIFY(app.start());
    putClient();
    auto *edit = app.control<QLineEdit>("edtDescrip1A");
    edit->setFocus();
    QTest::keyClicks(edit, description(90));
    app.control<QLineEdit>("edtPrixUnit1")->setFocus();
    drawAtRest(app);
    QVERIFY(pixelSize(edit) < 15);
    // A "$" typed before the text makes the line a title, in bold, which it keeps at rest.
    edit->setFocus();
    edit->setCursorPosition(0);
    QTest::keyClick(edit, '$');
    QVERIFY(edit->text().startsWith(QStringLiteral("$FOURNITURE")));
    app.control<QLineEdit>("edtPrixUnit1")->setFocus();
    drawAtRest(app);
    QVERIFY(edit->font().bold());
    QVERIFY2(showsWhole(edit), qPrintable(describeField(edit)));
    QVERIFY(pixelSize(edit) < 15);
}

void TestTextsFit::newVersionDialog_data()
{
    QTest::addColumn<QString>("name");  // the newest version's name in the version file
    QTest::addColumn<bool>("whole");    // whole at 8 pixels or more; otherwise cut at 8 pixels
    const QString tenYears = QStringLiteral(
        "0.9.11 : l'édition des dix ans de Tambourelle, avec le nouveau journal des écritures");
    QTest::newRow("short") << QStringLiteral("0.9.11") << true;
    QTest::newRow("long") << tenYears << true;
    QTest::newRow("too long for 8 pixels")
        << tenYears + QStringLiteral(", l'export du journal au format CSV, les copies datées du dossier des données "
                                     "sur le bureau et l'impression des factures d'acompte et des avoirs en PDF") << false;
}

void TestTextsFit::newVersionDialog()
{
    QFETCH(QString, name);
    QFETCH(bool, whole);
    TestApp app;
    QVERIFY(app.start());
    TestHttpServer probe;
    probe.answer("/index.html", 200, "<html></html>");
    probe.start();
    TestHttpServer site;
    site.answer("/version/v_tambourelle.txt", 200, "[version]\r\ndispo=9011\r\n[info]\r\nline1=" + cp1252(name) + "\r\n");
    site.start();
    DialogServices services = app.form()->dialogServices();
    services.probeAddress = probe.address() + QStringLiteral("/index.html");
    services.siteAddress = site.address();
    TVerifMAJ check(services);
    check.show();
    QString shownName;
    QRect nameBox;
    DrawnLabel drawnName;
    QStringList cut;
    WhenShown seen(QStringLiteral("UpdateVersion"), [&](QWidget *window) {
        auto *dialog = static_cast<TUpdateVersion *>(window);
        shownName = dialog->lblVersion->text();
        nameBox = dialog->lblVersion->geometry();
        drawnName = drawnLabel(dialog->lblVersion);
        cut = cutTexts(dialog);
        dialog->btnCancelDownload->click();
    });
    check.btnVerifMaJ->click();
    QVERIFY(seen.seen());
    QCOMPARE(shownName, name);
    QCOMPARE(nameBox.topLeft(), QPoint(124, 35));
    QVERIFY(pixelSize(drawnName.twin.get()) >= TextFit::Floor);
    VERIFY_NOTHING_CUT(whole ? cut : besides(cut, QStringLiteral("lblVersion")));
    if (!whole)
        verifyCutAtItsEdge(drawnName);
}

void TestTextsFit::notices()
{
    TestApp app;
    QVERIFY(startWith(app, "FactAc"));
    // A deposit invoice under the longest title and date, saved: its notice names it.
    writeUnsaved(app, Kind::FactureAc);
    app.control<TUpDown>("UpDownFacture")->setValue(32500);
    app.entry().lblNomDocu->setText(DocumentKinds::of(Kind::FactureAc).title(QStringLiteral("2026-12-"), 32500));
    app.service().lblDate->setText(QStringLiteral("30 septembre 2026"));
    app.seam().answers = {Ui::Button::Yes};
    app.form()->btnToolBarEnregistrer->click();
    QCOMPARE(app.seam().notices.size(), 1);
    // The desktop copies and the CSV export.
    app.form()->MsgConfirmEcrasDATA();
    app.form()->MsgConfirmCopyDATA();
    MsgOKExportCsv(app.cues());
    // The three outcomes of the update check that end in a notice.
    TestHttpServer probe;
    probe.answer("/index.html", 200, "<html></html>");
    probe.start();
    TestHttpServer site;
    site.answer("/version/v_tambourelle.txt", 200, "[version]\r\ndispo=9010\r\n");
    site.start();
    const QString probed = probe.address() + QStringLiteral("/index.html");
    // Not connected, up to date, and failed (the probe's server has no version file).
    for (const auto &[probeAddress, siteAddress] : {std::pair{QString(), site.address()}, std::pair{probed, site.address()},
                                                    std::pair{probed, probe.address()}}) {
        DialogServices services = app.form()->dialogServices();
        services.probeAddress = probeAddress;
        services.siteAddress = siteAddress;
        TVerifMAJ check(services);
        check.btnVerifMaJ->click();
    }
    QCOMPARE(app.seam().notices.size(), 7);

    VERIFY_NOTHING_CUT(cutInNotices(app.seam().notices));
}

QTEST_MAIN(TestTextsFit)
#include "tst_texts_fit.moc"
