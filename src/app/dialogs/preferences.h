#pragma once

#include "dialogs/dialog_services.h"

#include <QDialog>
#include <array>

class ColourButton;
class QLabel;
class QPushButton;
class QTabWidget;

// The colours of the four document kinds: a page and a font colour each. The dialog keeps no
// setting of its own: it shows and writes the main window's eight colour texts, which the main
// window applies the next time it shows a kind, and saves in Data.ini when it closes.
class TPreferences : public QDialog
{
    Q_OBJECT
public:
    // Throws ProgramError when a colour text does not convert: the dialog is then never shown.
    explicit TPreferences(const DialogServices &services, QWidget *parent = nullptr);

    QTabWidget *PageCtrl;
    // btnColorPageDevis, btnColorFontDevis, btnColorPageFact, btnColorFontFact, btnColorPageFactAc,
    // btnColorFontFactAc, btnColorPageFactAv, btnColorFontFactAv.
    std::array<ColourButton *, 8> colourButtons{};
    QPushButton *btnOK;

    // The click of a colour button: Qt's colour dialog, opened on the current colour; on OK the
    // button shows the chosen colour and its label gets the colour's text.
    void btnColorClick(int index);

private:
    std::array<QLabel *, 8> m_labels{};
};

extern TPreferences *Preferences;
