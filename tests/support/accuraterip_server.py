#!/usr/bin/env python3
"""A loopback AccurateRip server for the tests: a GET answers the file of the same path below
ROOT (200), or 404 when there is none. A file NAME.cut beside it makes the reply promise more
bytes than NAME.cut holds, send those and close; NAME.stall makes it never answer.

Usage: accuraterip_server.py ROOT. Prints the port it listens on (127.0.0.1), then serves until
it is killed or its stdin closes."""
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ROOT = os.path.realpath(sys.argv[1])


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = os.path.realpath(os.path.join(ROOT, self.path.lstrip("/")))
        if not path.startswith(ROOT + os.sep):
            self.send_error(404)
            return
        if os.path.exists(path + ".stall"):
            time.sleep(600)
            return
        cut = os.path.exists(path + ".cut")
        name = path + ".cut" if cut else path
        if not os.path.isfile(name):
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        with open(name, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body) + (100 if cut else 0)))
        self.end_headers()
        self.wfile.write(body)
        self.wfile.flush()
        if cut:
            self.close_connection = True


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
