#pragma once

#include <QWidget>

class QLineEdit;
class TBouton;
class TSpeedBouton;

// The letter sheet: a letter on the company's letterhead.
class LetterPage : public QWidget
{
    Q_OBJECT
public:
    explicit LetterPage(QWidget *parent);

    QLineEdit *edtLieu;
    TBouton *btnFeuille;
    TSpeedBouton *btnFeuilleVoir;
};
