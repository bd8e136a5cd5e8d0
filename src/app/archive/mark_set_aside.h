#pragma once

#include <QString>

// A mark that proved nothing (a save's or a client addition's): it matched no file, or could not
// be read as a mark. What its box says of it.
struct MarkSetAside
{
    QString caption;
    QString fileName;    // the mark's file
    QString marks;       // what a mark of that name marks: "un enregistrement inachevé"
    QString marked;      // what this one marks, when it could be read as one; empty for a damaged mark
    QString files;       // what it did not match: "au contenu du carnet d'adresses clients"
    QString refused;     // what stays refused while the mark stays in place
    QString setAsideAs;  // where the mark goes; empty when it could not be moved
    bool moved = false;  // the mark stands at setAsideAs already; else it is told before it moves
    QString error;       // why it could not be moved
};

// Tells that every file was left as it was, and where the mark is to go (told before it moves)
// or went, or why it could not be moved and what stays refused meanwhile.
void tellMarkSetAside(const MarkSetAside &mark);
