#pragma once

#include <QString>
#include <QUrl>

// The addresses the update check fetches from.
namespace WebAddress {

// 127.0.0.1, ::1 or localhost.
bool isLoopbackHost(const QString &host);

// The address as the program may fetch it: https with a host, or plain http to a loopback
// host; an address beginning with "www." is taken over https. An empty URL for anything else
// (another scheme, no host, a plain http host elsewhere).
QUrl fetchable(const QString &address);

// A path of the maker's site: the site's address without its final '/' characters, then the
// path ("/version/v_tambourelle.txt").
QString onSite(const QString &site, const QString &path);

} // namespace WebAddress
