/*
 * Builds the whole entry page in its constructor. A fixed panel holds a scroll area whose 988 by
 * 2950 surface carries every other widget: the title, the client caption, the object and reference
 * lines with their prefix lists, the client list, the 48 entry lines, the page markers, the
 * floating totals panel, the hidden deposit panel and the navigation bar. The conversion menu is
 * parented to the page itself. Each widget is stored in a member that the page's other files use
 * by name. All build steps run before the connect steps, because those steps hook widgets that
 * must already exist. The remaining methods show the day, enlarge the client caption and send a
 * double click on it to the clients page.
 */
#include "entry/entry_page.h"

#include "controls/bouton.h"
#include "controls/colours.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/fonts.h"
#include "controls/nav_bar.h"
#include "controls/pages.h"
#include "controls/plain_label.h"
#include "controls/shadow_label.h"
#include "controls/speed_bouton.h"
#include "controls/text_fit.h"
#include "controls/valid_edit.h"
#include "core/format/french_date.h"
#include "entry/document.h"
#include "entry/service_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyle>

namespace {

// The totals and deposit panels share this look. Without the background fill, the navy Window
// colour would not paint.
QFrame *navyPanel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    Colours::setRole(panel, QPalette::Window, QColor(0, 0, 128));
    Colours::setRole(panel, QPalette::WindowText, Qt::white);
    return panel;
}

// A hidden drop-down list of fixed entries, shown on demand.
QComboBox *dropDown(QWidget *parent, const QString &name, const QRect &geometry, const QStringList &entries, int fontPixels)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    list->setFont(Fonts::font(QStringLiteral("Arial"), fontPixels));
    list->addItems(entries);
    // The list opens under the field and shows eight entries, scrolling through the others,
    // however long it is.
    list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    list->setMaxVisibleItems(8);
    // The scroll bar appears only when a list has more than eight entries.
    list->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->hide();
    return list;
}

QFont sans(int pixels, bool bold = false)
{
    return Fonts::font(QStringLiteral("MS Sans Serif"), pixels, bold);
}

} // namespace

// The build calls run in order of the page from top to bottom, and some use earlier ones. For
// example, buildFreeLines creates edtDivers2, which buildLines starts the tab chain from.
EntryPage::EntryPage(Document &document, ServicePage &service, const SoundCues &cues, Frame frame, QWidget *parent)
    : QWidget(parent), m_document(document), m_service(service), m_cues(cues), m_frame(std::move(frame)),
      m_navette(*this, document)
{
    setObjectName(QStringLiteral("TabSheetPageSaisie"));
    buildSurface();
    buildTitleAndClient();
    buildFreeLines();
    buildClientDropDown();
    buildLines();
    buildPageMarkers();
    buildTotalsPanel();
    buildDepositPanel();
    buildConversionMenu();
    // The navigation bar is parented to the scrolled surface, so it scrolls with the page.
    pnlNav = new NavBar(Page::Saisie, content);

    connectKeyFilters();
    connectValidation();
    connectConversion();
    connectFreeLines();
    connectScrolling();
    connectDescriptions();
    connectClientCaption();
    connectPrintButton();
}

// The page's panel and the scroll box over it, whose surface holds everything else.
void EntryPage::buildSurface()
{
    pnlCorpsDePage = new QFrame(this);
    pnlCorpsDePage->setObjectName(QStringLiteral("pnlCorpsDePage"));
    pnlCorpsDePage->setGeometry(0, 0, 1007, 603);
    pnlCorpsDePage->setAutoFillBackground(true);

    ScrollBox = new QScrollArea(pnlCorpsDePage);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setGeometry(1, 1, 1005, 601);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without widget resizing, the surface keeps its own 988 by 2950 size, so the scroll range
    // covers all three bands of lines. With resizing on, the scroll area would resize the surface
    // to fit the viewport.
    ScrollBox->setWidgetResizable(false);
    // The arrows and wheel steps of the scroll bar move the page 8 pixels at a time.
    ScrollBox->verticalScrollBar()->setSingleStep(8);
    // The viewport is not filled, so the panel's background shows through around the surface.
    ScrollBox->viewport()->setAutoFillBackground(false);
    content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBoxContent"));
    content->resize(988, 2950);
    ScrollBox->setWidget(content);
}

