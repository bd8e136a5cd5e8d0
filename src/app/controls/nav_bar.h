#pragma once

#include "controls/pages.h"

#include <QFrame>

class TRbButton;

// The navigation bar drawn on a page: a column of page buttons, the button of the bar's own
// page in orange.
class NavBar : public QFrame
{
    Q_OBJECT
public:
    // The bar of that page (none on the SERVICE page).
    NavBar(Page::Index page, QWidget *parent);

    TRbButton *button(const QString &name) const;

signals:
    void pageChosen(Page::Index page);
    void copyOfOriginChosen();
    // A click on the bar itself, between its buttons.
    void bareClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
