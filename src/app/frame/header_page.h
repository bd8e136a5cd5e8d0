#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QTextEdit;
class TRbButton;

// The En-tête page: the company header lines and the logo.
class HeaderPage : public QWidget
{
    Q_OBJECT
public:
    explicit HeaderPage(QWidget *parent);

    std::array<QLineEdit *, 15> edtEntreprise{};  // 1 to 14; [0] unused
    QLabel *imgLogo;
    TRbButton *btnChangerLogo;
    QTextEdit *RichEdDocEnTete;
};