// The document's title and the client caption under it.
void EntryPage::buildTitleAndClient()
{
    lblNomDocu = new ShadowLabel(QStringLiteral("lblNomDocu"), QStringLiteral("Nom et numéro de document"),
                                 QRect(20, 8, 777, 24), content);
    lblNomDocu->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 19, true));
    lblNomDocu->setAlignment(Qt::AlignCenter);

    lblRefClient = plainLabel(content, QStringLiteral("lblRefClient"), QString(), QRect(20, 44, 777, 20), sans(15));
    lblRefClient->setAlignment(Qt::AlignCenter);
    lblRefClient->setToolTip(QStringLiteral(" Double-clic afin d'aller directement en interface \"Clients\"   "));
    // The caption stays hidden until other code shows it. The deposit panel reads this hidden
    // state as "no client chosen".
    lblRefClient->hide();
}

// The object and reference lines, each with its hidden list of prefixes.
void EntryPage::buildFreeLines()
{
    const QStringList objectPrefixes = {"Date de livraison : ", "DOCUMENT N° :  ", "N° Client : ", "OBJET : ",
                                        "RÉF : ", "RÉFÉRENCE : ", "SAVOIR : ", "SUIVANT : "};
    QStringList referencePrefixes = objectPrefixes;
    // The reference list repeats the object prefixes, except that its "DOCUMENT N° :" prefix has
    // one space after the colon instead of two.
    referencePrefixes[1] = QStringLiteral("DOCUMENT N° : ");
    // The table holds references to the member pointers, so each assignment in the loop sets the
    // page's member itself.
    const struct
    {
        QLineEdit *&edit;
        QComboBox *&list;
        const char16_t *name;
        const char16_t *listName;
        int y;
        const char16_t *hint;
        const QStringList &prefixes;
    } freeLines[] = {
        {edtDivers1, ListBoxOBJET, u"edtDivers1", u"ListBoxOBJET", 92, u" Facultatif : OBJET, SAVOIR ou autre... (Double-clic)  ", objectPrefixes},
        {edtDivers2, ListBoxREF, u"edtDivers2", u"ListBoxREF", 116, u" Facultatif : RÉF ou autre... (Double-clic)  ", referencePrefixes},
    };
    for (const auto &f : freeLines) {
        f.edit = new QLineEdit(content);
        f.edit->setObjectName(QString::fromUtf16(f.name));
        f.edit->setGeometry(24, f.y, 513, 21);
        f.edit->setFrame(false);
        f.edit->setFont(Fonts::font(QStringLiteral("Arial"), 16, true));
        f.edit->setToolTip(QString::fromUtf16(f.hint));
        Colours::setRole(f.edit, QPalette::Base, QColor(0xFF, 0xD7, 0xD7));
        Colours::setRole(f.edit, QPalette::Text, QColor(0, 0, 128));
        // Each prefix list sits 2 pixels above its edit and is narrower than it, covering the
        // edit's left part.
        f.list = dropDown(content, QString::fromUtf16(f.listName), QRect(24, f.y - 2, 147, 26), f.prefixes, 15);
    }
}

// The direct list of the clients, right under the two lines and as wide as they are; its names
// come from a model, so that a large client book fills it at once.
void EntryPage::buildClientDropDown()
{
    btnListClient = new TSpeedBouton(QStringLiteral("btnListClient"), content);
    btnListClient->setGeometry(24, 137, 513, 20);
    btnListClient->setFocusPolicy(Qt::NoFocus);  // a speed button never takes the focus
    btnListClient->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    btnListClient->setToolTip(QStringLiteral(" Liste directe des clients "));
    // The list is narrower than the full-width button above it.
    ComboListClients = dropDown(content, QStringLiteral("ComboListClients"), QRect(24, 134, 185, 26), {}, 15);
    // The model is parented to the list, so the list owns it.
    ComboListClients->setModel(new QStringListModel(ComboListClients));
}

