#!/usr/bin/env python3
"""A loopback CDDB server for the tests: answers the CDDB commands of a form post to
/~cddb/cddb.cgi with recorded-style replies (CR LF line ends, HTTP 200 for every CDDB
code) chosen by command, disc id and protocol level, and records every request it gets.

Usage: cddb_server.py LOGFILE. Prints the port it listens on (127.0.0.1), then serves
until it is killed or its stdin closes."""
import json
import sys
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

CRLF = "\r\n"


def lines(*rows):
    return CRLF.join(rows) + CRLF


ENTRY = lines(
    "210 rock 7a0b8c03 CD database entry follows (until terminating `.')",
    "# xmcd",
    "#",
    "# Track frame offsets:",
    "#       150",
    "#     20000",
    "#",
    "# Disc length: 900 seconds",
    "#",
    "DISCID=7a0b8c03",
    "DTITLE=Test Artist / Test Album",
    "DTITLE= (continued)",
    "DYEAR=1999",
    "DGENRE=Rock",
    "TTITLE0=First Song",
    "TTITLE1=Second Song",
    "TTITLE1= continued",
    "EXTD=",
    "PLAYORDER=",
    ".")

CYRILLIC = lines(
    "210 misc 5c0a4b02 CD database entry follows (until terminating `.')",
    "DTITLE=Кино / Группа крови",
    "TTITLE0=Группа крови",
    "TTITLE1=Закрой за мной дверь",
    ".")


def query_reply(disc):
    """The reply to "cddb query" for the disc id (the first word after the command)."""
    table = {
        "7a0b8c03": lines("200 rock 7a0b8c03 Test Artist / Test Album"),
        "5c0a4b02": lines("210 Found exact matches, list follows (until terminating `.')",
                          "misc 5c0a4b02 Кино / Группа крови",
                          "rock 11111111 Other / Entry",
                          "."),
        "21100002": lines("211 Found inexact matches, list follows (until terminating `.')",
                          "jazz 1251aaaa Windows / 1251",
                          "rock 7a0b8c03 Test Artist / Test Album",
                          "."),
        "20200000": lines("202 No match for disc ID 20200000."),
        "00000000": "",
        "21000001": lines("210 Found exact matches, list follows (until terminating `.')"),
        "2110long": lines(*(["211 Found inexact matches, list follows (until terminating `.')"]
                            + ["rock 7a0b8c03 Long / List %d" % i for i in range(7)] + ["."])),
        "20000401": lines("200 rock 40100000 Missing / Entry"),
        "20000single": lines("200 rock 5ing1e00 Single / Line"),
        "20000empty": lines("200 rock e3e3e3e3 Empty / Read"),
        "20000lower": lines("200 rock 10e0e000 Lower / Case"),
    }
    return table.get(disc, lines("500 Command syntax error."))


def read_reply(disc, proto):
    if disc == "7a0b8c03":
        return ENTRY.encode("utf-8")
    if disc == "5c0a4b02":
        if proto < 6:  # below level 6 the server has no UTF-8
            return CYRILLIC.encode("cp1251", "replace").decode("cp1251").encode(
                "ascii", "replace")
        return CYRILLIC.encode("utf-8")
    if disc == "1251aaaa":
        return lines("210 jazz 1251aaaa CD database entry follows",
                     "DTITLE=Ансамбль / Сборник",
                     "TTITLE0=Песня",
                     ".").encode("cp1251")
    if disc == "5ing1e00":
        return b"210 rock 5ing1e00"
    if disc == "e3e3e3e3":
        return b""
    if disc == "10e0e000":
        return lines("210 rock 10e0e000 entry", "dtitle=a / b", "ttitle0=x", ".").encode()
    return lines("401 rock %s No such CD entry in database." % disc).encode()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        record = {"path": self.path, "version": self.request_version,
                  "headers": {k.lower(): v for k, v in self.headers.items()},
                  "body": body.decode("latin-1")}
        with LOCK, open(LOG, "a", encoding="utf-8") as log:
            log.write(json.dumps(record) + "\n")
        if self.path != "/~cddb/cddb.cgi":
            return self.send_error(404)
        form = urllib.parse.parse_qs(body.decode("ascii"), keep_blank_values=True)
        cmd = form.get("cmd", [""])[0]
        proto = int(form.get("proto", ["1"])[0] or 1)
        words = cmd.split()
        if words[:1] == ["motd"]:
            return self.reply(lines("210 Last modified: 01/01/2026 MOTD follows",
                                    "Welcome to the loopback server.", ".").encode())
        if words[:1] == ["stat"]:
            return self.reply(lines("210 OK, status information follows",
                                    "Server status:", "    current proto: 6", ".").encode())
        if words[:1] == ["sites"]:
            return self.reply(lines("210 OK, site information follows",
                                    "127.0.0.1 http 80 /~cddb/cddb.cgi N000.00 W000.00 Here",
                                    ".").encode())
        if words[:2] == ["cddb", "query"] and len(words) > 2:
            return self.hostile(words[2]) or self.reply(query_reply(words[2]).encode("utf-8"))
        if words[:2] == ["cddb", "read"] and len(words) > 3:
            return self.reply(read_reply(words[3], proto))
        return self.reply(lines("500 Command syntax error.").encode())

    def hostile(self, disc):
        """Replies no CDDB server should send; True when one was sent."""
        if disc == "e0000404":
            self.send_error(404, "Not Found")
        elif disc == "e0000302":
            self.send_response(302, "Found")
            self.send_header("Location", "http://127.0.0.1:1/")
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif disc == "e0000big":
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.end_headers()
            chunk = b"X" * 65536
            try:
                for _ in range(64):  # 4 MiB, more than any client should take
                    self.wfile.write(chunk)
            except OSError:
                pass
        elif disc == "e000trnc":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"200 rock 7a0b8c03 cut")
            self.wfile.flush()
            self.close_connection = True
        elif disc == "e000none":
            self.close_connection = True  # closes without a byte of reply
        else:
            return False
        return True

    def reply(self, data):
        self.send_response(200, "OK")
        self.send_header("Content-Type", "text/plain; charset=UTF-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


LOG = sys.argv[1]
LOCK = threading.Lock()
server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()  # the fixture closes stdin (or kills us) to stop the server
server.shutdown()
