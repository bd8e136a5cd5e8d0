#pragma once

#include "core/document/document_kind.h"

#include <QString>

// The document counters as Data.ini keeps them: key Num of section DEVIS for the quotes, and of
// section FACTURE for the counter that the three invoice kinds share.
namespace DocumentCounter {

// The section of Data.ini that holds the counter of the kind: its counter owner's.
QString section(Kind kind);

inline const QString Key = QStringLiteral("Num");

// Writes the counter of the kind, and nothing else, into the settings file through the safe
// rewrite: every other line stays byte for byte. false with *error when the file cannot be read
// or written (a missing file is not created).
bool store(const QString &iniPath, Kind kind, int position, QString *error = nullptr);

// Raises the stored counter of the kind to `position` when it stands below it, in the same way.
// A missing file has no counter to raise.
bool raise(const QString &iniPath, Kind kind, int position, QString *error = nullptr);

} // namespace DocumentCounter
