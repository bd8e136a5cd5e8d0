#pragma once

#include <QWidget>

class QCheckBox;
class QRadioButton;
class QTextEdit;

// The journal page: the journal option and the separator of the CSV export.
class JournalPage : public QWidget
{
    Q_OBJECT
public:
    explicit JournalPage(QWidget *parent);

    QCheckBox *cbLinesDescriptif;
    QRadioButton *rbPVir;
    QRadioButton *rbTabu;
    QRadioButton *rbVirg;
    QTextEdit *RichEdDocJournal;
};
