#pragma once

#include "core/document/document_kind.h"

// The pages of the main window, in the order of its tab sheets.
namespace Page {

enum Index : int {
    EnTete = 0,
    Saisie,
    Clients,
    Devis,  // the four archive pages, in the order of the document kinds
    Factures,
    FacturesAc,
    FacturesAv,
    Journal,
    Service,
    Feuille,
};

// The archive page of a document kind.
constexpr Index archive(Kind kind)
{
    return Index(Devis + int(kind));
}

} // namespace Page
