#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <optional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the tests, run by the test's own event loop. It
// answers each request by its path as the test set it (404 for any other path), and keeps the
// requests it was sent. With a certificate, it speaks TLS. It also serves as a proxy: a request
// whose target is a full address is answered by that address's path.
class TestHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    struct Answer
    {
        enum Kind
        {
            Whole,     // status, headers and body, then the connection closes
            Silent,    // the request is read and never answered
            Endless,   // a 200 status, then body bytes for as long as the client reads them
        };
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        Kind kind = Whole;
    };

    struct Request
    {
        QByteArray method;
        QByteArray target;  // as sent: a path, or a full address when the server is a proxy
        QByteArray path;
        QByteArray userAgent;
    };

    explicit TestHttpServer(QObject *parent = nullptr);
    // Speaks TLS with this certificate and key.
    void useTls(const QSslCertificate &certificate, const QSslKey &key);

    // Listens on 127.0.0.1, on a port of the system's choice; stops the test program when it
    // cannot.
    void start();
    // "http://127.0.0.1:port", or "https://..." with TLS.
    QString address() const;

    void answer(const QByteArray &path, const Answer &answer);
    void answer(const QByteArray &path, int status, const QByteArray &body);

    QList<Request> requests;
    int connections = 0;

    // A self-signed certificate for 127.0.0.1 made with openssl in `folder`; nothing when openssl
    // is not installed or fails.
    static std::optional<std::pair<QSslCertificate, QSslKey>> selfSignedCertificate(const QString &folder);

    // A port on 127.0.0.1 where nothing listens (it was just given up).
    static quint16 closedPort();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void serve(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const Request &request);

    QHash<QByteArray, Answer> m_answers;
    std::optional<QSslCertificate> m_certificate;
    QSslKey m_key;
};
