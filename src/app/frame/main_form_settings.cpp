// The settings file Data.ini: read into the controls when the main window is shown, written
// back from them when it closes.

#include "frame/main_form.h"

#include "archive/clients_page.h"
#include "archive/service_views.h"
#include "controls/bouton.h"
#include "controls/events.h"
#include "controls/up_down.h"
#include "core/document/document_number.h"
#include "core/settings/document_counter.h"
#include "core/settings/settings_keys.h"
#include "core/text/ini_file.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "frame/header_page.h"
#include "frame/settings_table.h"
#include "journal/journal_page.h"
#include "seam/interaction.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Section and key names of Data.ini, shared by the read and the write through settingsTable.
const QString Facture = QStringLiteral("FACTURE");
const QString PrintSection = QStringLiteral("PRINT");
const QString PathLogo = QStringLiteral("PATH LOGO");
const QString DocumentSection = QStringLiteral("DOCUMENT");
const QString SavAuto = QStringLiteral("SAVAUTO");
const QString SavAutoCount = QStringLiteral("Num");

const QString NotFoundCaption = QStringLiteral("Tambourelle - Fichier introuvable");

// The program folder is joined to "Syst/Data/..." with no separator added, so it is expected to
// end with one.
QString crashWarning(const QString &programFolder)
{
    return QStringLiteral(
               "UN CRASH VIENT D'ÊTRE DÉTECTÉ SUR Tambourelle\r\n\r\nS'agit du fichier mémorisant vos paramètres "
               "généraux nommé \"Data.ini\" venant de perdre ses précieuses données. \r\n\r\nRassurez-vous : ce "
               "programme possède une solide double sauvegarde alternative sur deux fichiers.\r\n\r\nCette "
               "sauvegarde conserve au moins 60 copies de ce précieux fichier de paramètres \"Data.ini\". "
               "\r\n\r\nVoici le chemin de ces deux fichiers de sauvegarde \"SaveParam1.tbq\" et "
               "\"SaveParam2.tbq\" : ")
        + programFolder + QStringLiteral("Syst/Data/...") + QStringLiteral("\r\n\r\n")
        + QStringLiteral("Faut impérativement les ouvrir avec le Bloc-notes de Windows ou un autre programme en "
                         "simple texte NON formaté.")
        + QStringLiteral("\r\n")
        + QStringLiteral("Choisissez la copie valide la plus récente, qui devra remplacer tout le contenu du "
                         "fichier \"Data.ini\".")
        + QStringLiteral("\r\n\r\n") + QStringLiteral("1. Opération à effectuer Tambourelle NON lancé.")
        + QStringLiteral("\r\n") + QStringLiteral("2. Prenez soin de ne pas altérer les 2 fichiers de sauvegarde.");
}

} // namespace

// The order matters: the settings set the backup radio and counter that SAVAUTO uses, and the
// entry page is shown last. A missing or unreadable Data.ini is reported, but the client list,
// backup and page still follow.
void TMainForm::INI_Read_Show()
{
    const QString path = m_folder.DonnePathIni();
    if (QFileInfo::exists(path)) {
        QString error;
        if (const std::optional<IniFile> ini = IniFile::load(path, &error)) {
            readSettings(*ini);
        } else {
            // A file that exists but cannot be read is never written over at the close.
            m_settingsUnreadable = true;
            reportUnreadable(QStringLiteral("Data.ini"), error);
        }
    } else {
        Ui::warn(NotFoundCaption,
                 QStringLiteral("Fichier Data.ini absent en \"INI_Read_Show/LECTURE\".\r\n\r\nVeuillez vérifier en :\r\n")
                     + path);
    }
    clients->ChoixDirectListeClients();
    SAVAUTO();
    PageCrtl->setCurrentWidget(saisie);
}

