#pragma once

#include "controls/program_folder.h"

#include <QWidget>

class JournalTextView;
class QCheckBox;
class QLabel;
class QRadioButton;
class QTextEdit;
class SoundCues;
class TRbButton;

// The journal page: the view of the journal with its count of entries, the opening of the
// journal in the desktop's editor, the journal option of the recording, and the CSV export with
// its separator. It owns the handlers of its controls.
class JournalPage : public QWidget
{
    Q_OBJECT
public:
    JournalPage(const ProgramFolder &folder, const SoundCues &cues, QWidget *parent);

    // The view: read-only, plain text.
    JournalTextView *Editor;
    QLabel *lblCountEcr;
    TRbButton *btnAffichageJournal;  // "Affichage Journal"
    TRbButton *janPanelButton1;      // "Édition Journal"
    QCheckBox *cbLinesDescriptif;    // the recording writes the description lines
    // The group " Fichier CSV ".
    QRadioButton *rbPVir;
    QRadioButton *rbTabu;
    QRadioButton *rbVirg;
    TRbButton *btnExporteFileCsv;
    QTextEdit *RichEdDocJournal;

    // --- The view and the edit ---
    // Loads the journal into the view without its empty fields, and counts its entries.
    void DirectPreview();
    // Opens the journal in the desktop's editor, after a warning.
    void GestionJournal();
    // Run by every change of the view's text: the paragraphs of the view's selection get a
    // first-line indent.
    void EditorChange();

    // --- The CSV export ---
    // Exports the journal with the separator of the checked button.
    void ExportCsvClick();
    // Writes Journal.csv on the desktop with that separator (';', tab or ',').
    void ExporterCsv(char separator);
    // rbPVirClick, rbTabuClick, rbVirgClick: the separator's choice (0, 1 or 2) written at once
    // into Data.ini.
    void rbSeparatorClick(int choice);

private:
    ProgramFolder m_folder;
    const SoundCues &m_cues;
};
