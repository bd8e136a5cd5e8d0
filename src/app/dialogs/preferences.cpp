#include "dialogs/preferences.h"

TPreferences *Preferences = nullptr;

TPreferences::TPreferences(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(QStringLiteral("Préférences"));
    setFixedSize(346, 535);
}
