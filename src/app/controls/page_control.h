#pragma once

#include <QTabWidget>

// The page control of a window whose pages the program turns itself: a page comes to the front
// through the program's own buttons, menus and handlers, never by a key (Qt's page control
// turns its pages at Ctrl+Tab and Ctrl+Shift+Tab) nor by the wheel over its headers. The bar of
// headers is hidden; the program may show it again with some headers alone on it while a page
// whose header stays hidden is in front, and a click on a shown header brings its page.
class TPageControl : public QTabWidget
{
    Q_OBJECT
public:
    explicit TPageControl(QWidget *parent);

    // Hides the bar of headers; when it shows again, it draws the shown headers only.
    void hideHeaders();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
