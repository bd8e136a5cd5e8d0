#include "controls/rich_xp.h"

#include "controls/rtf_document.h"

#include <QColor>
#include <QEnterEvent>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A web address starts with one of the prefixes, not inside a word, and runs to the first blank,
// angle bracket, quote or brace.
const QRegularExpression &webAddress()
{
    static const QRegularExpression expression(
        QStringLiteral(R"((?<![\p{L}\p{N}])(https?://|ftp://|mailto:|www\.)[^\s<>"\x{AB}\x{BB}{}]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return expression;
}

// The length of the address without the punctuation of the sentence around it; a closing
// bracket stays when it closes one opened inside the address.
qsizetype trimmedLength(QStringView address)
{
    qsizetype length = address.size();
    while (length > 0) {
        const QChar last = address[length - 1];
        const QStringView kept = address.first(length);
        if (last == u')' && kept.count(u'(') >= kept.count(u')'))
            break;
        if (last == u']' && kept.count(u'[') >= kept.count(u']'))
            break;
        if (!QStringView(u".,;:!?)]\"").contains(last))
            break;
        --length;
    }
    return length;
}

bool overlapsAnchor(const QTextBlock &block, int start, int end)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.position() < end && fragment.position() + fragment.length() > start
            && fragment.charFormat().isAnchor())
            return true;
    }
    return false;
}

// Every web address of the text that is not already part of a link becomes a link whose
// target is the address as written.
void markWebAddresses(QTextDocument *document)
{
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (auto matches = webAddress().globalMatch(text); matches.hasNext();) {
            const QRegularExpressionMatch match = matches.next();
            const qsizetype length = trimmedLength(match.capturedView());
            if (length <= match.capturedLength(1))
                continue;  // a prefix alone is no address
            const int start = block.position() + int(match.capturedStart());
            const int end = start + int(length);
            if (overlapsAnchor(block, start, end))
                continue;
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(text.mid(match.capturedStart(), length));
            link.setFontUnderline(true);
            link.setForeground(QColor(Qt::blue));
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(link);
        }
    }
    cursor.endEditBlock();
}

// The lines of a plain Windows-1252 text, one paragraph each.
} // namespace

TRichXP::TRichXP(const QString &objectName, QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(objectName);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // A click only reports the link; the owner decides what to open.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

bool TRichXP::loadFile(const QString &path)
{
    QFile file(path);
    const bool loaded = file.open(QIODevice::ReadOnly);
    if (loaded) {
        Rtf::loadPage(file.readAll(), document());
        markWebAddresses(document());
    } else {
        document()->clear();
    }
    moveCursor(QTextCursor::Start);  // the page shows from its top
    return loaded;
}

QUrl TRichXP::urlForLink(const QString &link)
{
    const bool www = link.startsWith(u"www.", Qt::CaseInsensitive);
    const QUrl url(www ? QStringLiteral("https://") + link : link);
    if (!url.isValid())
        return {};
    const QString scheme = url.scheme();
    if ((scheme == u"http" || scheme == u"https") && !url.host().isEmpty())
        return url;
    if (scheme == u"mailto" && !url.path().isEmpty())
        return url;
    return {};
}

void TRichXP::mouseReleaseEvent(QMouseEvent *event)
{
    const QString link =
        event->button() == Qt::LeftButton ? anchorAt(event->position().toPoint()) : QString();
    QTextBrowser::mouseReleaseEvent(event);
    if (!link.isEmpty())
        emit linkClicked(link);
}

void TRichXP::enterEvent(QEnterEvent *event)
{
    QTextBrowser::enterEvent(event);
    if (isEnabled())
        emit mouseEntered();
}

void TRichXP::leaveEvent(QEvent *event)
{
    QTextBrowser::leaveEvent(event);
    if (isEnabled())
        emit mouseLeft();
}
