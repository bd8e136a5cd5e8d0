/*
 * Checks addresses before the update check fetches them, and joins the site's address with a path.
 */
#include "core/update/web_address.h"

namespace WebAddress {

bool isLoopbackHost(const QString &host)
{
    return host == u"127.0.0.1" || host == u"::1" || host.compare(u"localhost", Qt::CaseInsensitive) == 0;
}

QUrl fetchable(const QString &address)
{
    const QString text = address.trimmed();
    const bool www = text.startsWith(u"www.", Qt::CaseInsensitive);
    // StrictMode refuses malformed text, so a bad address gives an invalid URL and the empty
    // result.
    const QUrl url(www ? QStringLiteral("https://") + text : text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https" || (scheme == u"http" && isLoopbackHost(url.host())))
        return url;
    return {};
}

QString onSite(const QString &site, const QString &path)
{
    QString base = site;
    // Every trailing slash goes, so a site ending in "//" followed by "/v.txt" leaves a single
    // slash between them.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + path;
}

} // namespace WebAddress
