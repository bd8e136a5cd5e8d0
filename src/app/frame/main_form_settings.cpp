// The settings file Data.ini: read into the controls when the main window is shown, written
// back from them when it closes.

#include "frame/main_form.h"

#include "archive/archive_page.h"
#include "archive/clients_page.h"
#include "controls/bouton.h"
#include "controls/events.h"
#include "controls/up_down.h"
#include "core/program_error.h"
#include "core/settings/settings_keys.h"
#include "core/text/ini_file.h"
#include "entry/entry_page.h"
#include "entry/service_page.h"
#include "frame/header_page.h"
#include "journal/journal_page.h"
#include "seam/interaction.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

const QString Devis = QStringLiteral("DEVIS");
const QString Facture = QStringLiteral("FACTURE");
const QString Print = QStringLiteral("PRINT");
const QString PathLogo = QStringLiteral("PATH LOGO");
const QString DocumentSection = QStringLiteral("DOCUMENT");
const QString SavAuto = QStringLiteral("SAVAUTO");
const QString Num = QStringLiteral("Num");

const QString NotFoundCaption = QStringLiteral("Tambourelle - Fichier introuvable");

constexpr int FirstNumber = 1;
constexpr int LastNumber = 32500;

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

void TMainForm::readSettings(const IniFile &ini)
{
    // The lines of the kinds, the company header and place, the current client.
    for (const TextSetting &setting : SettingsKeys::texts())
        Events::setText(findChild<QLineEdit *>(setting.control), ini.readString(setting.section, setting.key, {}));

    // Printers and print target.
    service->lblPrinteusePapier->setText(ini.readString(Print, QStringLiteral("PrinterIndexPapier"), QStringLiteral("0")));
    service->lblPrinteusePDF->setText(ini.readString(Print, QStringLiteral("PrinterIndexPDF"), QStringLiteral("0")));
    if (ini.readBool(Print, QStringLiteral("ChoixModePrint"), false))
        Events::setChecked(saisie->rbPrintPapier, true);
    if (const QPixmap picture = printPicture(); !picture.isNull())
        saisie->btnImprimer->setIcon(picture);

    service->sPathLogo->setText(ini.readString(PathLogo, QStringLiteral("PathLogo"), {}));

    // The two counters, kept within their range.
    Events::setPosition(m_kinds.counter(Kind::Devis), std::clamp(ini.readInteger(Devis, Num, 0), FirstNumber, LastNumber));
    Events::setPosition(m_kinds.counter(Kind::Facture), std::clamp(ini.readInteger(Facture, Num, 0), FirstNumber, LastNumber));
    const QString invoiceNumber = QString::number(m_kinds.counter(Kind::Facture)->position());
    Events::setText(archive(Kind::FactureAc)->edtNum, invoiceNumber);
    Events::setText(archive(Kind::FactureAv)->edtNum, invoiceNumber);

    for (const DocumentKind &kind : DocumentKinds::all()) {
        const auto i = std::size_t(kind.kind);
        service->lblColorPage[i]->setText(ini.readString(kind.section, QStringLiteral("ColorPage"), {}));
        service->lblColorFont[i]->setText(ini.readString(kind.section, QStringLiteral("ColorFont"), {}));
    }

    for (const DocumentKind &kind : DocumentKinds::all())
        m_document.titre(kind.kind) = kind.title(service->lblDateAnMois->text(), m_kinds.counter(kind.kind)->position());

    service->lblCheckedDocu->setText(ini.readString(DocumentSection, QStringLiteral("ChoixDocument"), {}));
    selectKindAtStart();

    // The backup state: one more start counted on the active file.
    Events::setPosition(service->UpDownCptSav, ini.readInteger(SavAuto, Num, 0));
    Events::setPosition(service->UpDownCptSav, service->UpDownCptSav->position() + 1);
    Events::setChecked(ini.readBool(SavAuto, QStringLiteral("Checked"), true) ? service->rbSav1 : service->rbSav2, true);

    switch (ini.readInteger(DocumentSection, QStringLiteral("ChoixCSV"), 0)) {
    case 0: Events::setChecked(journal->rbPVir, true); break;
    case 1: Events::setChecked(journal->rbTabu, true); break;
    case 2: Events::setChecked(journal->rbVirg, true); break;
    default: break;
    }

    Events::setChecked(journal->cbLinesDescriptif, ini.readBool(Facture, QStringLiteral("EnregDescript"), true));

    // Four page colours at their design value: the file was written by a close whose start
    // never read it.
    const QString designColour = QStringLiteral("$00000000");
    if (std::all_of(service->lblColorPage.begin(), service->lblColorPage.end(),
                    [&](const QLabel *label) { return label->text() == designColour; }))
        Ui::warn(QStringLiteral("Tambourelle - Gestion de crash"), crashWarning(m_folder.DonnePathAppli()));

    saisie->PanelNavyLines();

    const QString web = QStringLiteral("WEB");
    AdresseSiteEditeur = ini.readString(web, QStringLiteral("AdresseSiteEditeur"), AdresseSiteEditeur);
    AdresseMailAuteur = ini.readString(web, QStringLiteral("AdresseMailAuteur"), AdresseMailAuteur);
    AdresseTestInternet = ini.readString(web, QStringLiteral("AdresseTestInternet"), AdresseTestInternet);

    const QString logo = service->sPathLogo->text();
    const QPixmap picture = QFileInfo(logo).isFile() ? QPixmap(logo) : QPixmap();
    if (!picture.isNull()) {
        enTete->showLogo(picture);
    }
}

