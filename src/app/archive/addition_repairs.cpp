// A client's addition to the book that did not complete, or whose mark proves nothing: resolved
// at the start and before the book is changed again, and told.

#include "archive/clients_page.h"

#include "archive/mark_set_aside.h"
#include "core/program_error.h"
#include "core/records/bar_record.h"
#include "core/records/client_record.h"
#include "core/text/cp1252.h"
#include "seam/interaction.h"

namespace {

const QString Caption = QStringLiteral("Tambourelle - Ajout de client interrompu");

// The client's name: the first field of the line that the mark tells of (with its end).
QString clientName(const QByteArray &line)
{
    return BarRecord::split(Cp1252::decode(QByteArrayView(line).chopped(2))).value(0);
}

void tell(const MarkedAppend::Resolution &resolution)
{
    switch (resolution.outcome) {
    case MarkedAppend::Outcome::TakenBack:
        Ui::warn(Caption, QStringLiteral("L'ajout du client \"%1\" au carnet d'adresses a été interrompu.\r\n\r\nLe carnet "
                                         "d'adresses clients a été remis dans son état précédent : veuillez ajouter ce client "
                                         "à nouveau.")
                              .arg(clientName(resolution.line)));
        break;
    case MarkedAppend::Outcome::SetAside:
        tellMarkSetAside({.caption = Caption,
                          .fileName = ClientRecord::AdditionMark,
                          .marks = QStringLiteral("un ajout de client inachevé"),
                          .marked = resolution.damaged
                              ? QString()
                              : QStringLiteral("l'ajout inachevé du client \"%1\"").arg(clientName(resolution.line)),
                          .files = QStringLiteral("au contenu du carnet d'adresses clients"),
                          .refused = QStringLiteral("les ajouts et les suppressions de clients"),
                          .setAsideAs = resolution.setAsideAs,
                          .moved = resolution.moved,
                          .error = resolution.error});
        break;
    default:
        break;
    }
}

} // namespace

MarkedAppend::Resolution ClientsPage::resolveInterruptedAddition()
{
    return MarkedAppend::resolve(m_folder.dataPath(ClientRecord::AdditionMark), m_folder.dataPath(ClientRecord::BookFile), tell);
}

MarkedAppend::Resolution ClientsPage::settlePendingAddition()
{
    const MarkedAppend::Resolution resolution = resolveInterruptedAddition();
    if (resolution.pending())
        throw ProgramError(resolution.error);
    return resolution;
}
