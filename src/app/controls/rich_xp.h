#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>

class QEnterEvent;
class QMouseEvent;

// The rich text box of the help pages: a read-only box that shows an RTF file, turns the web
// addresses of its text into links, reports a click on a link, and reports the mouse pointer
// entering and leaving it while it is enabled. Its frame is the style's sunken panel.
class TRichXP : public QTextBrowser
{
    Q_OBJECT
public:
    TRichXP(const QString &objectName, QWidget *parent);

    // Shows the RTF file, or a file that is not RTF as plain Windows-1252 text; false, with the
    // box left empty, when the file cannot be read.
    bool loadFile(const QString &path);

    // The address to open for a clicked link: http, https and mailto addresses as they are,
    // "www." ones over https; an empty URL for anything else.
    static QUrl urlForLink(const QString &link);

signals:
    // The left button was released over a link; `link` is the link's text exactly as written
    // in the box, or the address of a hyperlink field.
    void linkClicked(const QString &link);
    void mouseEntered();
    void mouseLeft();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