// One table drives both directions. Each entry holds a section, key, fallback value, optional
// range, a function that applies a read value to a control, and a function that gives the value to
// write. An entry without the second one is only read. startStep entries run at their place in the
// list during the read, after every entry above them.
std::vector<Setting> TMainForm::settingsTable()
{
    using Value = Setting::Value;
    // std::get throws when the value holds another alternative, so each entry's apply function
    // must use the accessor that matches the type of its fallback value.
    const auto text = [](const Value &value) { return std::get<QString>(value); };
    const auto flag = [](const Value &value) { return std::get<bool>(value); };
    const auto number = [](const Value &value) { return std::get<int>(value); };
    // A label that holds a setting as it is read and written.
    const auto label = [&](const QString &section, const QString &key, const QString &fallback, QLabel *control) {
        return Setting{section, key, fallback, {},
                       [=](const Value &value) { control->setText(text(value)); },
                       [control]() -> std::optional<Value> { return control->text(); }, {}};
    };

    std::vector<Setting> table;
    // The lines of the kinds, the company header and place, the current client.
    for (const TextSetting &setting : SettingsKeys::texts()) {
        QLineEdit *edit = findChild<QLineEdit *>(setting.control);
        table.push_back({setting.section, setting.key, QString(), {},
                         [=](const Value &value) { Events::setText(edit, text(value)); },
                         [edit]() -> std::optional<Value> { return edit->text(); }, {}});
    }

    // Printers and print target; an empty printer index (no printer chosen yet, as shipped) is
    // not written.
    for (const auto &[key, control] : {std::pair{QStringLiteral("PrinterIndexPapier"), service->lblPrinteusePapier},
                                        std::pair{QStringLiteral("PrinterIndexPDF"), service->lblPrinteusePDF}}) {
        // The printer labels fall back to "0" when the key is absent.
        Setting printer = label(PrintSection, key, QStringLiteral("0"), control);
        // Replaces the label's write function so that an empty label returns nullopt and the key
        // is left out of the write.
        printer.keep = [control = control]() -> std::optional<Value> {
            if (control->text().isEmpty())
                return std::nullopt;
            return control->text();
        };
        table.push_back(printer);
    }
    // A false value leaves both print-target radios as they are. Only true checks the paper radio.
    table.push_back({PrintSection, QStringLiteral("ChoixModePrint"), false, {},
                     [=, this](const Value &value) {
                         if (flag(value))
                             Events::setChecked(saisie->rbPrintPapier, true);
                     },
                     [this]() -> std::optional<Value> { return saisie->rbPrintPapier->isChecked(); }, {}});
    // Placed after the print mode so that the print button takes the picture of the target just
    // read.
    table.push_back(Setting::startStep([this] {
        if (const QPixmap picture = printPicture(); !picture.isNull())
            saisie->btnImprimer->setIcon(picture);
    }));

    table.push_back({Facture, QStringLiteral("EnregDescript"), true, {},
                     [=, this](const Value &value) { Events::setChecked(journal->cbLinesDescriptif, flag(value)); },
                     [this]() -> std::optional<Value> { return journal->cbLinesDescriptif->isChecked(); }, {}});

    // The two counters, kept within their range, and the colours of each kind. The deposit
    // invoices and the credit notes show the invoice number.
    for (const DocumentKind &kind : DocumentKinds::all()) {
        // The kind's numeric value indexes the colour label arrays of the service page.
        const auto i = std::size_t(kind.kind);
        if (kind.ownsCounter()) {
            TUpDown *counter = m_kinds.counter(kind.kind);
            // The number is clamped to DocumentNumber::First..Last when read. Only kinds that own
            // a counter get an entry here.
            table.push_back({DocumentCounter::section(kind.kind), DocumentCounter::Key, 0,
                             Setting::Range{DocumentNumber::First, DocumentNumber::Last},
                             [=](const Value &value) { Events::setPosition(counter, number(value)); },
                             [counter]() -> std::optional<Value> { return counter->position(); }, {}});
        }
        if (kind.kind == Kind::Facture) {
            // Runs right after the invoice counter has been read. It copies that number into the
            // deposit-invoice and credit-note number fields.
            table.push_back(Setting::startStep([this] {
                const QString invoiceNumber = QString::number(m_kinds.counter(Kind::Facture)->position());
                Events::setText(m_kinds.number(Kind::FactureAc), invoiceNumber);
                Events::setText(m_kinds.number(Kind::FactureAv), invoiceNumber);
            }));
        }
        table.push_back(label(kind.section, QStringLiteral("ColorPage"), QString(), service->lblColorPage[i]));
        table.push_back(label(kind.section, QStringLiteral("ColorFont"), QString(), service->lblColorFont[i]));
    }
    // Runs after the loop, so every counter is set before each kind's title is built from the
    // month label and its counter.
    table.push_back(Setting::startStep([this] {
        for (const DocumentKind &kind : DocumentKinds::all())
            m_document.titre(kind.kind) = kind.title(service->lblDateAnMois->text(), m_kinds.counter(kind.kind)->position());
    }));

    table.push_back(label(DocumentSection, QStringLiteral("ChoixDocument"), QString(), service->lblCheckedDocu));
    // selectKindAtStart needs the ChoixDocument label and the titles built above, so it comes
    // after both.
    table.push_back(Setting::startStep([this] { selectKindAtStart(); }));

    // The backup state: one more start counted on the active file.
    TUpDown *starts = service->UpDownCptSav;
    // Each start adds one to the stored count before SAVAUTO sees it. For example, Num=12 in the
    // file gives 13 on the counter, and 13 is written at the close unless the rotation changes it.
    table.push_back({SavAuto, SavAutoCount, 0, {},
                     [=](const Value &value) {
                         Events::setPosition(starts, number(value));
                         Events::setPosition(starts, starts->position() + 1);
                     },
                     [starts]() -> std::optional<Value> { return starts->position(); }, {}});
    // true checks the first backup radio and false the second. The write stores whether the first
    // is checked.
    table.push_back({SavAuto, QStringLiteral("Checked"), true, {},
                     [=, this](const Value &value) {
                         Events::setChecked(flag(value) ? service->rbSav1 : service->rbSav2, true);
                     },
                     [this]() -> std::optional<Value> { return service->rbSav1->isChecked(); }, {}});

    table.push_back(label(PathLogo, QStringLiteral("PathLogo"), QString(), service->sPathLogo));

    // The separator of the CSV export, which its buttons write themselves.
    table.push_back({DocumentSection, QStringLiteral("ChoixCSV"), 0, {},
                     [=, this](const Value &value) {
                         const std::array<QRadioButton *, 3> separators{journal->rbPVir, journal->rbTabu, journal->rbVirg};
                         // Values 0, 1 and 2 check rbPVir, rbTabu and rbVirg. Any other number
                         // leaves the three radios unchanged.
                         if (const int choice = number(value); choice >= 0 && choice < int(separators.size()))
                             Events::setChecked(separators[std::size_t(choice)], true);
                     },
                     {}, {}});

    // Four page colours at their design value: the file was written by a close whose start
    // never read it.
    table.push_back(Setting::startStep([this] {
        const QString designColour = QStringLiteral("$00000000");
        // The warning appears only when every page colour label still holds the design text after
        // the read.
        if (std::all_of(service->lblColorPage.begin(), service->lblColorPage.end(),
                        [&](const QLabel *label) { return label->text() == designColour; }))
            Ui::warn(QStringLiteral("Tambourelle - Gestion de crash"), crashWarning(m_folder.DonnePathAppli()));
    }));
    table.push_back(Setting::startStep([this] { saisie->PanelNavyLines(); }));

    // The maker's web addresses: read, never written.
    for (const auto &[key, address] : {std::pair{QStringLiteral("AdresseSiteEditeur"), &AdresseSiteEditeur},
                                        std::pair{QStringLiteral("AdresseMailAuteur"), &AdresseMailAuteur},
                                        std::pair{QStringLiteral("AdresseTestInternet"), &AdresseTestInternet}}) {
        // The member's current value is the fallback, so the read leaves it as it was when the key
        // gives nothing else.
        table.push_back({QStringLiteral("WEB"), key, *address, {},
                         [=, address = address](const Value &value) { *address = text(value); }, {}, {}});
    }

    // The access codes of the hidden service views: read, never written.
    for (std::size_t view = 0; view < ServiceViews::Count; ++view) {
        // Each view's code falls back to its entry in ServiceViews::defaults(), at the same index
        // as its key.
        table.push_back({QStringLiteral("SERVICE"), ServiceViews::keys()[view], ServiceViews::defaults()[view], {},
                         [this, view](const Value &value) { serviceViews->codes[view] = std::get<QString>(value); }, {}, {}});
    }

    // The logo is shown only when the stored path names an existing file that loads as a picture.
    // Otherwise the header keeps what it already shows.
    table.push_back(Setting::startStep([this] {
        const QString logo = service->sPathLogo->text();
        const QPixmap picture = QFileInfo(logo).isFile() ? QPixmap(logo) : QPixmap();
        if (!picture.isNull())
            enTete->showLogo(picture);
    }));
    return table;
}

