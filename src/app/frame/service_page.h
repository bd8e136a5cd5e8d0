#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TUpDown;

// The SERVICE page: working labels and edits that hold settings and values between the start
// and the close (document dates, kind code, colours, printers, logo path, settings backup).
class ServicePage : public QWidget
{
    Q_OBJECT
public:
    explicit ServicePage(QWidget *parent);

    QLabel *lblDate;
    QLabel *lblDateAnMois;
    QLabel *lblCheckedDocu;
    QLabel *lblPrinteusePapier;
    QLabel *lblPrinteusePDF;
    QLabel *sPathLogo;
    // Page and font colour texts of each kind, in the order of the kinds.
    std::array<QLabel *, 4> lblColorPage{};
    std::array<QLabel *, 4> lblColorFont{};

    QRadioButton *rbSav1;
    QRadioButton *rbSav2;
    TUpDown *UpDownCptSav;
    QLineEdit *edtCptSav;
    QPlainTextEdit *MemoSav;

    QLineEdit *edtSommeEnLettres;  // the amount in words, in the current kind's colours
};
