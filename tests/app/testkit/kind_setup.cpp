#include "testkit/kind_setup.h"

#include "controls/up_down.h"

#include <QLabel>
#include <QRadioButton>

const QStringList KindRadios = {"rbDevis", "rbFacture", "rbFactureAc", "rbFactureAv"};

bool startWith(TestApp &app, const QByteArray &code)
{
    QByteArray ini = app.readData(QStringLiteral("Data.ini"));
    replaceIn(ini, "ChoixDocument=Factu", "ChoixDocument=" + code);
    app.writeData(QStringLiteral("Data.ini"), ini);
    if (!app.start())
        return false;
    app.control<QLabel>("lblDateAnMois")->setText(QStringLiteral("2024-03-"));
    app.control<TUpDown>("UpDownDevis")->setValue(4);
    app.control<TUpDown>("UpDownFacture")->setValue(7);
    return true;
}

QStringList checkedRadios(TestApp &app)
{
    QStringList checked;
    for (const QString &name : KindRadios)
        if (app.control<QRadioButton>(name)->isChecked())
            checked << name;
    return checked;
}
