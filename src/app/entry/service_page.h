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

    // The amount in words: the full phrase, and the same in the current kind's colours.
    QLabel *lblSommeEnLettres;
    QLineEdit *edtSommeEnLettres;

    // Measure edits: the texts and fonts whose printed widths the print and the checks measure.
    std::array<QLineEdit *, 49> edtPrixUnitMesur{};  // 1 to 48
    std::array<QLineEdit *, 49> edtSommeMesur{};     // 1 to 48
    QLineEdit *edtMesureText;
    QLineEdit *edtMesureSomme;
    QLineEdit *edtTotalHTMesur;
    QLineEdit *edtAcompteMesur;
    QLineEdit *edtNetAPayerMesur;

    // The archive record chosen in a list, which the reload reads back.
    QLineEdit *edt_LIGNE_COMMUNE;

    // The last scroll position of the entry page, which places its floating panels.
    QLineEdit *edtMove;
};
