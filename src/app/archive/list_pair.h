#pragma once

#include "core/records/record_lines.h"

#include <QString>

class QAbstractButton;
class TListBox;

// A record file shown twice: the visible list shows each line without its bars, the hidden list
// the raw lines, both in the one record order, so that one row index names one record in both.
// The two lists hold the same lines, once. The client book and the four archives each have one.
struct ListPair
{
    TListBox *visible;
    TListBox *hidden;

    // Reloads both lists from the file and returns the number of rows. A file that cannot be
    // read raises ProgramError; the lists then keep their rows.
    int load(const QString &path) const;
    // The same with the file's lines just read, in file order.
    int fill(RecordLines lines) const;
    // The same with lines already in the record order.
    int show(const RecordLines &sorted) const;
    // Adds a line that was just appended to the file: both lists as a reload of the file would
    // make them (the line after the lines that compare equal to it), without reading the file
    // again. Returns the number of rows.
    int add(const QString &line) const;
    // Rewrites the file without the line at `row` of the lists, from the lines they hold, and
    // shows the lines written (see RecordFile::deleteRow). Returns the number of rows.
    int deleteRow(const QString &path, int row) const;

    // The visible list's rows drawn in the colours of its mode, read from its "Supprimer" radio
    // at each drawing: yellow and white, the selected row blue, to select; green and white, the
    // selected row dark red, to delete. Rows 20 pixels high, Arial 15 pixels.
    void drawRows(const QAbstractButton *deleteMode) const;
};

// The hint of a visible list in "Sélectionner" mode, the same for the five lists.
extern const QString SelectionHint;
