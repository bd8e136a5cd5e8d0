#pragma once

#include "core/records/record_lines.h"

#include <QString>

class QAbstractButton;
class TListBox;

// A record file shown twice: the visible list shows each line without its bars, the hidden list
// the raw lines, both in the one record order, so that one row index names one record in both.
// The two lists hold the same lines, once. The client book and the four archives each have one.
//
// The lists hold their file once they are loaded from it whole, and keep holding it through each
// change of the file that the program shows in them. Lists whose file could not be read when they
// were last loaded do not hold it: they are never the source of a rewrite.
class ListPair
{
public:
    ListPair() = default;
    ListPair(TListBox *visible, TListBox *hidden);

    // The lists hold their file's lines.
    bool holdsFile() const { return m_holdsFile; }

    // Reloads both lists from the file and returns the number of rows. A file that cannot be
    // read raises ProgramError; the lists then keep their rows.
    int load(const QString &path);
    // The same with the file's lines just read, in file order.
    int fill(RecordLines lines);
    // Adds a line that was just appended to the file: both lists as a reload of the file would
    // make them (the line after the lines that compare equal to it), without reading the file
    // again. Lists that did not hold their file still do not, nor do lists given a line that
    // holds a line break (the file reads it back as several lines). Returns the number of rows.
    int add(const QString &line);
    // Deletes `line`, the line at `row` of the lists as they were shown, from the file: the file
    // is rewritten from the lines that the lists hold, without it (see RecordFile::deleteRow), and
    // the lines written are shown, also when the disk did not confirm their writing. Lists that do
    // not hold their file read it again first (a file that cannot be read raises ProgramError, and
    // nothing is written); the line is deleted where it stands in the lists, and nothing when they
    // no longer hold it.
    struct Deletion
    {
        int rows;             // the rows that the lists show
        bool deleted;         // the line was deleted from the file
        QString file;         // the file's name
        QString unconfirmed;  // why the disk did not confirm the file's writing, when it did not

        // Tells what the lists do not show of the deletion asked under `caption`: that the file
        // no longer held the line, or that the disk did not confirm the writing of a deletion
        // done. `what` names the line: "Ce client", "Ce document".
        void tell(const QString &caption, const QString &what) const;
    };
    Deletion deleteLine(const QString &path, const QString &line, int row);

    // The visible list's rows drawn in the colours of its mode, read from its "Supprimer" radio
    // at each drawing: yellow and white, the selected row blue, to select; green and white, the
    // selected row dark red, to delete. Rows 20 pixels high, Arial 15 pixels.
    void drawRows(const QAbstractButton *deleteMode) const;
    // The hint of a visible list in "Sélectionner" mode, the same for the five lists.
    static const QString SelectionHint;

private:
    // Shows lines already in the record order; returns the number of rows.
    int show(const RecordLines &sorted) const;

    TListBox *m_visible = nullptr;
    TListBox *m_hidden = nullptr;
    bool m_holdsFile = false;
};
