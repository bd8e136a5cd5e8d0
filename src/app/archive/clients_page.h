#pragma once

#include "archive/list_pair.h"
#include "controls/pages.h"
#include "controls/program_folder.h"
#include "core/records/record_lines.h"
#include "core/text/marked_append.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class Document;
class EntryPage;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class SoundCues;
class TLed;
class TListBox;

// The Clients page: the current client in eleven edits, the client book in its list pair with
// its count, mode and search, the offer to add the typed client, and the page's help text. It
// owns the handlers of the client book and of the entry page's client drop-down, which puts a
// client of the book on the entry page.
class ClientsPage : public QWidget
{
    Q_OBJECT
public:
    ClientsPage(EntryPage &entry, Document &document, const ProgramFolder &folder, const SoundCues &cues,
                std::function<void(Page::Index)> showPage, QWidget *parent);

    QFrame *pnlClients;
    std::array<QLineEdit *, 7> edtAdresseClient{};  // 1 to 6; [0] unused
    std::array<QLineEdit *, 6> edtSup{};            // 1 to 5; [0] unused
    // The eleven edits in the order of the fields of a client record.
    std::array<QLineEdit *, 11> BlocClient{};
    QLabel *lblNbrClients;
    TListBox *ListBoxVisibleClients;
    TListBox *ListBoxHiddenClients;
    QLineEdit *edtMemClients;  // the raw record last built or chosen; hidden
    QRadioButton *rbClientsLister;
    QRadioButton *rbClientsSuppr;
    QLineEdit *edtRechercheClients;
    QPushButton *btnNewClient;
    TLed *led1;
    TLed *led2;
    QTextEdit *RichEdDocClients;

    // The offer to add the typed client: the button between its two blinking lights.
    void showNewClientOffer();
    void hideNewClientOffer();

    // The start: keeps the client book's lines that the start has read (nothing when the book
    // could not be read) in the hidden list, for the start's own reload of the lists...
    void keepBookAtStart(std::optional<RecordLines> lines);
    // ...which lists the book in "Selectionner" mode, both lists loaded and sorted. Each mode's
    // radio reloads them: the "Supprimer" one is passed through without its reload, which the
    // "Selectionner" one does at once. A book that cannot be read was reported: its reload stops
    // at once, and the start goes on.
    void listAtStart();

    // The start, before the client book is read: an addition that a failure or the program's
    // death interrupted leaves the book with the whole client line or without any of it, and a
    // take-back is told; a mark that proves nothing is moved aside, the book left as it is, and
    // told. A book that cannot be read keeps the mark of that addition; the resolution says why,
    // for the start to report.
    MarkedAppend::Resolution resolveInterruptedAddition();
    // The same before the book is changed (an addition, a deletion), so that the mark of an
    // addition is never judged against a book changed since. While the mark stays, raises
    // ProgramError with the reason.
    MarkedAppend::Resolution settlePendingAddition();

    // --- Client book: records, list pairs, the page's handlers ---
    // Adds the client of the eleven edits to Clients.tbq, after a question.
    void btnNewClientClick();
    // Appends the record of edtMemClients as the last line of Clients.tbq, whole or not at all:
    // raises ProgramError when the line is not in the book. Returns why the addition's mark could
    // not be removed, when it could not.
    QString GetClientsAdd();
    // Reloads both client lists from Clients.tbq and sets their count.
    void LoadDelClientsSeparators();
    void SynchroCheckedsClients();
    void rbClientsListerClick();
    void rbClientsSupprClick();
    // Copies the record of edtMemClients into the eleven edits and sets the client caption.
    void InjectionClient();
    // The client list: a click puts the client on the page ("Selectionner" mode), a double
    // click deletes it (both modes); its hint follows the mode.
    void ListBoxVisibleClientsClick();
    void ListBoxVisibleClientsDblClick();
    void ListBoxVisibleClientsMouseMove();
    void edtRechercheClientsChange();
    // The eleven client edits: a typed character or a change offers to add the client; Delete
    // over a selection in the three required lines warns first.
    void edtAdresseClientKeyPress();
    void edtAdresseClientChange();
    void edtAdresseClientKeyDown(QLineEdit *edit, int key);
    void OnChangeClignoClient();

    // --- The client drop-down of the entry page (ComboListClients) ---
    // btnListClient refills it from the hidden client list and opens it; a choice puts that
    // client on the page after a question; it hides again whenever it closes.
    void btnListClientClick();
    void RoutineListeClients();
    // Fills the drop-down at the start, from the hidden list that the start has just loaded.
    void ChoixDirectListeClients();
    void ComboListClientsChange(int index);
    void ComboListClientsCloseUp();
    // A client caption longer than 100 characters becomes its first 100 followed by "...".
    void RefClientLimite100Chars();

private:
    void connectClientBook();
    void connectClientDropDown();
    // The first field (the name) of each line of the hidden client list, in its order.
    QStringList clientNames() const;

    EntryPage &m_entry;
    Document &m_document;
    ProgramFolder m_folder;
    const SoundCues &m_cues;
    std::function<void(Page::Index)> m_showPage;
    // The client book as the start read it, for the start's own reload of the client lists: the
    // file is read once per start.
    std::optional<RecordLines> m_bookAtStart;
    ListPair m_lists;
};
