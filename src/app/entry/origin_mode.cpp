/*
 * True while the entry page's client caption starts with the copy-of-origin prefix.
 */
#include "entry/origin_mode.h"

#include "entry/entry_page.h"
#include "frame/main_form.h"

#include <QLabel>

bool inCopyOfOriginMode()
{
    return MainForm->saisie->lblRefClient->text().startsWith(QStringLiteral("[MODE COPIE D'ORIGINE"));
}
