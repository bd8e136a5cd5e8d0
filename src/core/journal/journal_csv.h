#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Journal.csv: one row per journal entry, for a spreadsheet.
namespace Journal {

// Fields of a row: the header line of an entry and the 57 lines after it.
inline constexpr int CsvFields = 58;

// The bytes of Journal.csv made from the journal's bytes, with `separator` (';', tab or ',')
// after every field. Every "€" (byte 0x80) is removed and every line that contains "* " (the
// description lines) is dropped; then each remaining line that contains "FACTURE" (exact case)
// starts a row of itself and the 57 lines after it. Fields 1 to 7 are written bare, fields 8 to
// 58 between double quotes, nothing escaped (a field may start with '=', '+', '-' or '@', or hold
// the separator or a double quote: it is written as it is); each row ends with CR LF. No header
// row; no row at all gives no byte.
// A row that runs past the last line throws ProgramError "Indice de liste hors limites (n)", n
// being the number of lines left after the description lines were dropped: no byte is given.
QByteArray csv(QByteArrayView journal, char separator);

} // namespace Journal
