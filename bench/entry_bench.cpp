// Entry page benchmark: the real main window, offscreen, on a temporary copy of the data folder,
// with a document of 48 filled lines. Measures one reveal-and-hide pass of the line engine, one
// character typed into the price of line 48, and one whole validation, each beside a keystroke
// into a plain QLineEdit measured in the same run. The keys are sent to the window, as the window
// system sends them, and reach the focused field through the application (shortcuts, event
// filters, key handlers), the field in view. Every timed step includes the processing of the
// events it posts (repaints), the plain keystroke too.

#include "measure.h"

#include "controls/events.h"
#include "controls/valid_edit.h"
#include "entry/entry_page.h"
#include "entry/navette.h"
#include "frame/application_forms.h"
#include "frame/main_form.h"
#include "seam/interaction.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

constexpr int Runs = 300;

// The seam without windows or sounds: the benchmark measures the program, not the sound system.
class Silent : public Ui::Interaction
{
public:
    Ui::Button message(const Ui::MessageBox &box) override
    {
        return box.defaultButton != Ui::Button::None ? box.defaultButton : Ui::Button::Ok;
    }
    void notice(const Ui::Notice &) override {}
    void playCue(const QString &) override {}
    void stopSound() override {}
    void tone(int, int) override {}
    void playToEnd(const QString &) override {}
    void beep() override {}
    QString chooseFile(const QString &, const QString &) override { return {}; }
    QString askText(const QString &) override { return {}; }
    QString chooseSaveFile(const QString &, const QString &, const QString &, const QString &) override { return {}; }
    bool openUrl(const QUrl &) override { return false; }
    bool openFile(const QString &) override { return false; }
};

// Microseconds taken by `step`, the events it posted processed.
template<typename Step>
double microseconds(Step step)
{
    return double(Measure::timed(step)) / 1000.0;
}

void report(const char *what, double program, double plain)
{
    std::printf("%-40s %9.1f us   plain QLineEdit keystroke %7.1f us   ratio %7.2f\n", what, program, plain,
                program / plain);
}

// Puts `text` into an edit and selects it all, as before the user types over it.
void selectedText(QLineEdit *edit, const QString &text)
{
    Events::setText(edit, text);
    edit->selectAll();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    const QString program = folder.path() + QStringLiteral("/program");
    const QString runtime = folder.path() + QStringLiteral("/runtime");
    Measure::copyTree(QStringLiteral(TAMBOURELLE_DATA), program);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("HOME", folder.path().toLocal8Bit());

    QApplication application(argc, argv);
    Ui::install(std::make_unique<Silent>());
    if (!createApplicationForms(program))
        qFatal("the main window could not be created");
    MainForm->show();
    if (!QTest::qWaitFor([] { return MainForm->document().FormeAffichee; }, 10000))
        qFatal("the main window was never painted");

    // A client on the page, and 48 lines filled as the user does: each validation brings the
    // next line.
    EntryPage *page = MainForm->saisie;
    page->lblRefClient->setText(QStringLiteral("DUPONT  -  12 rue Haute  -  75001 Paris"));
    page->lblRefClient->show();
    for (int n = 1; n <= EntryLine::Count; ++n) {
        Events::setText(page->line(n).edtQte, QStringLiteral("2"));
        Events::setText(page->line(n).edtPrixUnit, QStringLiteral("%1,50").arg(n));
        page->btnValider->click();
    }
    if (page->line(48).edtDescripA->isHidden())
        qFatal("line 48 is not on the page");

    QWidget plainWindow;
    auto *plain = new QLineEdit(&plainWindow);
    plainWindow.show();
    plain->setFocus();
    QLineEdit *price48 = page->line(48).edtPrixUnit;
    page->ScrollBox->ensureWidgetVisible(price48);
    price48->setFocus();
    QCoreApplication::processEvents();
    if (price48->visibleRegion().boundingRect() != price48->rect() || MainForm->focusWidget() != price48
        || plainWindow.focusWidget() != plain)
        qFatal("the fields are not in view with the focus");

    QList<double> passes, keystrokes, validations, plainKeystrokes;
    for (int run = 0; run < Runs; ++run) {
        passes << microseconds([page] { page->navette().AfficherLignesSaisie(); });

        selectedText(price48, QStringLiteral("48,50"));
        keystrokes << microseconds([] { QTest::keyClick(MainForm->windowHandle(), Qt::Key_5); });
        if (price48->text() != u"5")
            qFatal("the key did not reach the price of line 48");

        validations << microseconds([page] { page->btnValider->click(); });

        selectedText(plain, QStringLiteral("48,50"));
        plainKeystrokes << microseconds([&plainWindow] { QTest::keyClick(plainWindow.windowHandle(), Qt::Key_5); });
        if (plain->text() != u"5")
            qFatal("the key did not reach the plain field");
    }
    if (price48->text() != u"5,00" || page->lblTotalHT->text().isEmpty())
        qFatal("the document was not validated as expected");

    const double plainKeystroke = Measure::median(plainKeystrokes);
    std::printf("Entry page with 48 lines, median of %d runs each:\n", Runs);
    report("reveal-and-hide pass over 48 lines", Measure::median(passes), plainKeystroke);
    report("character typed in the price of line 48", Measure::median(keystrokes), plainKeystroke);
    report("validation of 48 lines", Measure::median(validations), plainKeystroke);

    // Ends without closing the window: the benchmark's data folder is not written back.
    destroyApplicationForms();
    return 0;
}
