// The baselines of the start-up benchmark, in a binary linked with Qt Widgets alone.
//
// bare_probe CENSUS: a main window of the program's size holding as many widgets of each kind as
// the census (see widget_census.h), as many of them shown, laid out in a grid, with no data and
// no logic; it ends at the end of its first paint and prints the same figures as the program's
// probe, then its own census.
//
// bare_probe --read FILE...: the lightest read of text files in a fresh process: each read whole,
// split into lines at CR LF, CR or LF, each line decoded into a string of a list, every list kept
// to the end. Prints the time of the reads alone, the peak memory and the number of lines; with no
// file, the peak memory of the process that reads nothing.

#include "first_paint.h"
#include "widget_census.h"

#include <QFile>
#include <QMainWindow>

#include <optional>

namespace {

// The lines of the file at `path`, or nothing when it cannot be read.
std::optional<QStringList> lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringList lines;
    qsizetype from = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.append(QString::fromLatin1(bytes.sliced(from, i - from)));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        from = i + 1;
    }
    if (from < bytes.size())
        lines.append(QString::fromLatin1(bytes.sliced(from)));
    return lines;
}

int rawRead(const QStringList &paths)
{
    const qint64 start = Measure::monotonicNanoseconds();
    QList<QStringList> files;
    qsizetype count = 0;
    for (const QString &path : paths) {
        std::optional<QStringList> read = lines(path);
        if (!read)
            return 1;
        count += read->size();
        files.append(std::move(*read));
    }
    const double milliseconds = double(Measure::monotonicNanoseconds() - start) / 1e6;
    std::printf("%.3f %ld %lld\n", milliseconds, FirstPaintApplication::peakKiB(), qlonglong(count));
    return 0;
}

// Makes the widgets of the census under `surface`: first the kinds that bring widgets of their own
// (whose widgets then count towards the totals of their kinds), then the rest. As many widgets of
// each kind as the census shows are laid out in a grid; the others are hidden.
void fill(QWidget *surface, const WidgetCensus::Census &wanted)
{
    WidgetCensus::Census made;
    made[QStringLiteral("QMainWindow")] = {1, 1};
    made[QStringLiteral("QWidget")] = {1, 1};  // the surface
    int cell = 0;
    for (const bool composites : {true, false}) {
        for (const WidgetCensus::Kind &kind : WidgetCensus::kinds()) {
            if (!kind.create || kind.composite != composites)
                continue;
            const QString name = QString::fromLatin1(kind.name);
            const WidgetCensus::Count target = wanted.value(name);
            for (int n = made.value(name).total; n < target.total; ++n) {
                QWidget *widget = kind.create(surface);
                ++made[name].total;
                for (const QWidget *part : widget->findChildren<QWidget *>())
                    ++made[WidgetCensus::kindOf(part)].total;
                if (widget->isWindow())
                    continue;
                if (made[name].shown < target.shown) {
                    widget->setGeometry(8 + cell % 8 * 125, 8 + cell / 8 * 28, 120, 24);
                    ++made[name].shown;
                    ++cell;
                } else {
                    widget->hide();
                }
            }
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    FirstPaintApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.value(1) == u"--read")
        return rawRead(arguments.mid(2));

    QMainWindow window;
    window.setFixedSize(1016, 660);
    auto *surface = new QWidget;
    window.setCentralWidget(surface);
    fill(surface, WidgetCensus::fromText(arguments.value(1)));
    window.winId();
    application.watch([&window] { return window.windowHandle(); }, [] { return WidgetCensus::toText(WidgetCensus::take()); });
    window.show();
    return application.exec();
}
