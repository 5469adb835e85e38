#!/usr/bin/env python3
"""A loopback Cover Art Archive-shaped service for the tests. GET /release/<mbid>/front answers
from files the test writes into FOLDER, keyed by the release id:
  MBID.image   a redirect (307) to /image/MBID, which sends the file's bytes (image/jpeg)
  MBID.loop    a redirect (307) to /release/MBID/front itself, for ever
  MBID.huge    a count of bytes: /image/MBID sends that many zero bytes after a redirect, with
               no length announced, until the client stops reading
anything else answers 404, as the archive does for a release without a front cover. Every
request is logged as one JSON line (path), and every body sent as {"sent": bytes}.

Usage: coverart_server.py LOGFILE FOLDER. Prints its port (127.0.0.1), serves until stdin
closes or it is killed."""
import json
import os
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def log(self, record):
        with LOCK, open(LOG, "a", encoding="utf-8") as log:
            log.write(json.dumps(record) + "\n")

    def do_GET(self):
        self.log({"path": self.path})
        parts = self.path.strip("/").split("/")
        key = parts[1] if len(parts) >= 2 else ""
        if not key or os.sep in key or key.startswith("."):
            return self.answer(404)
        base = os.path.join(FOLDER, key)
        if parts[0] == "release" and parts[2:] == ["front"]:
            if os.path.exists(base + ".loop"):
                return self.redirect(self.path)
            if os.path.exists(base + ".image") or os.path.exists(base + ".huge"):
                return self.redirect("/image/" + key)
        if parts[0] == "image" and os.path.exists(base + ".image"):
            with open(base + ".image", "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", "image/jpeg")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return self.log({"sent": len(body)})
        if parts[0] == "image" and os.path.exists(base + ".huge"):
            with open(base + ".huge") as f:
                left = int(f.read().strip())
            self.send_response(200)
            self.send_header("Content-Type", "image/jpeg")
            self.end_headers()
            sent = 0
            try:
                while sent < left:
                    chunk = b"\0" * min(65536, left - sent)
                    self.wfile.write(chunk)
                    sent += len(chunk)
            except OSError:
                pass
            return self.log({"sent": sent})
        return self.answer(404)

    def redirect(self, to):
        self.send_response(307)
        self.send_header("Location", to)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def answer(self, code):
        self.send_response(code)
        self.send_header("Content-Length", "0")
        self.end_headers()


LOG = sys.argv[1]
FOLDER = sys.argv[2]
LOCK = threading.Lock()
server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
