#include "cddb/CddbExchange.h"

#include <curl/curl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QThread>
#include <QUrl>
#include <memory>

#include "base/ProcessMessages.h"
#include "base/Text1251.h"
#include "base/TrimControl.h"

namespace {

// One exchange's client state; lives on the stack of httpExchange, so a second exchange
// started from the events handled before connecting has its own.
struct Transfer {
  const CddbStatusSink* status = nullptr;
  QString server;  // the host asked, as the status texts name it
  qsizetype maxBody = kMaxCddbReply;
  QByteArray body;
  bool tooLarge = false;
  QByteArray statusLine;  // the last HTTP status line received

  void say(const QString& text) const {
    if (status && *status) (*status)(text);
  }
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (t->body.size() + static_cast<qsizetype>(n) > t->maxBody) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, static_cast<qsizetype>(n));
  return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  QByteArray line(data, static_cast<qsizetype>(size * count));
  if (line.startsWith("HTTP/")) t->statusLine = line.trimmed();
  return size * count;
}

curl_socket_t onOpenSocket(void* user, curlsocktype, struct curl_sockaddr* addr) {
  auto* t = static_cast<Transfer*>(user);
  char host[256] = {};
  if (getnameinfo(&addr->addr, addr->addrlen, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0)
    host[0] = '\0';
  t->say(QCoreApplication::translate("CddbExchange", "Соединение с сервером %1 (%2)…")
             .arg(t->server, QString::fromLatin1(host)));
  return socket(addr->family, addr->socktype, addr->protocol);
}

int onPrereq(void* user, char*, char*, int, int) {
  auto* t = static_cast<Transfer*>(user);
  t->say(QCoreApplication::translate("CddbExchange", "Сервер %1 на связи, ждём его ответа…")
             .arg(t->server));
  return CURL_PREREQFUNC_OK;
}

int onCloseSocket(void* user, curl_socket_t socket) {
  auto* t = static_cast<Transfer*>(user);
  t->say(QCoreApplication::translate("CddbExchange", "Отключение от сервера %1…").arg(t->server));
  int r = close(socket);
  t->say(
      QCoreApplication::translate("CddbExchange", "Связь с сервером %1 закрыта.").arg(t->server));
  return r;
}

bool isConnectionFailure(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
      return true;
    default:
      return false;
  }
}

// The status code of a status line "HTTP/x.y nnn text"; 0 when unreadable.
int statusCode(const QByteArray& line) {
  QList<QByteArray> words = line.split(' ');
  return words.size() >= 2 ? words[1].toInt() : 0;
}

void appendEncoded(QByteArray& out, const QByteArray& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if (b == ' ') {
      out += '+';
    } else if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

ExchangeCancel* watchedCancel = nullptr;

// Runs the transfer while letting pending messages run every 20 ms, until it ends or watch
// is cancelled (then cancelled is set and the transfer dropped where it stands).
CURLcode performWatched(CURL* h, const ExchangeCancel& watch, bool& cancelled) {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(),
                                                              &curl_multi_cleanup);
  if (!multi) return CURLE_OUT_OF_MEMORY;
  curl_multi_add_handle(multi.get(), h);
  CURLcode code = CURLE_OK;
  int running = 1;
  while (!(cancelled = watch.cancelled())) {
    curl_multi_perform(multi.get(), &running);
    if (running == 0) break;
    curl_multi_poll(multi.get(), nullptr, 0, 20, nullptr);
    ProcessMessages();
  }
  int left = 0;
  while (const CURLMsg* m = curl_multi_info_read(multi.get(), &left))
    if (m->msg == CURLMSG_DONE) code = m->data.result;
  curl_multi_remove_handle(multi.get(), h);
  return code;
}

