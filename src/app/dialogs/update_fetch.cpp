/*
 * Runs the update check's two GET requests one at a time, waiting in place. A Request owns its own
 * network manager, one reply and a local event loop, and wait() spins that loop until the reply
 * finishes, stop() is called or a single-shot deadline fires. probe() stops as soon as any status
 * is known and reports only whether one came. download() lets each redirection through only to a
 * fetchable address, refuses non-2xx statuses and bodies over Update::MaxVersionFileSize, and
 * copies each block into both the file and the returned body.
 */
#include "dialogs/update_fetch.h"

#include "core/update/version_file.h"
#include "core/update/web_address.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace UpdateFetch {
namespace {

// The system's proxy for each request: the environment's variables on Linux.
class SystemProxies : public QNetworkProxyFactory
{
public:
    // systemProxyForQuery is Qt's lookup of the platform's proxy settings for this query.
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override { return systemProxyForQuery(query); }
};

// One GET whose manager, reply and loop live exactly as long as the Request, so each wait runs
// inside the call that made it.
class Request
{
public:
    Request(const QUrl &url, const QByteArray &userAgent, QNetworkRequest::RedirectPolicy redirects)
    {
        // The manager takes ownership of the factory.
        m_manager.setProxyFactory(new SystemProxies);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
        // Always from the network, and nothing stored, so an old version file is never reused.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects);
        request.setMaximumRedirectsAllowed(5);
        m_reply = m_manager.get(request);
        // Qt keeps no more than this of the answer waiting to be read.
        m_reply->setReadBufferSize(64 * 1024);
        QObject::connect(m_reply, &QNetworkReply::finished, &m_loop, &QEventLoop::quit);
    }

    ~Request()
    {
        // The caller's handlers see nothing of the end: what they hold is gone by now.
        QObject::disconnect(m_reply, nullptr, nullptr, nullptr);
        // An unfinished reply is aborted first, so no transfer continues after deletion.
        if (!m_reply->isFinished())
            m_reply->abort();
        delete m_reply;
    }

    QNetworkReply *reply() const { return m_reply; }

    // Ends the wait before the answer's end.
    void stop() { m_loop.quit(); }

    // Waits for the end of the answer, for stop() or for the deadline; false at the deadline.
    bool wait(int deadlineMs)
    {
        bool late = false;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &m_loop, [this, &late] {
            late = true;
            m_loop.quit();
        });
        deadline.start(deadlineMs);
        // A reply already finished has already sent finished, so exec would wait for nothing; the
        // loop runs only when there is something to wait for.
        if (!m_reply->isFinished())
            m_loop.exec(QEventLoop::ExcludeUserInputEvents);
        // Reached by the deadline or by stop(): the transfer is aborted so nothing more arrives.
        if (!m_reply->isFinished())
            m_reply->abort();
        // late is set only by the deadline; a stop() still counts as in time.
        return !late;
    }

    int status() const
    {
        return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();  // 0: none
    }

private:
    QNetworkAccessManager m_manager;
    QNetworkReply *m_reply;
    QEventLoop m_loop;
};

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

bool isRedirection(int status)
{
    return status >= 300 && status <= 399;
}

} // namespace

bool probe(const QUrl &url, const QByteArray &userAgent, int deadlineMs)
{
    // Under ManualRedirectPolicy a 3xx status is itself the answer, so a redirection counts as
    // connected.
    Request request(url, userAgent, QNetworkRequest::ManualRedirectPolicy);
    // The headers are enough: the content is never read.
    QObject::connect(request.reply(), &QNetworkReply::metaDataChanged, request.reply(), [&request] {
        // metaDataChanged can come before a status is known; only a nonzero status ends the wait.
        if (request.status() != 0)
            request.stop();
    });
    request.wait(deadlineMs);
    // A status received before a deadline abort still counts.
    return request.status() != 0;
}

std::optional<QByteArray> download(const QUrl &url, const QByteArray &userAgent, QIODevice &file, int deadlineMs)
{
    // Under UserVerifiedRedirectPolicy Qt waits for redirectAllowed() after each redirected
    // signal, so every hop passes the check below.
    Request request(url, userAgent, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = request.reply();
    QByteArray body;
    bool refused = false;
    // refuse marks the answer unusable and ends the wait; every later step checks refused first.
    const auto refuse = [&] {
        refused = true;
        request.stop();
    };

    QObject::connect(reply, &QNetworkReply::redirected, reply, [&](const QUrl &to) {
        // An empty result means the target may not be fetched; redirectAllowed is then never
        // emitted.
        if (WebAddress::fetchable(to.toString()).isEmpty())
            refuse();
        else
            emit reply->redirectAllowed();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const int status = request.status();
        // No status yet, or an intermediate 3xx: nothing to judge, since the redirected handler
        // deals with hops.
        if (status == 0 || isRedirection(status))
            return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length above the cap is refused before any byte is read; an undeclared length
        // is left to the count kept in readBlocks.
        if (!isSuccess(status) || (length.isValid() && length.toLongLong() > Update::MaxVersionFileSize))
            refuse();
    });
    const auto readBlocks = [&] {
        char block[1024];
        while (!refused) {
            const qint64 read = reply->read(block, sizeof block);
            if (read <= 0)
                break;
            // Example, with a cap of 1500: 1000 bytes kept plus a 1024-byte block gives 2024, so
            // the block is refused and only the earlier 1000 stay in the file.
            if (body.size() + read > Update::MaxVersionFileSize || file.write(block, read) != read) {
                refuse();
                break;
            }
            body.append(block, read);
        }
    };
    QObject::connect(reply, &QIODevice::readyRead, reply, readBlocks);

    // Failure is judged before the last read, so a late, erroring or non-2xx answer gives nothing
    // even when blocks came.
    const bool inTime = request.wait(deadlineMs);
    if (refused || !inTime || reply->error() != QNetworkReply::NoError || !isSuccess(request.status()))
        return std::nullopt;
    readBlocks();  // whatever came with the end of the answer
    if (refused)
        return std::nullopt;
    return body;
}

} // namespace UpdateFetch
