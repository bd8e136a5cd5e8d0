#pragma once

#include <QString>
#include <array>

class ArchivePage;
class ClientsPage;
class QTabWidget;
class QToolButton;
class QWidget;
class SoundCues;

// The hidden service views: nearly invisible buttons that show, after an access code, the raw
// record lines of the client book and of the four archives, and the tab header of the SERVICE
// page. The codes are settings (Data.ini section SERVICE), compared whole, letter case counting;
// a refused code changes nothing.
class ServiceViews
{
public:
    // The views, in the order of their codes.
    enum View { Clients, Devis, Factures, FacturesAc, FacturesAv, Service, Count };
    // The keys of the codes in Data.ini, and their defaults.
    static const std::array<QString, Count> &keys();
    static const std::array<QString, Count> &defaults();

    ServiceViews(ClientsPage &clients, const std::array<ArchivePage *, 4> &archives, QWidget *journalPage,
                 QTabWidget *pages, int servicePage, const SoundCues &cues);

    std::array<QString, Count> codes = defaults();
    QToolButton *btnHiddenClients;
    QToolButton *btnHiddenService;

    // btnHiddenClientsClick ... btnHiddenFactureAvClick: shows the list and its record edit after
    // the code, or hides them at once.
    void btnHiddenListClick(View view, QWidget *list, QWidget *recordEdit);
    // btnHiddenServiceClick: the SERVICE page's tab header, after the code, at every click.
    void btnHiddenServiceClick();

private:
    bool codeAccepted(View view) const;

    QTabWidget *m_pages;
    int m_servicePage;
    const SoundCues &m_cues;
};
