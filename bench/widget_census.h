#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <vector>

// The widgets of a running process counted by kind: each widget under the nearest of the standard
// Qt classes below in its class chain, with how many of them are shown. The bare window of the
// start-up benchmark is built from the program's census, so that it holds as many widgets of
// each kind, as many of them shown.
namespace WidgetCensus {

struct Kind
{
    const char *name;
    // Creates widgets of its own (scroll bars, view ports, tab bars, buttons): made first, so that
    // the widgets it brings count towards the others.
    bool composite;
    QWidget *(*create)(QWidget *parent);  // none for the main window, which the bare probe makes itself
};

template<typename W>
QWidget *make(QWidget *parent)
{
    return new W(parent);
}

inline const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> all = {
        {"QMainWindow", false, nullptr},
        {"QMenuBar", true, make<QMenuBar>},
        {"QToolBar", true, make<QToolBar>},
        {"QTabWidget", true, make<QTabWidget>},
        {"QTabBar", true, make<QTabBar>},
        {"QScrollArea", true, make<QScrollArea>},
        {"QListView", true, make<QListView>},
        {"QTextBrowser", true, make<QTextBrowser>},
        {"QTextEdit", true, make<QTextEdit>},
        {"QPlainTextEdit", true, make<QPlainTextEdit>},
        {"QComboBox", true, make<QComboBox>},
        {"QSpinBox", true, make<QSpinBox>},
        {"QDialog", false, make<QDialog>},
        {"QMenu", false, make<QMenu>},
        {"QStackedWidget", false, make<QStackedWidget>},
        {"QGroupBox", false, make<QGroupBox>},
        {"QScrollBar", false, make<QScrollBar>},
        {"QLabel", false, [](QWidget *parent) -> QWidget * { return new QLabel(QStringLiteral("Libellé"), parent); }},
        {"QLineEdit", false, make<QLineEdit>},
        {"QRadioButton", false, make<QRadioButton>},
        {"QCheckBox", false, make<QCheckBox>},
        {"QToolButton", false, make<QToolButton>},
        {"QPushButton", false, make<QPushButton>},
        // The program's own buttons derive from QAbstractButton: the lightest concrete one stands for them.
        {"QAbstractButton", false, [](QWidget *parent) -> QWidget * { return new QPushButton(QStringLiteral("Bouton"), parent); }},
        {"QFrame", false, make<QFrame>},
        {"QWidget", false, make<QWidget>},
    };
    return all;
}

struct Count
{
    int total = 0;
    int shown = 0;
};

using Census = QMap<QString, Count>;

inline QString kindOf(const QWidget *widget)
{
    for (const QMetaObject *meta = widget->metaObject(); meta; meta = meta->superClass())
        for (const Kind &kind : kinds())
            if (qstrcmp(meta->className(), kind.name) == 0)
                return QString::fromLatin1(kind.name);
    return QStringLiteral("QWidget");
}

// Every widget of the application, the hidden windows (dialogs, menus) included.
inline Census take()
{
    Census census;
    for (const QWidget *widget : QApplication::allWidgets()) {
        Count &count = census[kindOf(widget)];
        ++count.total;
        count.shown += widget->isVisible();
    }
    return census;
}

inline Count sum(const Census &census)
{
    Count all;
    for (const Count &count : census) {
        all.total += count.total;
        all.shown += count.shown;
    }
    return all;
}

// "QLabel:140:16,QLineEdit:460:7,..."
inline QString toText(const Census &census)
{
    QStringList kinds;
    for (auto it = census.begin(); it != census.end(); ++it)
        kinds << QStringLiteral("%1:%2:%3").arg(it.key()).arg(it->total).arg(it->shown);
    return kinds.join(u',');
}

inline Census fromText(const QString &text)
{
    Census census;
    for (const QString &kind : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = kind.split(u':');
        census[parts.value(0)] = {parts.value(1).toInt(), parts.value(2).toInt()};
    }
    return census;
}

} // namespace WidgetCensus
