#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <string>

// What one exchange reads from the server settings at the moment it starts.
struct CddbConnection {
  QString server;  // "host (location)", a bare host, or a URL
  bool useProxy = false;
  QString proxyServer;
  QString proxyPort;  // as typed
  bool needLogin = false;
  QString userName;
  QString password;     // plain
  int schemeIndex = 0;  // 0 "Basic", 1 "Digest", -1 none
  QString schemeText;   // the chosen scheme's item text, empty when none
  QString email;        // the user's e-mail for the greeting; may be empty
};

// An error of the exchange other than a connection failure: a status outside 2xx (the status
// line as the server sent it), a reply cut short, a reply too large.
class ECddbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An exchange ended by the user (ExchangeCancel::cancel): the lookup ends quietly.
class ECddbCancelled : public ECddbError {
 public:
  ECddbCancelled() : ECddbError("cancelled") {}
};

// The wait window's Cancel for the exchanges made while it lives (one at a time; the latest
// made is the one watched). While one lives, an exchange lets pending messages run every
// 20 ms so that a click on Cancel is heard, and ends at once when cancelled, as does every
// exchange after it; without one, an exchange runs to its end without letting messages run.
class ExchangeCancel {
 public:
  ExchangeCancel();
  ~ExchangeCancel();
  ExchangeCancel(const ExchangeCancel&) = delete;
  ExchangeCancel& operator=(const ExchangeCancel&) = delete;

  void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }
  // The one watched; null when none lives.
  static ExchangeCancel* current();

 private:
  ExchangeCancel* outer_;
  bool cancelled_ = false;
};

// Where an exchange leaves its progress lines and the reply: the settings dialog's memo, or
// a plain list for the command line.
class CddbMemo {
 public:
  virtual ~CddbMemo() = default;
  virtual void clear() = 0;
  virtual void addLine(const QString& line) = 0;
  virtual void setLines(const QStringList& lines) = 0;
  virtual QStringList lines() const = 0;
};

class CddbMemoLines : public CddbMemo {
 public:
  void clear() override { list.clear(); }
  void addLine(const QString& line) override { list << line; }
  void setLines(const QStringList& lines) override { list = lines; }
  QStringList lines() const override { return list; }
  QStringList list;
};

// The HTTP client's status texts ("Connecting to ...", "Disconnected.").
using CddbStatusSink = std::function<void(const QString&)>;

// The base URL of a server text: its first word, lower case, "http://" in front when
// missing, ending with "/".
QString cddbBaseUrl(const QString& server);
// The greeting: user and host from the e-mail when given, then the client and its version.
QString cddbHello(const QString& email);
// The form body of a command: cmd, hello, proto, each value encoded byte by byte, each field
// followed by "&".
QByteArray cddbFormBody(const QString& command, const QString& email);
// The port text as a decimal number, 80 when it is none.
int proxyPortNumber(const QString& text);
// A reply body as text: UTF-8 when it is valid UTF-8, else Windows-1251.
QString decodeCddbReply(const QByteArray& body);
// The lines of a reply body (CR LF, lone LF or lone CR); a final line break ends the last
// line rather than starting an empty one. The server's text is cleaned here, where it
// arrives (cleanOutsideText): whatever uses a line later never meets a control character.
QStringList splitReplyLines(const QString& text);

// How long an exchange may take, in seconds: to connect, without a byte, in all.
struct HttpTimeLimits {
  long connect = 15;
  long stall = 30;
  long total = 120;
};

// The largest reply body taken; a larger one is an ECddbError.
inline constexpr qsizetype kMaxCddbReply = 1 << 20;

// One HTTP request through the connection's proxy (and Basic credentials) with time limits,
// by default the exchange's: 15 s to connect, 30 s without a byte, 120 s in all.
struct HttpRequest {
  QString url;
  bool post = false;     // false: GET
  QByteArray body;       // the form body of a post
  QByteArray userAgent;  // empty: none sent
  bool allowHttps = false;
  qsizetype maxBody = kMaxCddbReply;  // a longer body aborts the transfer (tooLarge)
  // Redirects followed (to http, and to https when allowed); 0: a redirect is the reply.
  int maxRedirects = 0;
  QStringList memoLines;  // the memo's first progress lines
  HttpTimeLimits limits;
};
struct HttpReply {
  bool complete = false;          // a whole reply arrived (any status)
  bool connectionFailed = false;  // unresolvable, refused, broken or timed out
  bool tooLarge = false;
  bool cancelled = false;  // ended by ExchangeCancel
  int status = 0;          // 0 when no status line arrived
  QByteArray statusLine;
  QByteArray body;
  std::string error;  // the transport's words when not complete
};
// Clears memo and fills it with request.memoLines, the proxy line and the login lines, lets
// the UI handle pending events once, then runs the request. Throws ECddbError only when no
// client can be made; every outcome of the transfer is in the reply (a cancelled one too).
HttpReply httpExchange(const CddbConnection& connection, const HttpRequest& request, CddbMemo& memo,
                       const CddbStatusSink& status);

// Runs one exchange of command with the server. Returns the failure flag: true when the
// connection failed (unresolvable host, refused, broken, or timed out: 15 s to connect,
// 30 s without a byte, 120 s in all), with the progress lines and
// "Ошибка подключения к серверу!" left in memo; false when a reply body (maybe empty) arrived
// and now fills memo. Throws ECddbCancelled when cancelled, ECddbError for every other
// failure, memo keeping the progress lines. Lets the UI handle pending events once before
// connecting.
bool sendCddbCommand(const CddbConnection& connection, const QString& command, CddbMemo& memo,
                     const CddbStatusSink& status);