// The column headings above line 1 and the 48 lines, in focus order after the object and
// reference lines.
void EntryPage::buildLines()
{
    for (const auto &[caption, x] : {std::pair{u"Qté", 559}, {u"Unité", 605}, {u"Prix Unit.", 656}, {u"Prix Total", 730}}) {
        QLabel *heading = plainLabel(content, QString(), QString::fromUtf16(caption), QRect(x, 148, 60, 16), sans(13));
        Colours::setRole(heading, QPalette::WindowText, QColor(128, 128, 128));
    }

    // The tab chain runs from the object line to the reference line, then through the five fields
    // of each line in turn. Tab therefore leads from the last field of one line to description A
    // of the next.
    QWidget *previous = edtDivers2;
    QWidget::setTabOrder(edtDivers1, edtDivers2);
    for (int n = 1; n <= EntryLine::Count; ++n) {
        // line(n) is assigned the built line, and l then refers to the stored copy, not to a
        // temporary.
        EntryLine &l = line(n) = EntryLine::build(n, content);
        for (QWidget *field : l.fields()) {
            QWidget::setTabOrder(previous, field);
            previous = field;
        }
        // At creation only line 1 is on the page (the number labels of lines 9 to 48 are
        // hidden by the line engine's first run).
        if (n > 1) {
            for (QWidget *field : l.fields())
                field->hide();
            l.lblSomme->hide();
            if (n <= 8)
                l.lblNum->hide();
        }
    }
}

// The markers of the screen pages.
void EntryPage::buildPageMarkers()
{
    const QColor grey(128, 128, 128);
    lblDebPage2 = plainLabel(content, QStringLiteral("lblDebPage2"), QStringLiteral("Saut de page deux"), QRect(225, 630, 300, 18), sans(15));
    lblDebPage3 = plainLabel(content, QStringLiteral("lblDebPage3"), QStringLiteral("Saut de page trois"), QRect(226, 1784, 300, 18), sans(15));
    lblIndicSaisieEnd = plainLabel(content, QStringLiteral("lblIndicSaisieEnd"),
                              QStringLiteral("Tambourelle possède la capacité de trois pages de saisie"),
                              QRect(104, 2920, 600, 18), sans(15));
    for (QLabel *marker : {lblDebPage2, lblDebPage3, lblIndicSaisieEnd}) {
        Colours::setRole(marker, QPalette::WindowText, grey);
        marker->hide();
    }
}

