#pragma once

#include <QString>

// Large data files for the benchmarks, as years of use fill a program folder. Each generator
// writes its file whole, in the program's own format and encoding; the same size always gives
// the same file.
namespace GenerateData {

// A client book of `clients` records, in the order a user adds them (not sorted): names,
// addresses, telephones, e-mails, sites and memos of varied lengths, accented letters included.
void clientBook(const QString &path, int clients);

} // namespace GenerateData
