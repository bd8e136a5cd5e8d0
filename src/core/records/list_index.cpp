/*
 * Throws ProgramError naming the index when it is negative or not below count.
 */
#include "core/records/list_index.h"

#include "core/program_error.h"

#include <QString>

void checkListIndex(qsizetype index, qsizetype count)
{
    if (index < 0 || index >= count)
        throw ProgramError(QStringLiteral("Indice de liste hors limites (%1)").arg(index));
}
