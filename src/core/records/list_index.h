#pragma once

#include <QtGlobal>

// A position asked of a list that does not have it raises ProgramError
// "Indice de liste hors limites (index)", the index counted from 0.
void checkListIndex(qsizetype index, qsizetype count);
