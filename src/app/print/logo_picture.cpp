/*
 * Reads the logo in full, checking its declared size against Qt's allocation limit before decoding
 * it.
 */
#include "print/logo_picture.h"

#include "core/program_error.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

QImage readLogoPicture(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ProgramError(QStringLiteral("Impossible d'ouvrir le fichier \"%1\"").arg(shown));
    QImageReader reader(&file);
    const QSize size = reader.size();
    // The limit is in megabytes, and each pixel is counted as 4 bytes. With a limit of 256 MB, a
    // 10000 × 8000 picture needs 320,000,000 bytes and is refused. A limit of 0 means no limit.
    // When the size cannot be read, the decision is left to read().
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limit > 0 && size.isValid() && qint64(size.width()) * size.height() * 4 > limit)
        throw ProgramError(QStringLiteral("L'image \"%1\" est trop grande pour être imprimée (%2 × %3 pixels)")
                               .arg(shown)
                               .arg(size.width())
                               .arg(size.height()));
    const QImage picture = reader.read();
    if (picture.isNull())
        throw ProgramError(QStringLiteral("Le fichier \"%1\" n'est pas une image bitmap valide").arg(shown));
    return picture;
}
