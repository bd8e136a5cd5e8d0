#pragma once

#include "controls/program_folder.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QTextEdit;
class ServicePage;
class TRbButton;

// The En-tête page: the company header lines and the logo, whose path the SERVICE page keeps.
class HeaderPage : public QWidget
{
    Q_OBJECT
public:
    HeaderPage(ServicePage &service, const ProgramFolder &folder, QWidget *parent);

    std::array<QLineEdit *, 15> edtEntreprise{};  // 1 to 14; [0] unused
    QLabel *imgLogo;
    TRbButton *btnChangerLogo;
    QTextEdit *RichEdDocEnTete;

    // Shows the logo picture (its pixels, at its size).
    void showLogo(const QPixmap &picture);
    // The letterhead logo: chosen by the user, shown on the page, kept in Syst/Data/SavLogo.
    void btnChangerLogoClick();

private:
    ServicePage &m_service;
    ProgramFolder m_folder;
};
