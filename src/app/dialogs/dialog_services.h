#pragma once

#include <QString>
#include <array>
#include <functional>

class QLabel;

// What the auxiliary dialogs take from the main window, given by the frame when it creates them.
struct DialogServices
{
    QString programFolder;   // the program's folder, ending with '/'
    QString siteAddress;     // the maker's web site, scheme and host (AdresseSiteEditeur)
    QString mailAddress;     // the author's mail address (AdresseMailAuteur)
    QString probeAddress;    // the page that tells whether the machine reaches the web (AdresseTestInternet)
    QString programCaption;  // the main window's caption, "Tambourelle v 0.9.10"
    // Plays the spoken cue of that number (1 plays Son001.wav), without waiting.
    std::function<void(int)> playCue;
    // The colour texts of the four kinds, quote first: lblColorPage... and lblColorFont... of the
    // service page, which the preferences read and write.
    std::array<QLabel *, 4> colourPage{};
    std::array<QLabel *, 4> colourFont{};
};
