#pragma once

class QTabWidget;

// The tab headers of a page control whose pages the program's own buttons reach: the bar of
// headers is hidden, and the program may show it again with some headers alone on it while a
// page whose header stays hidden is in front.
namespace TabHeaders {

// Hides the bar of headers; when it shows again, it draws the shown headers only.
void hideBar(QTabWidget *pages);

} // namespace TabHeaders