// The table is rebuilt for each read, so its functions capture the current controls.
void TMainForm::readSettings(const IniFile &ini)
{
    for (const Setting &setting : settingsTable())
        readSetting(ini, setting);
}

// Checks only the stored kind's radio, then shows that kind's title, colours and name on the entry
// page.
void TMainForm::selectKindAtStart()
{
    QString code = service->lblCheckedDocu->text();
    // The older code "Facture" is rewritten as "Factu" in the label too, so the close writes
    // "Factu" back.
    if (code == u"Facture") {
        code = QStringLiteral("Factu");
        service->lblCheckedDocu->setText(code);
    }
    const std::optional<Kind> selected = DocumentKinds::fromCode(code);
    if (!selected)
        return;  // no kind: the radios stay unchecked and the title keeps its design text
    // Checks the selected kind's radio and unchecks every other one.
    for (const DocumentKind &kind : DocumentKinds::all())
        Events::setChecked(m_kinds.radio(kind.kind), kind.kind == *selected);
    saisie->lblNomDocu->setText(m_document.titre(*selected));
    // A colour text that does not convert is reported and the start goes on.
    Events::run([&] { saisie->GetColors(*selected); });
    saisie->lblDocEnCours->setText(DocumentKinds::of(*selected).name);
}

// Paper is tested first. With neither target checked, the null pixmap tells callers to leave the
// icon alone.
QPixmap TMainForm::printPicture() const
{
    if (saisie->rbPrintPapier->isChecked())
        return QPixmap(m_folder.resourcePath(QStringLiteral("PrintPapier.bmp")));
    if (saisie->rbPrintPDF->isChecked())
        return QPixmap(m_folder.resourcePath(QStringLiteral("PrintPDF.bmp")));
    return {};
}

