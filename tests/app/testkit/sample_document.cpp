/*
 * Builds a print snapshot with all 48 entry lines set, the first `count` of them filled, and
 * derives its totals and formatted measures through Amounts.
 */
#include "sample_document.h"

#include "core/format/amounts.h"

Print::DocumentSnapshot sampleDocument(Kind kind, int count, const Decimal &price)
{
    Print::DocumentSnapshot d;
    d.kind = kind;
    d.title = DocumentKinds::of(kind).title(QStringLiteral("2024-03-"), 7);
    d.jobTitle = d.title;
    d.head.date = QStringLiteral("5 mars 2024");
    d.head.company[0] = QStringLiteral("Société Exemple");
    d.head.client[0] = QStringLiteral("Client Dupont");
    Decimal total;
    for (int n = 1; n <= 48; ++n) {
        Print::EntryLine &line = d.lines[std::size_t(n - 1)];
        // Lines past `count` keep their quantity and unit but get no description and a zero price,
        // so they add nothing to the total.
        const bool filled = n <= count;
        line.descriptionA = filled ? QStringLiteral("Ligne %1").arg(n) : QString();
        line.quantity = QStringLiteral("1");
        line.unit = QStringLiteral("Unit");
        line.unitPrice = filled ? price : 0;
        line.amount = line.unitPrice;
        line.unitPriceText = Amounts::price(line.unitPrice);
        line.unitPriceMeasure = Amounts::amount(line.unitPrice);
        line.amountMeasure = Amounts::amount(line.amount);
        total = total + line.amount;
    }
    d.totalHT = total;
    // Example: a count of 3 at a price of 10 gives a total of 30; an invoice then deducts a
    // deposit of 5, leaving a net of 25, while other kinds keep 30.
    d.deposit = kind == Kind::Facture ? 5 : 0;
    d.net = d.totalHT - d.deposit;
    d.totalHTMeasure = Amounts::total(d.totalHT);
    d.netMeasure = Amounts::total(d.net);
    d.depositKind = QStringLiteral("Acompte");
    d.amountInWords = QStringLiteral("En votre aimable règlement : Cent euros");
    d.amountInWordsMeasure = d.amountInWords;
    d.centredLines = {QStringLiteral("Merci de votre confiance"), QString(), QString()};
    d.footerLines = {QStringLiteral("Pied de page"), QString(), QString(), QString(), QString()};
    return d;
}
