#!/usr/bin/env python3
"""A folder served as a host serves a page, for the page's benchmarks: each file gzipped for a
browser that accepts it (images as they are), each to be revalidated before a cache uses it again
(as hosts serve an app that may change), and, for a slow link, throttled here at the server, where
the browser's own throttle would miss what the page's service worker fetches. Every byte sent
(headers included) is counted.

    bench/web/serve.py DIR [PORT] [--slow-4g]      (until interrupted)

prints its address, http://localhost:PORT/, once it serves (PORT 0, the default: one the system
chooses).
"""
import argparse
import email.utils
import functools
import gzip
import http.server
import mimetypes
import pathlib
import threading
import time
import urllib.parse

# A slow 4G link: 1.6 Mbps down, 150 ms before each response starts.
SLOW_4G = {"bits_per_second": 1.6e6, "latency": 0.150}
# The size of the writes the link is paced in: one TCP segment.
SEGMENT = 1460

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".js": "text/javascript", ".svg": "image/svg+xml"}
# Already compressed: a host sends them as they are.
NOT_COMPRESSED = {".png", ".ico"}


class Link:
    """One visitor's link to the host: a latency before each response, and a rate that every
    connection shares. Counts what it sent."""

    def __init__(self, bits_per_second=None, latency=0.0):
        self.bytes_per_second = bits_per_second / 8 if bits_per_second else None
        self.latency = latency
        self._lock = threading.Lock()
        self._free_at = 0.0
        self.sent = 0

    def reset(self):
        with self._lock:
            self.sent = 0

    def send(self, write, data):
        for start in range(0, len(data), SEGMENT):
            segment = data[start:start + SEGMENT]
            with self._lock:
                self.sent += len(segment)
                if self.bytes_per_second:
                    begin = max(time.monotonic(), self._free_at)
                    self._free_at = begin + len(segment) / self.bytes_per_second
                    done = self._free_at
                else:
                    done = 0
            delay = done - time.monotonic()
            if delay > 0:
                time.sleep(delay)
            write(segment)


class Handler(http.server.BaseHTTPRequestHandler):
    def __init__(self, *args, directory, link, **kwargs):
        self.directory = pathlib.Path(directory).resolve()
        self.link = link
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def _file(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        file = (self.directory / path.lstrip("/")).resolve()
        if file.is_dir():
            file = file / "index.html"
        if not file.is_relative_to(self.directory) or not file.is_file():
            return None
        return file

    def do_GET(self):
        if self.link.latency:
            time.sleep(self.link.latency)
        file = self._file()
        if file is None:
            body, headers, status = b"not found\n", {"Content-Type": "text/plain"}, 404
        else:
            modified = int(file.stat().st_mtime)
            body = file.read_bytes()
            headers = {"Content-Type": TYPES.get(file.suffix) or
                       mimetypes.guess_type(file.name)[0] or "application/octet-stream",
                       "Last-Modified": email.utils.formatdate(modified, usegmt=True),
                       "Cache-Control": "no-cache"}
            status = 200
            if unchanged_since(self.headers.get("If-Modified-Since"), modified):
                body, status = b"", 304
            elif file.suffix not in NOT_COMPRESSED:
                headers["Vary"] = "Accept-Encoding"
                if "gzip" in self.headers.get("Accept-Encoding", ""):
                    body = compressed(file, file.stat().st_mtime_ns)
                    headers["Content-Encoding"] = "gzip"
        head = f"HTTP/1.1 {status} {REASONS[status]}\r\n"
        headers.update({"Content-Length": str(len(body)), "Connection": "close"})
        head += "".join(f"{name}: {value}\r\n" for name, value in headers.items()) + "\r\n"
        self.close_connection = True
        try:
            self.link.send(self.wfile.write, head.encode() + body)
        except (BrokenPipeError, ConnectionResetError):
            pass  # a visit's browser context closed before its last answer arrived


REASONS = {200: "OK", 304: "Not Modified", 404: "Not Found"}


def unchanged_since(since, modified):
    try:
        return since is not None and email.utils.parsedate_to_datetime(since).timestamp() >= modified
    except (TypeError, ValueError):
        return False


@functools.lru_cache(maxsize=None)
def compressed(file, mtime_ns):
    return gzip.compress(file.read_bytes(), 9, mtime=0)


def serve(directory, link):
    """Serves `directory` over `link` on a port of the system's choice; returns the server and
    its address."""
    httpd = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Handler, directory=directory, link=link))
    httpd.daemon_threads = True
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    return httpd, f"http://localhost:{httpd.server_address[1]}/"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("directory")
    parser.add_argument("port", type=int, nargs="?", default=0)
    parser.add_argument("--slow-4g", action="store_true")
    args = parser.parse_args()
    link = Link(**SLOW_4G) if args.slow_4g else Link()
    httpd = http.server.ThreadingHTTPServer(
        ("127.0.0.1", args.port), functools.partial(Handler, directory=args.directory, link=link))
    print(f"http://localhost:{httpd.server_address[1]}/", flush=True)
    httpd.serve_forever()


if __name__ == "__main__":
    main()