// The floating totals panel: kind, totals, date, amount in words, Valider, the print button and
// the print target.
void EntryPage::buildTotalsPanel()
{
    // The deposit panel's double-click handler moves the deposit panel onto this panel's position,
    // so the two swap places.
    pnlValiderMove = navyPanel(content, QStringLiteral("pnlValiderMove"), QRect(66, 221, 431, 220));
    lblDocEnCours = plainLabel(pnlValiderMove, QStringLiteral("lblDocEnCours"), QStringLiteral("Document en cours"),
                          QRect(176, 4, 150, 20), sans(15));
    Colours::setRole(lblDocEnCours, QPalette::WindowText, QColor(0x2F, 0x83, 0xDF));

    const QFont totals = sans(13, true);
    lblIndicTotalHT = plainLabel(pnlValiderMove, QStringLiteral("lblIndicTotalHT"), QStringLiteral("TOTAL  HT"),
                            QRect(176, 48, 90, 16), totals);
    lblTotalHT = plainLabel(pnlValiderMove, QStringLiteral("lblTotalHT"), QStringLiteral("0,00 €"), QRect(271, 46, 150, 18), totals);
    lblIndicAcompte = plainLabel(pnlValiderMove, QStringLiteral("lblIndicAcompte"), QStringLiteral("Acompte"),
                            QRect(176, 72, 95, 16), sans(13));
    lblIndicAcompte->setToolTip(QStringLiteral("Double-clic pour saisir l'acompte ou autre "));
    lblAcompte = plainLabel(pnlValiderMove, QStringLiteral("lblAcompte"), QStringLiteral("0,00 €"), QRect(271, 71, 150, 18), sans(13));
    lblIndicNetAPayer = plainLabel(pnlValiderMove, QStringLiteral("lblIndicNetAPayer"), QStringLiteral("NET  À  PAYER"),
                              QRect(176, 98, 95, 16), totals);
    lblNetAPayer = plainLabel(pnlValiderMove, QStringLiteral("lblNetAPayer"), QStringLiteral("0,00 €"), QRect(271, 96, 150, 18), totals);
    // The three amounts are right-aligned and shrink when drawn, so long totals stay whole.
    for (QLabel *amount : {lblTotalHT, lblAcompte, lblNetAPayer}) {
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TextFit::fitWhenDrawn(amount, TextFit::Content::Amount);
    }

    lblDateJour = plainLabel(pnlValiderMove, QStringLiteral("lblDateJour"), QString(), QRect(10, 4, 160, 16), sans(13));
    lblSomme = plainLabel(pnlValiderMove, QStringLiteral("lblSomme"), QString(), QRect(0, 186, 431, 30), sans(13));
    lblSomme->setAlignment(Qt::AlignCenter);
    // The amount in words is never cut: too long for one line in a size people read, it takes two.
    lblSomme->setWordWrap(true);
    TextFit::fitWhenDrawn(lblSomme, TextFit::Content::Amount);
    lblNbrPagesPrint = plainLabel(pnlValiderMove, QStringLiteral("lblNbrPagesPrint"),
                                  QStringLiteral("Nombre de pages à imprimer"), QRect(20, 162, 200, 16), sans(13));
    lblNbrPagesPrint->hide();

    btnValider = new QPushButton(QStringLiteral("Valider"), pnlValiderMove);
    btnValider->setObjectName(QStringLiteral("btnValider"));
    btnValider->setGeometry(26, 54, 119, 21);
    btnValider->setAutoDefault(true);  // Enter on the focused button clicks it

    btnImprimer = new TBouton(QStringLiteral("btnImprimer"), pnlValiderMove);
    // The print button covers the area of Valider, and it starts hidden.
    btnImprimer->setGeometry(20, 52, 129, 107);
    btnImprimer->setIconSize(QSize(110, 92));
    btnImprimer->hide();

    rbPrintPapier = new QRadioButton(QStringLiteral("Papier"), pnlValiderMove);
    rbPrintPapier->setObjectName(QStringLiteral("rbPrintPapier"));
    rbPrintPapier->setGeometry(176, 130, 80, 18);
    rbPrintPDF = new QRadioButton(QStringLiteral("PDF"), pnlValiderMove);
    rbPrintPDF->setObjectName(QStringLiteral("rbPrintPDF"));
    rbPrintPDF->setGeometry(266, 130, 80, 18);
    // The two radios are the only radio buttons on the totals panel, so Qt's default
    // auto-exclusivity makes them one pair. PDF is the default target.
    rbPrintPDF->setChecked(true);
}

