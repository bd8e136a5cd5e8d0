#pragma once

#include <QDialog>

// The colours of the document kinds.
class TPreferences : public QDialog
{
    Q_OBJECT
public:
    explicit TPreferences(QWidget *parent = nullptr);
};

extern TPreferences *Preferences;
