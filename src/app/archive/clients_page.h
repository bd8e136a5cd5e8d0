#pragma once

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class TLed;
class TListBox;

// The Clients page: the client book and the current client.
class ClientsPage : public QWidget
{
    Q_OBJECT
public:
    explicit ClientsPage(QWidget *parent);

    std::array<QLineEdit *, 7> edtAdresseClient{};  // 1 to 6; [0] unused
    std::array<QLineEdit *, 6> edtSup{};            // 1 to 5; [0] unused
    TListBox *ListBoxVisibleClients;
    TListBox *ListBoxHiddenClients;
    QRadioButton *rbClientsLister;
    QRadioButton *rbClientsSuppr;
    QPushButton *btnNewClient;
    TLed *led1;
    TLed *led2;
    QTextEdit *RichEdDocClients;
};