// What every exchange sets alike: plain HTTP, no redirects, the time limits (a reply with no
// byte for `stall` counts as lost; one trickling in a byte at a time must not hold the
// window for hours either), the body and header sinks, and the proxy of the settings alone.
// curl copies option strings, so temporaries serve.
void setCommonOptions(CURL* h, const CddbConnection& c, Transfer& t, char* error,
                      const HttpTimeLimits& limits) {
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limits.connect);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, limits.stall);
  curl_easy_setopt(h, CURLOPT_TIMEOUT, limits.total);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &onBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &onHeader);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
  // Neither the environment's proxy nor its exceptions: only the dialog's proxy is used.
  curl_easy_setopt(h, CURLOPT_NOPROXY, "");
  if (!c.useProxy) {
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    return;
  }
  curl_easy_setopt(h, CURLOPT_PROXY, c.proxyServer.toUtf8().constData());
  curl_easy_setopt(h, CURLOPT_PROXYPORT, long(proxyPortNumber(c.proxyPort)));
  // Basic alone sends the credentials with the first request. Any other choice sends none,
  // and a 407 ends the exchange: a challenge is never answered.
  if (c.needLogin && c.schemeIndex == 0) {
    // The 8-bit text the user typed and the settings file keeps.
    curl_easy_setopt(h, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
    curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, toCp1251(c.userName).constData());
    curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, toCp1251(c.password).constData());
  }
}

}  // namespace

ExchangeCancel::ExchangeCancel() : outer_(watchedCancel) { watchedCancel = this; }
ExchangeCancel::~ExchangeCancel() { watchedCancel = outer_; }
ExchangeCancel* ExchangeCancel::current() { return watchedCancel; }

QString cddbBaseUrl(const QString& server) {
  qsizetype blank = server.indexOf(u' ');
  QString url = (blank >= 0 ? server.left(blank) : server).toLower();
  if (!url.startsWith(QLatin1String("http://"))) url.prepend(QLatin1String("http://"));
  if (!url.endsWith(u'/')) url += u'/';
  return url;
}

QString cddbHello(const QString& email) {
  QString user = QStringLiteral("VARNEL"), host = QStringLiteral("NOHOST");
  // Blanks would split the greeting's words, so they never reach it.
  QString address = email.simplified().remove(u' ');
  qsizetype at = address.lastIndexOf(u'@');
  if (at > 0 && at + 1 < address.size()) {
    user = address.left(at);
    host = address.mid(at + 1);
  } else if (!address.isEmpty()) {
    user = address.remove(u'@');
  }
  return user + u' ' + host + QStringLiteral(" VELKOR 1.0");
}

QByteArray cddbFormBody(const QString& command, const QString& email) {
  // Protocol level 6 is the level at which servers send UTF-8 rather than "?" for
  // characters outside Latin-1.
  const std::pair<const char*, QString> fields[] = {
      {"cmd", command}, {"hello", cddbHello(email)}, {"proto", QStringLiteral("6")}};
  QByteArray body;
  for (const auto& [name, value] : fields) {
    body += name;
    body += '=';
    appendEncoded(body, value.toUtf8());
    body += '&';
  }
  return body;
}

int proxyPortNumber(const QString& text) {
  bool ok = false;
  int port = text.toInt(&ok, 10);
  return ok ? port : 80;
}

QString decodeCddbReply(const QByteArray& body) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(body);
  if (!utf8.hasError()) return text;
  return fromCp1251(body);
}

QStringList splitReplyLines(const QString& text) {
  static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
  if (text.isEmpty()) return {};
  QStringList lines = text.split(kBreak);
  if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  for (QString& line : lines) line = cleanOutsideText(line);
  return lines;
}

