#pragma once

#include <QByteArray>
#include <QUrl>
#include <optional>

class QIODevice;

// The two requests of the update check, over Qt Network. Each runs in a local event loop that
// keeps the windows painted but leaves the user's clicks and keys for afterwards, and each is
// abandoned at its deadline. Proxies are the system's (the environment's http_proxy,
// https_proxy, no_proxy); a TLS error is never ignored; the cache is never used.
namespace UpdateFetch {

// True when the page answered with an HTTP status, whatever it is; nothing of its content is
// read. Redirections are not followed (a redirection is an answer).
bool probe(const QUrl &url, const QByteArray &userAgent, int deadlineMs);

// The body of a 2xx answer, also written to `file` in blocks of at most 1024 bytes as they
// arrive. Nothing when the request failed, the status is not 2xx, the body is longer than the
// version file's cap (what came before the cap stays written), the deadline passed or `file`
// could not be written. Redirections are followed, at most 5, and only to an address the
// program may fetch.
std::optional<QByteArray> download(const QUrl &url, const QByteArray &userAgent, QIODevice &file, int deadlineMs);

} // namespace UpdateFetch
