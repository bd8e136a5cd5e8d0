// The widths of texts on the printed page, measured on the screen in the fonts of the measure
// edits of the SERVICE page.

#include "entry/text_measures.h"

#include "entry/entry_page.h"
#include "entry/service_page.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

int lineWidth(const QFontMetrics &metrics, const QString &line)
{
    const int tab = 8 * metrics.averageCharWidth();
    int width = 0;
    const QStringList pieces = line.split(u'\t');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0 && tab > 0)
            width = (width / tab + 1) * tab;
        width += metrics.horizontalAdvance(pieces[i]);
    }
    return width;
}

// Pixels per millimetre of the screen that shows `page`, from its logical resolution: the
// physical size that a virtual or remote screen reports means nothing.
float pixelsPerMillimetre(const QWidget &page)
{
    return float(static_cast<long double>(page.logicalDpiX()) / 25.4L);
}

float printedWidth(const QWidget &page, const QString &text, const QFont &font, long double factor)
{
    return float(static_cast<long double>(StringToPixels(text, font).width()) / pixelsPerMillimetre(page) * factor);
}

} // namespace

QSize StringToPixels(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, lineWidth(metrics, line));
    return {width, int(lines.size()) * metrics.height()};
}

QSize StringToPixels(const QString &text)
{
    return StringToPixels(text, QGuiApplication::font());
}

float EntryPage::StringToMM() const
{
    return printedWidth(*this, m_service.edtMesureText->text(), m_service.edtMesureText->font(), 6.2L);
}

float EntryPage::StringToMM_lblSomme() const
{
    return printedWidth(*this, lblSomme->text(), m_service.edtMesureSomme->font(), 5.0L);
}
