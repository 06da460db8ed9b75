#!/usr/bin/env python3
"""An Icecast source client that sends a chained Ogg stream in real time (or faster).

    ogg-source.py HOST PORT MOUNT FILE [REPEAT [SPEED]]

Sends FILE (one or more Ogg links, one after another) to Icecast's MOUNT with a PUT request,
each page when its granule position says its audio is due, REPEAT times (default 1), then ends.
SPEED above 1 sends that many times faster than real time.
"""
import base64
import socket
import struct
import sys
import time


def pages(data):
    at = 0
    while at + 27 <= len(data):
        if data[at:at + 4] != b"OggS":
            raise SystemExit("not an Ogg page at byte %d" % at)
        segments = data[at + 26]
        size = 27 + segments + sum(data[at + 27:at + 27 + segments])
        yield data[at:at + size]
        at += size


def main():
    host, port, mount, path = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    repeat = int(sys.argv[5]) if len(sys.argv) > 5 else 1
    speed = float(sys.argv[6]) if len(sys.argv) > 6 else 1.0
    data = open(path, "rb").read()
    connection = socket.create_connection((host, port))
    credentials = base64.b64encode(b"source:hackme").decode()
    connection.sendall(("PUT %s HTTP/1.1\r\nHost: %s:%d\r\nAuthorization: Basic %s\r\n"
                        "Content-Type: application/ogg\r\nIce-Name: Aircask Ogg Station\r\nIce-Public: 0\r\n\r\n"
                        % (mount, host, port, credentials)).encode())
    answer = connection.recv(4096)
    if b" 200" not in answer.split(b"\r\n", 1)[0]:
        raise SystemExit("Icecast refused the source: %r" % answer[:200])
    start = time.monotonic()
    played = 0.0  # seconds of the links before the current one
    for _ in range(repeat):
        rate, link_seconds = 0, 0.0
        for page in pages(data):
            flags, granule = page[5], struct.unpack_from("<q", page, 6)[0]
            if flags & 2:  # a new link: its identification header gives its rate
                played += link_seconds
                link_seconds = 0.0
                body = page[27 + page[26]:]
                rate = 48000 if body.startswith(b"OpusHead") else struct.unpack_from("<I", body, 12)[0]
            if granule > 0 and rate:
                link_seconds = granule / rate
                # A little ahead of time, as real sources keep the server's buffer filled.
                delay = start + (played + link_seconds - 0.5) / speed - time.monotonic()
                if delay > 0:
                    time.sleep(delay)
            connection.sendall(page)
        played += link_seconds
    connection.close()


if __name__ == "__main__":
    main()
