#!/usr/bin/env python3
"""The servers a simulated device talks to, for the browser test, on 127.0.0.1: /check/ANSWER
answers ANSWER (the start-up check) and /static/PATH the file PATH of DIR (the sample
promotion). With --cors every answer allows any page to read it (Access-Control-Allow-Origin);
without it the browser keeps the answers from the page, as from a server that never heard of it.
Each answered request goes to stderr as "promo_server: GET PATH STATUS".

    promo_server.py --root DIR [--cors] --port-file FILE
"""

import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    cors = False

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path.startswith("/check/"):
            body = path[len("/check/"):].encode()
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        if not path.startswith("/static/"):
            self.send_error(404)
            return
        self.path = path[len("/static"):]
        super().do_GET()

    def end_headers(self):
        if self.cors:
            self.send_header("Access-Control-Allow-Origin", "*")
        super().end_headers()

    def log_request(self, code="-", size="-"):
        print(f"promo_server: GET {self.path} {code}", file=sys.stderr, flush=True)

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cors", action="store_true")
    parser.add_argument("--port-file", required=True)
    args = parser.parse_args()
    handler = type("Answering", (Handler,), {"cors": args.cors})
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(handler, directory=os.path.abspath(args.root)))
    with open(args.port_file, "w", encoding="utf-8") as out:
        out.write(f"{server.server_address[1]}\n")
    server.serve_forever()


if __name__ == "__main__":
    main()
