#pragma once

#include "core/print/print_model.h"
#include "core/print/print_snapshot.h"

#include <optional>

// The print jobs: the printer that the setup's index names, at 600 pixels per inch, with the
// model built for it and painted on it.
//
// Before any job begins, a ProgramError stops the print for an index that is not a whole number
// or names no printer, and for a logo path that names no readable picture (an empty path prints
// without a logo). The built-in PDF entry then asks for the file's name (cancelled: nothing is
// printed and nothing said) and writes the file whole or not at all. A job that fails once begun
// is ended and reported by a ProgramError; no PDF file is left of it, and a file it was to
// replace stays as it was.
namespace Print {

// The model printed, or nothing when the user cancelled the PDF file's dialog.
std::optional<Model> printDocument(const DocumentSnapshot &document, const Setup &setup);
std::optional<Model> printLetter(const LetterSnapshot &letter, const Setup &setup);

} // namespace Print
