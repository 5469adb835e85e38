/*
 * Follows one CDDB exchange from the server text and command to the reply lines, first through the
 * functions that build and parse text, then through sendCddbCommand() against loopback peers. An
 * exchange ends in one of three ways: it returns false with the reply in the memo, returns true
 * when no connection came about, or throws. While it runs, the memo collects progress lines, which
 * a reply replaces and a failure leaves in place. Status texts go separately to a callback.
 */
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTcpServer>
#include <QTimer>

#include "CddbPeers.h"
#include "cddb/CddbExchange.h"

namespace {

TEST(CddbUrl, BaseUrlFromTheServerText) {
  const struct {
    const char* server;
    const char* url;
  } cases[] = {
      {"gnudb.gnudb.org (Random freedb server)", "http://gnudb.gnudb.org/"},
      {"freedb.freedb.de (Dortmund, Germany) ", "http://freedb.freedb.de/"},
      {"HTTP://Example.ORG/cddb (typed)", "http://example.org/cddb/"},
      {"hTtP://Example.org/", "http://example.org/"},
      {"Example.org", "http://example.org/"},
      {"example.org/", "http://example.org/"},
      {"127.0.0.1:8880 (Loopback)", "http://127.0.0.1:8880/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cddbBaseUrl(QString::fromUtf8(c.server)), QLatin1String(c.url)) << c.server;
}

TEST(CddbForm, FieldsEncodedByteByByteWithATrailingAmpersand) {
  // A blank becomes a plus sign, and the dot of the version becomes %2E. In the second check 22
  // characters are just the command field: 4 for "cmd=", 3 for the letters a, b and c, and 15 for
  // five escaped bytes, two of which make up the Cyrillic letter.
  EXPECT_EQ(cddbFormBody(QStringLiteral("cddb query 7a0b8c03 3 150"), QString()),
            "cmd=cddb+query+7a0b8c03+3+150&hello=VARNEL+NOHOST+VELKOR+1%2E0&proto=6&");
  // Every byte but letters, digits and the blank is escaped, also the bytes of UTF-8.
  EXPECT_EQ(cddbFormBody(QStringLiteral("a-b_c.Я"), QString()).left(22), "cmd=a%2Db%5Fc%2E%D0%AF");
}

// The address is split at the @ and its parts are trimmed, since a blank separates the fields of
// the greeting. An empty part is passed over and not kept as an empty field: in "@host.ru" the
// host moves up to the user's place, and NOHOST fills the one after it.
TEST(CddbForm, TheEmailTakesThePlaceOfUserAndHost) {
  const struct {
    const char* email;
    const char* hello;
  } cases[] = {
      {"", "VARNEL NOHOST VELKOR 1.0"},
      {"ivan.p@mail.example.ru", "ivan.p mail.example.ru VELKOR 1.0"},
      {" ivan @ host.ru ", "ivan host.ru VELKOR 1.0"},
      {"ivan", "ivan NOHOST VELKOR 1.0"},
      {"@host.ru", "host.ru NOHOST VELKOR 1.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cddbHello(QString::fromUtf8(c.email)), QLatin1String(c.hello)) << c.email;
}

TEST(CddbForm, PortTextThatIsNoNumberMeans80) {
  EXPECT_EQ(proxyPortNumber(QStringLiteral("3128")), 3128);
  EXPECT_EQ(proxyPortNumber(QString()), 80);
  // The whole text has to be a number; the leading 31 is not taken on its own.
  EXPECT_EQ(proxyPortNumber(QStringLiteral("31x")), 80);
  EXPECT_EQ(proxyPortNumber(QStringLiteral("0x50")), 80);
}

TEST(CddbReply, LinesAndDecoding) {
  // CR LF, a lone LF and a lone CR each end one line. A break at the very end adds no empty line,
  // but an empty line between two others is kept.
  EXPECT_EQ(splitReplyLines(QStringLiteral("210 ok\r\nline\r\n.\r\n")),
            QStringList({"210 ok", "line", "."}));
  EXPECT_EQ(splitReplyLines(QStringLiteral("a\nb\rc")), QStringList({"a", "b", "c"}));
  EXPECT_EQ(splitReplyLines(QStringLiteral("a\r\n\r\nb")), QStringList({"a", "", "b"}));
  EXPECT_TRUE(splitReplyLines(QString()).isEmpty());
  // What a server sends is cleaned as it arrives: a title stays one line, without controls.
  const char16_t hostile[] = u"TTITLE0=a\u2028b\u0000\u001b[2J\u202Ec\r\n";
  // The length is passed because the text holds a NUL, which would otherwise end it early; the 1
  // taken off is the literal's own terminator. The line separator becomes a blank, while NUL,
  // escape and the direction override vanish, leaving the harmless "[2J" behind.
  EXPECT_EQ(splitReplyLines(QString::fromUtf16(hostile, std::size(hostile) - 1)),
            QStringList({"TTITLE0=a b[2Jc"}));
  // The first bytes are valid UTF-8 and are read as such. The second ones are not, so they are
  // read as Windows-1251, one byte to a letter.
  EXPECT_EQ(decodeCddbReply(QByteArray("\xD0\x9A\xD0\xB8")), QStringLiteral("Ки"));
  EXPECT_EQ(decodeCddbReply(QByteArray("\xCA\xE8\xED\xEE")), QStringLiteral("Кино"));
}

class CddbExchangeTest : public WithCddbPeers {
 protected:
  // Runs one exchange; the status texts land in status.
  bool send(const CddbConnection& c, const QString& command) {
    // True means that no connection came about, false that a reply was read into the memo. The
    // status texts of several calls add up.
    return sendCddbCommand(c, command, memo, [this](const QString& s) { status << s; });
  }
  // The text of a failed exchange's error, or "no error".
  std::string errorOf(const CddbConnection& c, const QString& command) {
    // Just a thrown error gives a text here. A failed connection is reported by the return value,
    // so it also ends as "no error".
    try {
      send(c, command);
    } catch (const ECddbError& e) {
      return e.what();
    }
    return "no error";
  }

  CddbMemoLines memo;
  QStringList status;
};

TEST_F(CddbExchangeTest, DirectPostReplacesTheMemoWithTheReplyLines) {
  CddbConnection c = peers_->direct();
  c.proxyServer = QStringLiteral("proxy.example");  // use proxy off: never reaches the client
  c.proxyPort = QStringLiteral("3128");
  // The address, command and other progress lines must be gone afterwards: the memo is compared as
  // a whole with the reply.
  ASSERT_FALSE(send(c, QStringLiteral("motd")));
  EXPECT_EQ(memo.list, QStringList({"210 Last modified: 01/01/2026 MOTD follows",
                                    "Welcome to the loopback server.", "."}));
  ASSERT_EQ(peers_->requests().size(), 1);
  const QJsonObject r = peers_->requests()[0];
  EXPECT_EQ(r["path"].toString(), QStringLiteral("/~cddb/cddb.cgi"));
  EXPECT_EQ(r["version"].toString(), QStringLiteral("HTTP/1.0"));
  EXPECT_EQ(r["body"].toString(),
            QStringLiteral("cmd=motd&hello=VARNEL+NOHOST+VELKOR+1%2E0&proto=6&"));
  const QJsonObject h = r["headers"].toObject();
  EXPECT_EQ(h["content-type"].toString(), QStringLiteral("application/x-www-form-urlencoded"));
  // The proxy adds a Via header to what it passes on, so its absence shows that the request came
  // directly.
  EXPECT_FALSE(h.contains("via")) << "went through a proxy";
  // In Russian, each naming the server asked.
  EXPECT_EQ(status.front(), QStringLiteral("Поиск адреса сервера 127.0.0.1…"));
  EXPECT_TRUE(status.contains(QStringLiteral("Сервер 127.0.0.1 на связи, ждём его ответа…")))
      << status.join(u'|').toStdString();
  EXPECT_EQ(status.back(), QStringLiteral("Связь с сервером 127.0.0.1 закрыта."));
}

TEST_F(CddbExchangeTest, CancelEndsTheExchangeAtOnceAndEveryOneAfterIt) {
  QTcpServer silent;  // takes the connection and never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  CddbConnection c = peers_->direct();
  c.server = QStringLiteral("127.0.0.1:%1").arg(silent.serverPort());
  // Not handed to send(): the exchange finds it by itself. It stays cancelled once set, which is
  // why a later exchange ends too.
  ExchangeCancel cancel;
  // Runs while send() waits, so the exchange must go on handling events.
  QTimer::singleShot(200, [&cancel] { cancel.cancel(); });
  QElapsedTimer timer;
  timer.start();
  EXPECT_THROW(send(c, QStringLiteral("motd")), ECddbCancelled);
  EXPECT_LT(timer.elapsed(), 1000) << "the server would have kept it 30 s";
  // This server would answer, yet the exchange is refused before a request gets to it.
  EXPECT_THROW(send(peers_->direct(), QStringLiteral("motd")), ECddbCancelled);
  EXPECT_TRUE(peers_->requests().isEmpty());
}

TEST_F(CddbExchangeTest, ProxyWithBasicCredentialsOnTheFirstRequest) {
  ASSERT_FALSE(send(peers_->viaProxy(), QStringLiteral("stat")));
  EXPECT_EQ(memo.list.value(0), QStringLiteral("210 OK, status information follows"));
  ASSERT_EQ(peers_->requests().size(), 1);
  EXPECT_TRUE(peers_->requests()[0]["headers"].toObject().contains("via"));

  // Differs from the working connection in the password alone, so the error comes from the
  // credentials.
  CddbConnection wrong = peers_->viaProxy();
  wrong.password = QStringLiteral("guess");
  // This proxy answers wrong credentials with 401 rather than 407: an error all the same.
  EXPECT_EQ(errorOf(wrong, QStringLiteral("stat")),
            "Сервер CDDB 127.0.0.1 ответил ошибкой «HTTP/1.0 401 Unauthorized». Проверьте сервер "
            "и прокси в настройках CDDB или повторите поиск позже.");
}

TEST_F(CddbExchangeTest, NoCredentialsUnlessBasicIsChosen) {
  // Three ways to have no credentials sent: another scheme, no scheme at all, and Basic with the
  // login switched off. In each case the proxy refuses with 407, and nothing is passed on to the
  // server.
  CddbConnection digest = peers_->viaProxy();
  digest.schemeIndex = 1;
  digest.schemeText = QStringLiteral("Digest");
  CddbConnection none = digest;
  none.schemeIndex = -1;
  none.schemeText.clear();
  CddbConnection noLogin = peers_->viaProxy();
  noLogin.needLogin = false;
  for (const CddbConnection& c : {digest, none, noLogin})
    EXPECT_NE(
        errorOf(c, QStringLiteral("motd")).find("«HTTP/1.0 407 Proxy Authentication Required»"),
        std::string::npos)
        << c.schemeText.toStdString();
  EXPECT_TRUE(peers_->requests().isEmpty());
  // The memo keeps the progress lines of the failed exchange.
  EXPECT_EQ(memo.list.value(2), QStringLiteral("прокси: 127.0.0.1:%1").arg(peers_->proxyPort()));
}

TEST_F(CddbExchangeTest, ProgressLinesAndTheConnectionFailure) {
  CddbConnection c = peers_->viaProxy();
  // Nothing listens on this port, so the exchange stops before any reply could replace the
  // progress lines.
  c.proxyPort = QString::number(CddbPeers::closedPort());
  ASSERT_TRUE(send(c, QStringLiteral("sites")));
  // The password is shown as a single asterisk, whatever its length; the check after this one
  // makes sure that it appears nowhere else in the memo.
  EXPECT_EQ(memo.list, QStringList({
                           cddbBaseUrl(peers_->serverText()),
                           "cmd=sites",
                           "прокси: 127.0.0.1:" + c.proxyPort,
                           "пользователь: velkor пароль: *",
                           "схема авторизации: Basic",
                           "Ошибка подключения к серверу!",
                       }));
  EXPECT_FALSE(memo.list.join(u'\n').contains(QStringLiteral("s3cret")));

  c.schemeIndex = -1;
  c.schemeText.clear();
  ASSERT_TRUE(send(c, QStringLiteral("sites")));
  // With a login but no scheme the line stays, with nothing after the colon.
  EXPECT_EQ(memo.list.value(4), QStringLiteral("схема авторизации: "));

  c.needLogin = false;
  ASSERT_TRUE(send(c, QStringLiteral("sites")));
  // Without a login the user line and the scheme line are left out: 6 - 2 = 4.
  EXPECT_EQ(memo.list.size(), 4);
}

TEST_F(CddbExchangeTest, RefusedAndUnresolvableAreConnectionFailures) {
  CddbConnection refused = peers_->direct();
  refused.server = QStringLiteral("127.0.0.1:%1").arg(CddbPeers::closedPort());
  CddbConnection unknown = peers_->direct();
  // The .invalid domain is reserved and never resolves, so this fails at the name, while the other
  // connection fails at the port.
  unknown.server = QStringLiteral("velkor-no-such-host.invalid (Nowhere)");
  for (const CddbConnection& c : {refused, unknown}) {
    EXPECT_TRUE(send(c, QStringLiteral("motd"))) << c.server.toStdString();
    EXPECT_EQ(memo.list.back(), QStringLiteral("Ошибка подключения к серверу!"));
  }
}

// The loopback server chooses its misbehaviour by the disc id in the query. Unlike a failed
// connection, each of these throws, with a sentence that names the server or the cause.
TEST_F(CddbExchangeTest, HostileRepliesAreErrorsWithTheirOwnText) {
  const struct {
    const char* disc;
    const char* error;  // what the error's sentence tells
  } cases[] = {
      {"e0000404", "Сервер CDDB 127.0.0.1 ответил ошибкой «HTTP/1.0 404 Not Found»."},
      {"e0000302", "«HTTP/1.0 302 Found»"},  // never followed
      {"e0000big",
       "Ответ сервера CDDB 127.0.0.1 длиннее 1048576\u00a0байт. Выберите другой сервер"},
      {"e000trnc", "Сервер CDDB 127.0.0.1 оборвал обмен (transfer closed with 979 bytes remaining"},
      {"e000none", "(Empty reply from server). Повторите поиск позже"},
  };
  for (const auto& c : cases) {
    std::string error = errorOf(
        peers_->direct(), QStringLiteral("cddb query %1 1 150 60").arg(QLatin1String(c.disc)));
    EXPECT_NE(error.find(c.error), std::string::npos) << c.disc << ": " << error;
    // The command is still the second progress line, so nothing of the broken reply has replaced
    // the memo.
    EXPECT_EQ(memo.list.value(1), QStringLiteral("cmd=cddb query %1 1 150 60").arg(c.disc));
  }
}

TEST_F(CddbExchangeTest, AnEmptyBodyIsAReplyOfNoLines) {
  // An HTTP reply with an empty body counts as a success and clears the progress lines. A
  // connection closed without any HTTP reply is an error instead.
  ASSERT_FALSE(send(peers_->direct(), QStringLiteral("cddb query 00000000 1 150 60")));
  EXPECT_TRUE(memo.list.isEmpty());
}

TEST_F(CddbExchangeTest, CyrillicArrivesAtLevelSix) {
  // The request names protocol level 6, at which CDDB text is UTF-8.
  ASSERT_FALSE(send(peers_->direct(), QStringLiteral("cddb read misc 5c0a4b02")));
  EXPECT_TRUE(memo.list.contains(QStringLiteral("DTITLE=Кино / Группа крови")));
}

}  // namespace
