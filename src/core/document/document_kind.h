#pragma once

#include <QString>
#include <array>
#include <optional>

// The four kinds of document and everything that tells them apart.
enum class Kind { Devis, Facture, FactureAc, FactureAv };

// The texts of a kind's archive: its list, its saving, and the reload of one of its documents.
struct ArchiveTexts
{
    QString countMany;         // after the number of rows, two or more: " devis classés"
    QString countOne;          // "Un seul devis classé"
    QString countNone;         // "Aucun devis n'est classé"
    QString deletionCaption;   // "Tambourelle - Supprimer un devis archivé"
    QString deletionQuestion;  // followed by two line breaks and the row
    QString deletionHint;      // the list's hint in "Supprimer" mode
    QString savedNotice;       // %1 is the saved document's title and date
    int quitNoticeWidth;       // the notice of a save on quit: its width in pixels...
    int quitNoticePasses;      // ...and its length in passes of 10 ms
    QString unsavedQuestion;   // a reload asked while a document of this kind is unsaved
    QString replaceQuestion;   // a reload asked while the document of this kind is saved
};

struct DocumentKind
{
    Kind kind;
    QString code;          // kept in lblCheckedDocu and Data.ini: "Devis", "Factu", "FactAc", "FactAv"
    QString name;          // shown in lblDocEnCours: "Devis", "Facture"...
    QString titlePrefix;   // "DEVIS N° ", "FACTURE N° "...
    QString section;       // section of Data.ini: "DEVIS", "FACTURE", "FACTURE ACOMPTE", "FACTURE AVOIR"
    QString suffix;        // ends the names of the kind's controls: rbDevis, lblColorPageFactureAc...;
                           // also the name of its archive list once clicked (TypeArchiveChoisie)
    QString archiveFile;   // archive in Syst/Data
    Kind counterOwner;     // the kind whose counter numbers this one (DocumentKinds::counterOwner)
    bool journaled;        // recorded in the journal: the three invoice kinds, not quotes
    bool depositLine;      // the deposit line of the totals is shown
    QString netCaption;    // the NET line's caption, empty when the line is hidden
    ArchiveTexts archive;

    // The title of the next document: prefix + year-month ("yyyy-mm-") + number.
    QString title(const QString &yearMonth, int number) const;

    // The count above the archive list for that many rows: "12 factures classées".
    QString countText(int rows) const;

    // The notice of a saved document; `heading` is its title, " du " and its date.
    QString savedNotice(const QString &heading) const;

    // The kind's counter is its own, and the kinds that share it take their numbers from it.
    bool ownsCounter() const;
};

namespace DocumentKinds {

const std::array<DocumentKind, 4> &all();
const DocumentKind &of(Kind kind);
std::optional<Kind> fromCode(const QString &code);

// The kind that owns the counter from which documents of the kind take their numbers: quotes have
// their own, and the invoices, deposit invoices and credit notes share the invoices'. Every part of
// the program that asks which counter numbers a kind, or which kinds share one, asks this.
Kind counterOwner(Kind kind);
// Documents of the two kinds take their numbers from one counter.
bool shareCounter(Kind a, Kind b);

// The first kind, in table order, whose title prefix the title holds anywhere.
std::optional<Kind> ofTitle(const QString &title);

} // namespace DocumentKinds
