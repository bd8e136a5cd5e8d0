/*
 * A QTcpServer that serves one request per connection from a table of canned answers keyed by
 * path. incomingConnection wraps each accepted descriptor in a plain or TLS socket. serve buffers
 * the bytes until the blank line that ends the headers, records method, target, path and
 * User-Agent in requests, and respond writes the matching answer. Sockets are parented to the
 * server and delete themselves on disconnect, taking their receive buffer with them.
 */
#include "http_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QStandardPaths>
#include <QUrl>

namespace {

QByteArray reason(int status)
{
    // Only the statuses the tests use get their own phrase; any other status is sent with the
    // phrase "Status".
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

TestHttpServer::TestHttpServer(QObject *parent) : QTcpServer(parent) {}

void TestHttpServer::useTls(const QSslCertificate &certificate, const QSslKey &key)
{
    m_certificate = certificate;
    m_key = key;
}

void TestHttpServer::start()
{
    if (!listen(QHostAddress::LocalHost, 0))
        qFatal("the test server cannot listen: %s", qPrintable(errorString()));
}

QString TestHttpServer::address() const
{
    // The scheme follows whether useTls was called; the port reads 0 until start has listened.
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_certificate ? u"https" : u"http").arg(serverPort());
}

void TestHttpServer::answer(const QByteArray &path, const Answer &answer)
{
    m_answers.insert(path, answer);
}

void TestHttpServer::answer(const QByteArray &path, int status, const QByteArray &body)
{
    Answer a;
    a.status = status;
    a.body = body;
    answer(path, a);
}

void TestHttpServer::incomingConnection(qintptr descriptor)
{
    // Counted on accept, before any request is read, so a connection that sends nothing still
    // counts.
    ++connections;
    if (!m_certificate) {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        serve(socket);
        return;
    }
    auto *socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificate(*m_certificate);
    socket->setPrivateKey(m_key);
    serve(socket);
    // serve connects readyRead before the handshake starts, so no decrypted byte arrives unheard.
    socket->startServerEncryption();
}

void TestHttpServer::serve(QTcpSocket *socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The buffer lives on the heap because the readyRead lambda keeps it across calls; the
    // destroyed handler frees it along with the socket.
    auto *received = new QByteArray;
    connect(socket, &QObject::destroyed, [received] { delete received; });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
        // Once a full header block has arrived, any later bytes, such as a request body or a
        // second request, are ignored.
        if (received->contains("\r\n\r\n"))
            return;  // one request per connection
        received->append(socket->readAll());
        const qsizetype end = received->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = received->left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        Request request;
        request.method = first.value(0);
        request.target = first.value(1);
        request.path = request.target.startsWith('/') ? request.target
                                                       : QUrl(QString::fromLatin1(request.target)).path().toLatin1();
        for (const QByteArray &line : lines) {
            const qsizetype colon = line.indexOf(':');
            // Header names are matched regardless of case; User-Agent is the only header kept.
            if (colon > 0 && line.left(colon).trimmed().toLower() == "user-agent")
                request.userAgent = line.mid(colon + 1).trimmed();
        }
        requests.append(request);
        respond(socket, request);
    });
}

void TestHttpServer::respond(QTcpSocket *socket, const Request &request)
{
    Answer answer;
    answer.status = 404;
    answer.body = "<html><body>Not Found</body></html>";
    // A path's answer replaces the default 404 whole, so a Silent or Endless entry keeps its own
    // status and kind.
    answer = m_answers.value(request.path, answer);
    if (answer.kind == Answer::Silent)
        return;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n";
    // Endless sends no Content-Length, so the client reads body bytes until the connection ends.
    if (answer.kind == Answer::Whole)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto &[name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (answer.kind == Answer::Whole) {
        socket->write(answer.body);
        socket->disconnectFromHost();
        return;
    }
    // Endless: keep a little ahead of the client, for as long as it reads.
    const QByteArray chunk(64 * 1024, 'x');
    const auto feed = [socket, chunk] {
        // Queues 64 KiB chunks until 256 KiB wait; each bytesWritten tops it up again, so memory
        // stays bounded while the client reads, and writing stops once the socket leaves the
        // connected state.
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * chunk.size())
            socket->write(chunk);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, feed);
    feed();
}

std::optional<std::pair<QSslCertificate, QSslKey>> TestHttpServer::selfSignedCertificate(const QString &folder)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        return std::nullopt;
    const QString key = QDir(folder).filePath(QStringLiteral("key.pem"));
    const QString certificate = QDir(folder).filePath(QStringLiteral("certificate.pem"));
    QProcess process;
    // A one-day RSA certificate with an unencrypted key, whose IP subject alternative name lets
    // TLS clients match 127.0.0.1.
    process.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                            QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                            QStringLiteral("-out"), certificate, QStringLiteral("-days"), QStringLiteral("1"),
                            QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                            QStringLiteral("subjectAltName=IP:127.0.0.1")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    QFile keyFile(key);
    QFile certificateFile(certificate);
    if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(certificateFile.readAll(), QSsl::Pem);
    const QSslKey privateKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
    if (certificates.isEmpty() || privateKey.isNull())
        return std::nullopt;
    return std::make_pair(certificates.first(), privateKey);
}

quint16 TestHttpServer::closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        qFatal("no free port");
    const quint16 port = server.serverPort();
    server.close();
    return port;
}
