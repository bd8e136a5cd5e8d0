#pragma once

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class TLed;
class TListBox;

// The Clients page: the current client in eleven edits, the client book in its list pair with
// its count, mode and search, the offer to add the typed client, and the page's help text.
class ClientsPage : public QWidget
{
    Q_OBJECT
public:
    explicit ClientsPage(QWidget *parent);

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
};
