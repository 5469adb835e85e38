#!/usr/bin/env python3
"""A loopback MusicBrainz-shaped web service for the tests. GET /ws/2/discid/<id>?... and
/ws/2/discid/-?toc=... answer from files the test writes into FOLDER, keyed by the disc id
or by "toc-" and the TOC's numbers joined by "-":
  KEY.json     the reply body, status 200
  KEY.busy     a count: that many requests first get 503 (the count goes down)
  KEY.status   a status line ("503 Service Unavailable") answered every time
  KEY.cut      a body sent only in part: the connection closes in its middle
anything else answers 404. As the real service does, a reply holds what the request's "inc"
asks for: the release's artist credit with "artists" or "artist-credits", each track's own
credit only with "artist-credits", the release group with "release-groups", each track's
recording with "recordings". Every request is logged as one JSON line: path, headers (lower-case
names), the monotonic time in seconds.

Usage: musicbrainz_server.py LOGFILE FOLDER. Prints its port (127.0.0.1), serves until stdin
closes or it is killed."""
import json
import os
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        record = {"path": self.path, "time": time.monotonic(),
                  "headers": {k.lower(): v for k, v in self.headers.items()}}
        with LOCK, open(LOG, "a", encoding="utf-8") as log:
            log.write(json.dumps(record) + "\n")
        url = urllib.parse.urlsplit(self.path)
        prefix = "/ws/2/discid/"
        if not url.path.startswith(prefix):
            return self.answer(404, b'{"error": "Not Found"}')
        disc = urllib.parse.unquote(url.path[len(prefix):])
        if disc == "-":
            toc = urllib.parse.parse_qs(url.query).get("toc", [""])[0]
            key = "toc-" + "-".join(toc.split())
        else:
            key = disc
        if os.sep in key or key.startswith("."):
            return self.answer(400, b'{"error": "Invalid"}')
        base = os.path.join(FOLDER, key)
        with LOCK:
            if os.path.exists(base + ".busy"):
                with open(base + ".busy") as f:
                    left = int(f.read().strip() or "0")
                if left > 0:
                    with open(base + ".busy", "w") as f:
                        f.write(str(left - 1))
                    return self.answer(503, b'{"error": "slow down"}', "Service Unavailable")
        if os.path.exists(base + ".status"):
            with open(base + ".status") as f:
                code, _, text = f.read().strip().partition(" ")
            return self.answer(int(code), b'{"error": "status"}', text)
        if os.path.exists(base + ".cut"):
            with open(base + ".cut", "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[:len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            return None
        if os.path.exists(base + ".json"):
            with open(base + ".json", "rb") as f:
                body = f.read()
            includes = set(urllib.parse.parse_qs(url.query).get("inc", [""])[0].split())
            return self.answer(200, included(body, includes))
        return self.answer(404, b'{"error": "Not Found"}')

    def answer(self, code, body, text=None):
        self.send_response(code, text)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def included(body, includes):
    """The reply body with the credits that includes do not ask for left out."""
    try:
        reply = json.loads(body)
    except ValueError:
        return body  # a broken body goes out as it is
    def objects(value, key):
        items = value.get(key) if isinstance(value, dict) else None
        return [v for v in items if isinstance(v, dict)] if isinstance(items, list) else []
    for release in objects(reply, "releases"):
        if not includes & {"artists", "artist-credits"}:
            release.pop("artist-credit", None)
        if "release-groups" not in includes:
            release.pop("release-group", None)
        for medium in objects(release, "media"):
            for track in objects(medium, "tracks"):
                if "artist-credits" not in includes:
                    track.pop("artist-credit", None)
                if "recordings" not in includes:
                    track.pop("recording", None)
    return json.dumps(reply, ensure_ascii=False).encode("utf-8")


LOG = sys.argv[1]
FOLDER = sys.argv[2]
LOCK = threading.Lock()
server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()  # the fixture closes stdin (or kills us) to stop the server
server.shutdown()
