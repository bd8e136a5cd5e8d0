/*
 * Builds one warning for a mark set aside. The first part says that the mark is damaged when
 * marked is empty, or names what it marks and what it failed to match. The second part gives where
 * it goes or went, or, when there is no destination, the move error and what stays refused.
 */
#include "archive/mark_set_aside.h"

#include "seam/interaction.h"

#include <QDir>

void tellMarkSetAside(const MarkSetAside &mark)
{
    const QString file = QStringLiteral("Le fichier \"%1\"").arg(mark.fileName);
    const QString what = mark.marked.isEmpty()
        ? file + QStringLiteral(", qui marque ") + mark.marks + QStringLiteral(", est illisible ou endommagé")
        : file + QStringLiteral(" marque ") + mark.marked + QStringLiteral(", mais il ne correspond pas ") + mark.files;
    // Told before the move, the words hold whatever follows it.
    const QString aside = mark.moved ? QStringLiteral("Ce fichier a été mis de côté en :\r\n")
                                     : QStringLiteral("Ce fichier va être mis de côté en :\r\n");
    // An empty setAsideAs picks the error wording, and moved then plays no part.
    const QString where = mark.setAsideAs.isEmpty()
        ? mark.error + QStringLiteral(".\r\n\r\nTant que ce fichier reste en place, ") + mark.refused + QStringLiteral(" sont refusés.")
        : aside + QDir::toNativeSeparators(mark.setAsideAs);
    Ui::warn(mark.caption, what + QStringLiteral(" : aucun fichier n'a été modifié.\r\n\r\n") + where);
}
