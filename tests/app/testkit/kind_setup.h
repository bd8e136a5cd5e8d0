#pragma once

#include "testkit/test_app.h"

#include "core/document/document_kind.h"

#include <QByteArray>
#include <QStringList>

// The four kind radios, in the order of the document kinds.
extern const QStringList KindRadios;

// Starts the program with that kind code in Data.ini, the quote counter at 4, the invoice
// counter at 7 and March 2024 as the start month. False when the program did not start.
[[nodiscard]] bool startWith(TestApp &app, const QByteArray &code);

// The kind's radio checked and the others not, as a click on it leaves them.
void checkOnly(TestApp &app, Kind kind);

// The six lines of the client Atelier Bleu, the last three empty.
extern const QStringList AtelierBleu;

// An unsaved document of that kind on the page, under the number that startWith's counters give
// (4 for a quote, 7 for an invoice kind): the client's six lines (Atelier Bleu) and line 1
// "Portail | côté rue" at `price`.
void writeUnsaved(TestApp &app, Kind kind, const QString &price = QStringLiteral("120"), const QStringList &client = AtelierBleu);

// The archive line of document 3 of that kind, dated 14 novembre 2023 (November 2023's numbering):
// the client Atelier Bleu, line 1 "Portail | chêne", 2 m at 60,00, the object "OBJET : clôture".
QByteArray archivedRecord(Kind kind);

// The kind radios that are checked, by name.
QStringList checkedRadios(TestApp &app);
