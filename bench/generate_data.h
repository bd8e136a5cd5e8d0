#pragma once

#include "core/document/document_kind.h"

#include <QString>

// Large data files for the benchmarks, as years of use fill a program folder. Each generator
// writes its file whole, in the program's own format and encoding; the same size always gives
// the same file.
namespace GenerateData {

// A client book of `clients` records, in the order a user adds them (not sorted): names,
// addresses, telephones, e-mails, sites and memos of varied lengths, accented letters included.
void clientBook(const QString &path, int clients);

// A journal of `entries` entries as the program writes them, over ten years: invoices, deposit
// invoices and credit notes, mostly short (a few lines, some up to 48), one in ten with its
// description lines; about 61 lines per entry.
void journal(const QString &path, int entries);
// An archive of `documents` saved documents of the kind, in saving order, numbered from 1 and
// dated over the years: three to eighteen filled lines among them title lines, clients as in the
// client book, object and reference lines, deposits on invoices, the kind's lines under the
// amount in words and its footer. About 2.5 kB a record, so four archives of 10 000 documents
// take about 100 MB.
void archive(const QString &path, Kind kind, int documents);

} // namespace GenerateData
