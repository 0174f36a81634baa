#include "engine/net/Http.h"
#include "engine/net/Tls.h"
#include "engine/net/Traffic.h"
#include "engine/net/Url.h"
#include "engine/net/WebSocket.h"
#include "support/GameTest.h"
#include "support/ScriptedPlayer.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QWebSocketServer>

namespace kavo {
namespace {

using testing::ElementsAre;

/// A key and a self-signed certificate for one host name, made for this test alone.
QSslConfiguration ServerIdentity(const QString& host) {
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -keyout - "
                         "-subj /CN=" +
                         host + " -addext subjectAltName=DNS:" + host);
    EXPECT_TRUE(openssl.waitForFinished()) << "openssl is needed";
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Ec));
    return identity;
}

class WebSocketTest : public GameTest {
protected:
    /// Answers the server's address.
    QString Serve(const std::optional<QSslConfiguration>& identity = {}) {
        server.emplace("test", identity ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode);
        if (identity) {
            server->setSslConfiguration(*identity);
        }
        EXPECT_TRUE(server->listen(QHostAddress::LocalHost));
        return Format(identity ? "wss://localhost:{0}" : "ws://127.0.0.1:{0}", server->serverPort());
    }

    void Connect(const QString& url) {
        events.clear();
        socket.emplace(QUrl(url));
        socket->onOpen = [this] { events.append("open"); };
        socket->onMessage = [this](const QByteArray& message) { events.append(message); };
        socket->onError = [this](const QString&) { events.append("error"); };
        socket->onClose = [this](int) { events.append("close"); };
        socket->Connect();
        ASSERT_TRUE(PumpUntil([this] { return socket->GetState() != WebSocket::State::Connecting; }));
    }

    QWebSocket& Peer() {
        EXPECT_TRUE(PumpUntil([this] { return server->hasPendingConnections(); }));
        return *peers.emplace_back(server->nextPendingConnection());
    }

    void DispatchOnceClosed() {
        ASSERT_TRUE(PumpUntil([this] { return socket->GetState() == WebSocket::State::Closed; }));
        socket->DispatchMessageQueue();
    }

    std::optional<QWebSocketServer> server;
    // The server hands its connections over to whoever takes them.
    std::vector<std::unique_ptr<QWebSocket>> peers;
    std::optional<WebSocket> socket;
    QStringList events;
};

TEST_F(WebSocketTest, EventsWaitForTheDispatchAndKeepTheirOrder) {
    Connect(Serve());
    QWebSocket& peer = Peer();
    QObject::connect(&peer, &QWebSocket::textMessageReceived, [&](const QString& text) {
        peer.sendTextMessage(text);
        peer.sendBinaryMessage("bïnary");
        peer.close();
    });
    EXPECT_TRUE(socket->SendText("tëxt"));
    ASSERT_TRUE(PumpUntil([this] { return socket->GetState() == WebSocket::State::Closed; }));
    EXPECT_TRUE(events.isEmpty());

    socket->DispatchMessageQueue();
    events.removeAll("error");
    EXPECT_THAT(events, ElementsAre("open", "tëxt", "bïnary", "close"));
    EXPECT_FALSE(socket->SendText("late"));
}

TEST_F(WebSocketTest, AHandlerThatDetachesHearsNothingMore) {
    Connect(Serve());
    Peer().sendTextMessage("queued");
    ASSERT_TRUE(PumpUntil([] { return PerGame<Traffic>().framesReceived == 1; }));
    socket->onOpen = [this] { socket->Detach(); };
    socket->DispatchMessageQueue();
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(WebSocketTest, AnOversizedMessageEndsTheConnection) {
    Connect(Serve());
    Peer().sendBinaryMessage(QByteArray(Traffic::MaxMessageBytes + 1, 'x'));
    DispatchOnceClosed();
    EXPECT_EQ(PerGame<Traffic>().framesReceived, 0);
    EXPECT_EQ(events.last(), "close");
}

TEST_F(WebSocketTest, AConnectThatFailsOrIsNotAllowedEndsWithAnErrorAndOneClose) {
    const QString nobodyListens = Serve();
    server.reset();
    for (const QString& url : {nobodyListens, QString("ws://game.invalid"), QString("nonsense")}) {
        Connect(url);
        DispatchOnceClosed();
        EXPECT_THAT(events, ElementsAre("error", "close")) << url.toStdString();
    }
}

TEST_F(WebSocketTest, ATlsPeerMustBeTrustedAndBearTheRightName) {
    const QSslConfiguration right = ServerIdentity("localhost");
    const QSslConfiguration other = ServerIdentity("other.example");
    Connect(Serve(right));
    EXPECT_EQ(socket->GetState(), WebSocket::State::Closed);

    Tls::Trust({right.localCertificate(), other.localCertificate()});
    Connect(Serve(other));
    EXPECT_EQ(socket->GetState(), WebSocket::State::Closed);
    Connect(Serve(right));
    EXPECT_EQ(socket->GetState(), WebSocket::State::Open);
}

class HttpTest : public GameTest {
protected:
    /// Gives every request the status line and headers in `head`, and the body "hello".
    void Serve(QTcpServer& server) {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [this, &server] {
            QTcpSocket* client = server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                client->readAll();
                client->write("HTTP/1.1 " + head + "\r\nContent-Length: 5\r\n\r\nhello");
            });
        });
    }

    static HttpResponse Get(const QString& url) {
        const Task<HttpResponse> task = Http::Get(url);
        EXPECT_TRUE(PumpUntil([&] { return task.IsReady(); }));
        return task.Result();
    }

    QByteArray head = "200 OK";
};

TEST_F(HttpTest, OnlyAGoodStatusFromAnAllowedAddressIsASuccess) {
    QTcpServer server;
    Serve(server);
    const QString url = Format("http://127.0.0.1:{0}/path", server.serverPort());
    const HttpResponse response = Get(url);
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, "hello");

    head = "404 Not Found";
    EXPECT_EQ(Get(url).error, "The server answered with status 404");
    head = "302 Found\r\nLocation: http://api.invalid/";
    EXPECT_EQ(Get(url).error, "The server answered with status 302");
    EXPECT_EQ(Get("http://api.invalid/").error, "The server's address is not secure");
    EXPECT_EQ(Get("file:///etc/hostname").error, "The server's address is not secure");
}

TEST_F(HttpTest, ATlsPeerMustBeTrusted) {
    QSslServer server;
    server.setSslConfiguration(ServerIdentity("localhost"));
    Serve(server);
    const QString url = Format("https://localhost:{0}/", server.serverPort());
    EXPECT_FALSE(Get(url).IsSuccess());
    Restart();
    Tls::Trust({server.sslConfiguration().localCertificate()});
    EXPECT_EQ(Get(url).body, "hello");
}

TEST(Url, AValueCannotChangeTheAddressItIsPutInto) {
    EXPECT_EQ(FormatUrl("{0}/fee?address={1}&n={2}", "https://api.example/v1", "a&b=c#/é", 5),
              "https://api.example/v1/fee?address=a%26b%3Dc%23%2F%C3%A9&n=5");
}

} // namespace
} // namespace kavo
