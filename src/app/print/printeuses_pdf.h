#pragma once

#include <QDialog>

// The choice of the PDF printer.
class TPrinteusesPDF : public QDialog
{
    Q_OBJECT
public:
    explicit TPrinteusesPDF(QWidget *parent = nullptr);
};

extern TPrinteusesPDF *PrinteusesPDF;
