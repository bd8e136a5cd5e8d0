#pragma once

#include <QRect>
#include <QString>

class QTextEdit;
class QWidget;

// A read-only box for a help page of the Doc folder.
QTextEdit *helpBox(const QString &name, const QRect &geometry, QWidget *parent);
