/*
 * Builds the about box by hand at fixed pixel positions on a white raised panel, then fills its
 * machine figures once. The constructor lays out the titles, two link labels, the dividers and
 * eight figure labels kept as members, and ends by calling FormCreate. FormCreate reads memory,
 * processor and disk facts through MachineFiles and MachineFigures, then sizes each figure label
 * to fit the panel. A click on a link label turns the stored site or mail address into a URL and
 * opens it only when that URL is not empty. Abou is a global pointer that starts null and is not
 * set in this file.
 */
#include "dialogs/about.h"

#include "controls/bouton.h"
#include "controls/colours.h"
#include "controls/dline.h"
#include "controls/fonts.h"
#include "controls/plain_label.h"
#include "controls/rich_xp.h"
#include "controls/shadow_label.h"
#include "controls/text_fit.h"
#include "core/machine/machine_figures.h"
#include "core/machine/machine_files.h"
#include "dialogs/link_label.h"
#include "dialogs/window_frame.h"
#include "seam/interaction.h"

#include <QFileInfo>
#include <QLabel>
#include <QStorageInfo>
#include <QStyle>

TAbou *Abou = nullptr;

namespace {

const QColor Navy(0, 0, 128);

// The empty size passed in is replaced by adjustSize, so the label's width follows its text and
// font.
QLabel *navyLabel(QWidget *parent, const QString &name, const QString &text, QPoint at, const QFont &font)
{
    QLabel *label = plainLabel(parent, name, text, QRect(at, QSize()), font);
    Colours::setRole(label, QPalette::WindowText, Navy);
    label->adjustSize();
    return label;
}

// The system captions are padded with spaces so their colons line up, and that only holds in a
// fixed-width font such as this one.
QFont console(int pixels, bool bold = false)
{
    return Fonts::font(QStringLiteral("Lucida Console"), pixels, bold);
}

// Draws a one-pixel-high rule from x 3 that spans 355 pixels of the 362-pixel panel; the rail
// style chooses sunken or none.
TDLine *divider(QWidget *parent, const QString &name, int top, TDLine::RailStyle rail)
{
    auto *line = new TDLine(name, parent);
    line->setGeometry(3, top, 355, 1);
    line->setRailStyle(rail);
    return line;
}

// Purple, bold, shadowed text for the product name and the version, aligned to the top left of its
// rectangle.
ShadowLabel *title(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new ShadowLabel(name, text, geometry, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(Fonts::font(QStringLiteral("Tahoma"), 21, true));
    Colours::setRole(label, QPalette::WindowText, QColor(128, 0, 128));
    return label;
}

} // namespace

// Each widget sits at fixed coordinates in a fixed-size dialog, so moving one means checking its
// neighbours by hand.
TAbou::TAbou(const DialogServices &services, QWidget *parent)
    : QDialog(parent, dialogFrame()),
      m_services(services)
{
    setObjectName(QStringLiteral("Abou"));
    setWindowTitle(QString());
    // The panel starts at x 13 and is 362 wide, so it ends at 375 and leaves the same 12-pixel
    // margin on the right; the OK button at y 392 lies below the panel's bottom edge at 377.
    setFixedSize(387, 434);
    const QFont sansSerif = Fonts::font(QStringLiteral("MS Sans Serif"), 11);
    setFont(sansSerif);

    PnlBack = new QFrame(this);
    PnlBack->setObjectName(QStringLiteral("PnlBack"));
    PnlBack->setGeometry(13, 12, 362, 365);
    PnlBack->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PnlBack->setAutoFillBackground(true);
    Colours::setRole(PnlBack, QPalette::Window, Qt::white);

    QLabel *date = plainLabel(PnlBack, QStringLiteral("lblDate"), QStringLiteral("Janvier 2022"), QRect(9, 7, 0, 0), sansSerif);
    Colours::setRole(date, QPalette::WindowText, QColor(192, 192, 192));
    date->adjustSize();
    title(PnlBack, QStringLiteral("Label3D1"), QStringLiteral("Tambourelle"), QRect(33, 23, 154, 30));
    auto *logo = new QLabel(PnlBack);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setGeometry(194, 20, 33, 33);
    // The logo is the style's standard information icon, drawn at 32×32 inside a 33-pixel square.
    logo->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
    title(PnlBack, QStringLiteral("Label3D2"), QStringLiteral("v 0.9.10"), QRect(240, 23, 85, 30));

    lblSite = new LinkLabel(QStringLiteral("lblSite"), m_services.siteAddress, QPoint(123, 67), PnlBack);
    // The tooltip shows the raw address with one space on each side.
    lblSite->setToolTip(u' ' + m_services.siteAddress + u' ');
    connect(lblSite, &LinkLabel::clicked, this, &TAbou::lblSiteClick);
    lblEcrireAuteur = new LinkLabel(QStringLiteral("lblEcrireAuteur"), QStringLiteral("Pour tout renseignement : écrire à l'auteur"),
                                    QPoint(83, 89), PnlBack);
    lblEcrireAuteur->setToolTip(u' ' + m_services.mailAddress + u' ');
    connect(lblEcrireAuteur, &LinkLabel::clicked, this, &TAbou::lblEcrireAuteurClick);

    divider(PnlBack, QStringLiteral("DLine1"), 116, TDLine::stSunken);
    // qVersion reports the Qt library the program is running with, not the one it was built
    // against.
    navyLabel(PnlBack, QStringLiteral("lblDevelopedUnder"),
              QStringLiteral("Développé en C++ avec Qt %1").arg(QString::fromLatin1(qVersion())), QPoint(80, 125), sansSerif);
    divider(PnlBack, QStringLiteral("DLine4"), 149, TDLine::stNone);

    navyLabel(PnlBack, QStringLiteral("lblSysteme"), QStringLiteral("Système"), QPoint(137, 163), console(13, true));
    // Captions, member slots and object names are parallel arrays indexed by row, so all three
    // must keep the same order and the same length of four.
    const QString captions[] = {QStringLiteral("Mémoire physique disponible  :"), QStringLiteral("Ressources système utilisées :"),
                                QStringLiteral("Nombre de processeurs        :"), QStringLiteral("N° de révision processeur(s) :")};
    QLabel **values[] = {&PhysMem, &FreeRes, &NbrProc, &RevisProc};
    const QString names[] = {QStringLiteral("PhysMem"), QStringLiteral("FreeRes"), QStringLiteral("NbrProc"),
                             QStringLiteral("RevisProc")};
    for (int row = 0; row < 4; ++row) {
        // Rows are 19 pixels apart starting at 185, so row 3 sits at 242, above the divider at
        // 266.
        const int top = 185 + 19 * row;
        navyLabel(PnlBack, QStringLiteral("lblSysteme%1").arg(row + 1), captions[row], QPoint(24, top), console(11));
        *values[row] = navyLabel(PnlBack, names[row], QStringLiteral("0"), QPoint(row < 2 ? 237 : 238, top), console(11));
    }

    divider(PnlBack, QStringLiteral("DLine2"), 266, TDLine::stNone);
    // Starts empty; FormCreate sets it to the word for the drive followed by the mount point.
    lblUnite = navyLabel(PnlBack, QStringLiteral("lblUnite"), QString(), QPoint(132, 280), console(13, true));
    lblCapacite = navyLabel(PnlBack, QStringLiteral("lblCapacite"), QStringLiteral("Capacité"), QPoint(24, 302), console(11));
    lblHDDLibre = navyLabel(PnlBack, QStringLiteral("lblHDDLibre"), QStringLiteral("Espace libre"), QPoint(24, 321), console(11));
    // This placeholder text is overwritten by FormCreate.
    lblUtilise = navyLabel(PnlBack, QStringLiteral("lblUtilise"), QStringLiteral("lblUtilise"), QPoint(24, 340), console(11));

    Bouton1 = new TBouton(QStringLiteral("Bouton1"), this);
    Bouton1->setText(QStringLiteral("OK"));
    Bouton1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    Bouton1->setGeometry(150, 392, 89, 25);
    Bouton1->setDefault(true);
    connect(Bouton1, &QPushButton::clicked, this, &QDialog::accept);

    // FormCreate must come last: it writes into the labels and sizes them against the panel, so
    // all of them must already exist.
    FormCreate();
}

void TAbou::FormCreate()
{
    centreOnScreen(this);

    // Memory: the total, and the share in use.
    const std::optional<MachineFigures::Memory> memory = MachineFigures::memory(MachineFiles::read(QStringLiteral("proc/meminfo")));
    // When meminfo cannot be parsed, both memory figures are left empty rather than showing zero.
    PhysMem->setText(memory ? MachineFigures::physicalMemoryText(memory->totalBytes) : QString());
    FreeRes->setText(memory ? MachineFigures::memoryLoadText(MachineFigures::memoryLoad(*memory)) : QString());

    // Processors: how many, and their revision; the model's name is the revision's hint.
    const QByteArray cpuinfo = MachineFiles::read(QStringLiteral("proc/cpuinfo"));
    const int processors = MachineFigures::processorCount(cpuinfo);
    // A count of zero or less, as when cpuinfo gives nothing, shows an empty text.
    NbrProc->setText(processors > 0 ? QString::number(processors) : QString());
    RevisProc->setText(MachineFigures::processorRevision(cpuinfo));
    RevisProc->setToolTip(MachineFigures::processorModel(cpuinfo));

    // The disk that holds the program's folder, named by its mount point; -1 for both counts when
    // it cannot be read.
    const QString folder = QFileInfo(m_services.programFolder).canonicalFilePath();
    const QStorageInfo disk(folder);
    // All three checks must hold. Otherwise both counts are -1 and the mount point is empty, so
    // the caption shows the word and a trailing space only.
    const bool readable = !folder.isEmpty() && disk.isValid() && disk.isReady();
    const qint64 total = readable ? disk.bytesTotal() : -1;
    const qint64 free = readable ? disk.bytesAvailable() : -1;
    const QString mountPoint =
        readable ? MachineFigures::mountPoint(MachineFiles::read(QStringLiteral("proc/self/mountinfo")), folder) : QString();
    lblUnite->setText(QStringLiteral("Unité ") + mountPoint);
    lblCapacite->setText(MachineFigures::capacityText(total));
    lblHDDLibre->setText(MachineFigures::freeSpaceText(free));
    lblUtilise->setText(MachineFigures::usedShareText(total, free));

    // Each figure takes its text's width, at most what the panel leaves it on the right, where a
    // long mount point takes a smaller size of its font, down to the floor, under which it is cut
    // with "…".
    for (QLabel *label : {PhysMem, FreeRes, NbrProc, RevisProc, lblUnite, lblCapacite, lblHDDLibre, lblUtilise})
        TextFit::sizeToText(label, PnlBack->contentsRect().right() + 1);
}

void TAbou::lblSiteClick()
{
    // When urlForLink gives an empty URL, the click does nothing.
    const QUrl site = TRichXP::urlForLink(m_services.siteAddress);
    if (!site.isEmpty())
        Desktop::open(site);
}

void TAbou::lblEcrireAuteurClick()
{
    // The mailto scheme is added before the conversion, so the desktop hands the address to its
    // mail handler.
    const QUrl mail = TRichXP::urlForLink(QStringLiteral("mailto:") + m_services.mailAddress);
    if (!mail.isEmpty())
        Desktop::open(mail);
}