// The deposit panel, hidden until it takes the totals panel's place.
void EntryPage::buildDepositPanel()
{
    pnlAcompte = navyPanel(content, QStringLiteral("pnlAcompte"), QRect(124, 328, 431, 220));
    const QColor yellow(255, 255, 0);
    lblAcompteSomme = plainLabel(pnlAcompte, QStringLiteral("lblAcompteSomme"), QStringLiteral("Somme de l'acompte"),
                            QRect(26, 15, 300, 18), sans(15));
    lblAcompteSomme->setToolTip(QStringLiteral(" Double-clic pour changer de libellé "));
    lblAcompteLibelle = plainLabel(pnlAcompte, QStringLiteral("lblAcompteLibelle"), QStringLiteral("Son libellé"),
                              QRect(26, 91, 300, 18), sans(15));
    for (QLabel *caption : {lblAcompteSomme, lblAcompteLibelle})
        Colours::setRole(caption, QPalette::WindowText, yellow);
    // The amount starts as "0,00", the same text the validation writes back when the amount is
    // left empty.
    edtPanelSaisieSommeAcompte = new QLineEdit(QStringLiteral("0,00"), pnlAcompte);
    edtPanelSaisieSommeAcompte->setObjectName(QStringLiteral("edtPanelSaisieSommeAcompte"));
    edtPanelSaisieSommeAcompte->setGeometry(26, 36, 63, 24);
    TextFit::fitWhenDrawn(edtPanelSaisieSommeAcompte, TextFit::Content::Amount);
    edtPanelSaisieLibelleAcompte = new QLineEdit(pnlAcompte);
    edtPanelSaisieLibelleAcompte->setObjectName(QStringLiteral("edtPanelSaisieLibelleAcompte"));
    edtPanelSaisieLibelleAcompte->setGeometry(26, 111, 373, 24);
    QWidget::setTabOrder(edtPanelSaisieSommeAcompte, edtPanelSaisieLibelleAcompte);
    // The six rows must keep the order of the deposit kind table, because ListBoxAcompteChange
    // uses the row as an index into it.
    ListBoxAcompte = dropDown(pnlAcompte, QStringLiteral("ListBoxAcompte"), QRect(166, 6, 147, 26),
                              {"Acompte", "Avoir", "Acompte et avoir", "Acomptes et avoir", "Acompte et avoirs",
                               "Acomptes et avoirs"},
                              15);
    pnlAcompte->hide();
}

// The conversion menu of the page, one item a kind in the order of the kinds.
void EntryPage::buildConversionMenu()
{
    ppmChoixDocument = new QMenu(this);
    ppmChoixDocument->setObjectName(QStringLiteral("ppmChoixDocument"));
    const struct
    {
        const char16_t *name;
        const char16_t *caption;
    } items[] = {
        {u"itemDevis", u"Transformer en devis"},
        {u"itemFacture", u"Transformer en facture"},
        {u"itemFactureAc", u"Transformer en facture d'acompte"},
        {u"itemFactureAv", u"Tranformer en facture d'avoir"},
    };
    // The position of an action in itemKind follows the order of the kinds, from quote to
    // credit-note invoice, as in the table above.
    for (std::size_t kind = 0; kind < itemKind.size(); ++kind) {
        itemKind[kind] = ppmChoixDocument->addAction(QString::fromUtf16(items[kind].caption));
        itemKind[kind]->setObjectName(QString::fromUtf16(items[kind].name));
    }
}

void EntryPage::showDay(const QDate &day)
{
    // The whole caption is lowercased, then only its first character is upper-cased. The empty
    // check guards that first index.
    QString caption = FrenchDate::format(day, QStringLiteral("dddddd")).toLower();
    if (!caption.isEmpty())
        caption[0] = caption[0].toUpper();
    TextFit::setText(lblDateJour, caption);
}

void EntryPage::enlargeClientCaption()
{
    QFont font = lblRefClient->font();
    font.setPointSize(12);
    TextFit::setFont(lblRefClient, font);
}

void EntryPage::lblRefClientDblClick()
{
    // A double click on the client caption opens the clients page directly, as the caption's
    // tooltip says.
    m_frame.showPage(Page::Clients);
}

void EntryPage::connectClientCaption()
{
    EventHook::install(lblRefClient, [this](QObject *, QEvent *event) {
        // Only the double click is consumed. Every other event on the caption passes on unchanged.
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        Events::run([this] { lblRefClientDblClick(); });
        return true;
    });
}