void TMainForm::selectKindAtStart()
{
    QString code = service->lblCheckedDocu->text();
    if (code == u"Facture") {
        code = QStringLiteral("Factu");
        service->lblCheckedDocu->setText(code);
    }
    const std::optional<Kind> selected = DocumentKinds::fromCode(code);
    if (!selected)
        return;  // no kind: the radios stay unchecked and the title keeps its design text
    for (const DocumentKind &kind : DocumentKinds::all())
        Events::setChecked(m_kinds.radio(kind.kind), kind.kind == *selected);
    saisie->lblNomDocu->setText(m_document.titre(*selected));
    // A colour text that does not convert is reported and the start goes on.
    Events::run([&] { saisie->GetColors(*selected); });
    saisie->lblDocEnCours->setText(DocumentKinds::of(*selected).name);
}

QPixmap TMainForm::printPicture() const
{
    if (saisie->rbPrintPapier->isChecked())
        return QPixmap(m_folder.resourcePath(QStringLiteral("PrintPapier.bmp")));
    if (saisie->rbPrintPDF->isChecked())
        return QPixmap(m_folder.resourcePath(QStringLiteral("PrintPDF.bmp")));
    return {};
}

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

    for (const TextSetting &setting : SettingsKeys::texts())
        ini->writeString(setting.section, setting.key, findChild<QLineEdit *>(setting.control)->text());

    if (!service->lblPrinteusePapier->text().isEmpty())
        ini->writeString(Print, QStringLiteral("PrinterIndexPapier"), service->lblPrinteusePapier->text());
    if (!service->lblPrinteusePDF->text().isEmpty())
        ini->writeString(Print, QStringLiteral("PrinterIndexPDF"), service->lblPrinteusePDF->text());
    ini->writeBool(Print, QStringLiteral("ChoixModePrint"), saisie->rbPrintPapier->isChecked());

    ini->writeBool(Facture, QStringLiteral("EnregDescript"), journal->cbLinesDescriptif->isChecked());

    for (const DocumentKind &kind : DocumentKinds::all()) {
        const auto i = std::size_t(kind.kind);
        if (kind.ownsCounter)
            ini->writeInteger(kind.section, Num, m_kinds.counter(kind.kind)->position());
        ini->writeString(kind.section, QStringLiteral("ColorPage"), service->lblColorPage[i]->text());
        ini->writeString(kind.section, QStringLiteral("ColorFont"), service->lblColorFont[i]->text());
    }

    ini->writeString(DocumentSection, QStringLiteral("ChoixDocument"), service->lblCheckedDocu->text());
    ini->writeInteger(SavAuto, Num, service->UpDownCptSav->position());
    ini->writeBool(SavAuto, QStringLiteral("Checked"), service->rbSav1->isChecked());
    ini->writeString(PathLogo, QStringLiteral("PathLogo"), service->sPathLogo->text());

    if (!ini->save(path, &error))
        failed(error);
}
