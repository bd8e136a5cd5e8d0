/*
 * Sets the program up for the tests of document kinds. startWith rewrites the kind code in
 * Data.ini before starting, then pins the date prefix and both counters. checkOnly and
 * writeUnsaved put a kind and an unsaved document on the page, and archivedRecord builds an
 * archive line; writeUnsaved relies on startWith's counters for its title number.
 */
#include "testkit/kind_setup.h"

#include "testkit/entry_page_setup.h"

#include "archive/clients_page.h"
#include "controls/events.h"
#include "controls/up_down.h"
#include "controls/valid_edit.h"
#include "core/records/archive_record.h"
#include "entry/document.h"
#include "entry/entry_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

const QStringList KindRadios = {"rbDevis", "rbFacture", "rbFactureAc", "rbFactureAv"};
const QStringList AtelierBleu = {"Atelier Bleu", "12 rue des Lilas", "69001 Lyon", "", "", ""};

bool startWith(TestApp &app, const QByteArray &code)
{
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    // The kind is set by replacing the text "ChoixDocument=Factu" in the file's bytes before the
    // program reads it.
    replaceIn(ini, "ChoixDocument=Factu", "ChoixDocument=" + code);
    app.writeData(QStringLiteral("Data.ini"), ini);
    if (!app.start())
        return false;
    app.control<QLabel>("lblDateAnMois")->setText(QStringLiteral("2024-03-"));
    app.control<TUpDown>("UpDownDevis")->setValue(4);
    app.control<TUpDown>("UpDownFacture")->setValue(7);
    return true;
}

QStringList checkedRadios(TestApp &app)
{
    QStringList checked;
    for (const QString &name : KindRadios)
        if (app.control<QRadioButton>(name)->isChecked())
            checked << name;
    return checked;
}

void checkOnly(TestApp &app, Kind kind)
{
    for (const DocumentKind &other : DocumentKinds::all())
        Events::setChecked(app.control<QRadioButton>(KindRadios[int(other.kind)]), other.kind == kind);
}

void writeUnsaved(TestApp &app, Kind kind, const QString &price, const QStringList &client)
{
    const DocumentKind &k = DocumentKinds::of(kind);
    checkOnly(app, kind);
    // The number, 4 for a quote and 7 for every other kind, matches the counters that startWith
    // set.
    app.entry().lblNomDocu->setText(k.title(QStringLiteral("2024-03-"), kind == Kind::Devis ? 4 : 7));
    for (int i = 1; i <= 6; ++i)
        app.clients().edtAdresseClient[std::size_t(i)]->setText(client[i - 1]);
    putClient();
    Events::setText(line(1).edtDescripA, QStringLiteral("Portail | côté rue"));
    Events::setText(line(1).edtPrixUnit, price);
    // Cleared last, after the setText events, so the document counts as unsaved whatever those
    // events did to the flag.
    app.document().bRecord = false;
}

QByteArray archivedRecord(Kind kind)
{
    ArchiveRecord::Snapshot snapshot;
    snapshot.number = 3;
    snapshot.title = DocumentKinds::of(kind).title(QStringLiteral("2023-11-"), 3);
    snapshot.date = QStringLiteral("14 novembre 2023");
    snapshot.page.client = {"Atelier Bleu", "12 rue des Lilas", "69001 Lyon", "", "", ""};
    snapshot.page.lines[0] = {QStringLiteral("Portail"), QStringLiteral("chêne"), QStringLiteral("2"), QStringLiteral("m"),
                              QStringLiteral("60,00")};
    snapshot.page.object = QStringLiteral("OBJET : clôture");
    return cp1252(ArchiveRecord::line(snapshot)) + "\r\n";
}
