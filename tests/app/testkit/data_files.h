#pragma once

#include "testkit/test_app.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// The data folder's plain files (its folder of logo copies aside), by name: their bytes, or for
// a large one the digest of its bytes.
using DataFiles = QMap<QString, QByteArray>;
DataFiles dataFiles(const TestApp &app);

// What a start may change in them by itself: the rotating backups of the settings take a copy at
// every start.
DataFiles withoutBackups(DataFiles files);
