#pragma once

#include <QListView>
#include <QStringList>

class QStringListModel;

// A list of text lines: a model behind a view, so that long files load and scroll at once.
class TListBox : public QListView
{
    Q_OBJECT
public:
    explicit TListBox(const QString &name, QWidget *parent);

    QStringList items() const;
    void setItems(const QStringList &items);
    int count() const;

private:
    QStringListModel *m_model;
};