// Returns the error text. It stays empty when DocumentCounter::store reports nothing, and callers
// use that to tell success from failure.
QString TMainForm::INI_Write_Counter(Kind kind)
{
    const QString path = m_folder.DonnePathIni();
    // Like the close, never over a file that the start could not read: its counters are not this
    // run's.
    if (m_settingsUnreadable)
        return QStringLiteral("Impossible d'écrire le fichier « %1 » : le fichier n'avait pas pu être lu au démarrage "
                              "et il est laissé tel quel")
            .arg(path);
    QString error;
    DocumentCounter::store(path, kind, m_kinds.counter(kind)->position(), &error);
    return error;
}

// Loads the file again and writes the table's values into it as loaded, then saves it. Any failure
// is reported with the path to check.
void TMainForm::INI_Write_Close()
{
    const QString path = m_folder.DonnePathIni();
    if (!QFileInfo::exists(path)) {
        Ui::warn(NotFoundCaption, QStringLiteral("Fichier Data.ini absent en \"INI_Write_Close/ECRITURE\".\r\n\r\n"
                                                 "Veuillez vérifier en :\r\n")
                                      + path);
        return;
    }
    const auto failed = [&](const QString &error) {
        Ui::error(QStringLiteral("Tambourelle - Échec d'enregistrement"),
                  QStringLiteral("Vos paramètres n'ont pas pu être enregistrés dans le fichier \"Data.ini\".\r\n\r\n"
                                 "%1\r\n\r\nVeuillez vérifier en :\r\n")
                          .arg(error)
                      + path);
    };
    // Stops before loading so that a file the start could not read is never saved over with this
    // run's values.
    if (m_settingsUnreadable) {
        failed(QStringLiteral("Le fichier n'avait pas pu être lu au démarrage : il est laissé tel quel."));
        return;
    }
    QString error;
    std::optional<IniFile> ini = IniFile::load(path, &error);
    if (!ini) {
        failed(error);
        return;
    }

    for (const Setting &setting : settingsTable())
        writeSetting(*ini, setting);

    // Nothing is written to disk until every entry has been set in the loaded file.
    if (!ini->save(path, &error))
        failed(error);
}