HttpReply httpExchange(const CddbConnection& c, const HttpRequest& request, CddbMemo& memo,
                       const CddbStatusSink& status) {
  Transfer t;
  t.status = &status;
  t.server = QUrl(request.url).host();
  t.maxBody = request.maxBody;
  char error[CURL_ERROR_SIZE] = {};
  CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) throw ECddbError("curl_easy_init failed");
  CURL* h = curl.get();

  memo.clear();
  for (const QString& line : request.memoLines) memo.addLine(line);
  memo.addLine(QCoreApplication::translate("CddbExchange", "прокси: %1")
                   .arg(c.proxyServer + u':' + c.proxyPort));
  ProcessMessages();
  QThread::msleep(100);

  const QByteArray url = request.url.toUtf8();
  setCommonOptions(h, c, t, error, request.limits);
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  if (request.allowHttps) curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  if (request.maxRedirects > 0) {
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, long(request.maxRedirects));
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, request.allowHttps ? "http,https" : "http");
  }
  // A body the server announces as too large is refused before a byte of it is read.
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBody));
  curl_easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
  if (request.post) {
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.constData());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
  }
  if (!request.userAgent.isEmpty())
    curl_easy_setopt(h, CURLOPT_USERAGENT, request.userAgent.constData());
  curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &onOpenSocket);
  curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, &t);
  curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, &onPrereq);
  curl_easy_setopt(h, CURLOPT_PREREQDATA, &t);
  curl_easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &onCloseSocket);
  curl_easy_setopt(h, CURLOPT_CLOSESOCKETDATA, &t);
  if (c.useProxy && c.needLogin) {
    memo.addLine(
        QCoreApplication::translate("CddbExchange", "пользователь: %1 пароль: *").arg(c.userName));
    memo.addLine(
        QCoreApplication::translate("CddbExchange", "схема авторизации: %1").arg(c.schemeText));
  }

  t.say(
      c.useProxy
          ? QCoreApplication::translate("CddbExchange",
                                        "Поиск адреса прокси-сервера %1 для сервера %2…")
                .arg(c.proxyServer, t.server)
          : QCoreApplication::translate("CddbExchange", "Поиск адреса сервера %1…").arg(t.server));
  HttpReply reply;
  const ExchangeCancel* watch = ExchangeCancel::current();
  const CURLcode code = watch ? performWatched(h, *watch, reply.cancelled) : curl_easy_perform(h);

  reply.statusLine = t.statusLine;
  reply.status = statusCode(t.statusLine);
  reply.body = std::move(t.body);
  reply.tooLarge = t.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
  reply.complete = !reply.cancelled && code == CURLE_OK && !t.statusLine.isEmpty();
  reply.connectionFailed = !reply.complete && !reply.cancelled && isConnectionFailure(code);
  if (!reply.complete) reply.error = error[0] ? error : curl_easy_strerror(code);
  return reply;
}

bool sendCddbCommand(const CddbConnection& c, const QString& command, CddbMemo& memo,
                     const CddbStatusSink& status) {
  HttpRequest request;
  const QString base = cddbBaseUrl(c.server);
  request.url = base + QStringLiteral("~cddb/cddb.cgi");
  request.post = true;
  request.body = cddbFormBody(command, c.email);
  request.memoLines = {base, QStringLiteral("cmd=") + command};
  const HttpReply reply = httpExchange(c, request, memo, status);
  if (reply.cancelled) throw ECddbCancelled();

  // Each failure in one sentence naming the server, with what the user can do next.
  const QString server = QUrl(base).host();
  // A status line outside 2xx wins over whatever the transport said afterwards.
  if (!reply.statusLine.isEmpty() && (reply.status < 200 || reply.status > 299))
    throw ECddbError(QCoreApplication::translate(
                         "CddbExchange",
                         "Сервер CDDB %1 ответил ошибкой «%2». Проверьте сервер и прокси в "
                         "настройках CDDB или повторите поиск позже.")
                         .arg(server, QString::fromLatin1(reply.statusLine))
                         .toStdString());
  if (reply.complete) {
    memo.setLines(splitReplyLines(decodeCddbReply(reply.body)));
    return false;
  }
  if (reply.connectionFailed) {
    memo.addLine(QCoreApplication::translate("CddbExchange", "Ошибка подключения к серверу!"));
    return true;
  }
  if (reply.tooLarge)
    throw ECddbError(QCoreApplication::translate(
                         "CddbExchange",
                         "Ответ сервера CDDB %1 длиннее %2\u00a0байт. Выберите другой сервер в "
                         "настройках CDDB.")
                         .arg(server)
                         .arg(kMaxCddbReply)
                         .toStdString());
  throw ECddbError(QCoreApplication::translate(
                       "CddbExchange",
                       "Сервер CDDB %1 оборвал обмен (%2). Повторите поиск позже или выберите "
                       "другой сервер в настройках CDDB.")
                       .arg(server, QString::fromStdString(reply.error))
                       .toStdString());
}
