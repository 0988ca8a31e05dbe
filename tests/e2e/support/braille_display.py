#!/usr/bin/python3
"""A braille display of CELLS cells at the far end of BRLTTY's virtual
driver (vr): it waits on the Unix socket SOCKET for the driver, tells it its
size, and writes every line of cells the driver sends to LOG as it comes, in
Unicode braille (U+2800 + the dots), blank cells at the end dropped. Each
line read from the FIFO KEYS goes to the driver as it is: BRLTTY's commands
a display's keys give, such as FWINRT (pan right) or FWINLT.

usage: braille_display.py SOCKET CELLS LOG KEYS
"""
import os
import re
import selectors
import socket
import sys

DOTS = re.compile(r'^Braille\s+"([^"]*)"', re.IGNORECASE)


def cells(dots):
    """ "1|12|" (each cell its dots, | between) as Unicode braille."""
    return "".join(chr(0x2800 + sum(1 << (int(d) - 1) for d in cell if d.isdigit()))
                   for cell in dots.split("|"))


def main(path, size, log_path, keys_path):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(1)
    driver, _ = server.accept()
    driver.sendall(f"cells {size}\n".encode())
    # Opened read-write, the FIFO never reads as ended while no writer holds it.
    keys = os.open(keys_path, os.O_RDWR | os.O_NONBLOCK)
    watch = selectors.DefaultSelector()
    watch.register(driver, selectors.EVENT_READ)
    watch.register(keys, selectors.EVENT_READ)
    pending = b""
    with open(log_path, "w", encoding="utf-8", buffering=1) as log:
        while True:
            for key, _ in watch.select():
                if key.fileobj == keys:
                    driver.sendall(os.read(keys, 4096))
                    continue
                data = driver.recv(4096)
                if not data:
                    return
                pending += data
                *lines, pending = pending.split(b"\n")
                for line in lines:
                    shown = DOTS.match(line.decode("utf-8", "replace").strip())
                    if shown:
                        log.write(cells(shown.group(1)).rstrip("\u2800") + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4])
