#!/usr/bin/python3
"""Runs Debian's Orca exactly as /usr/bin/orca does, with one difference: the
debug file given by --debug-file is written line by line, so a test can read
each "SPEECH OUTPUT" line as Orca speaks it (Orca's own open() buffers the
file until some kilobytes have piled up). Without --debug-file, Orca runs
without a debug file, as a player runs it (a measurement of its speed).

    orca_line_buffered.py [--debug-file FILE] [orca's other options]
"""
import builtins
import importlib.machinery
import importlib.util
import sys

ORCA = "/usr/bin/orca"


def load_orca_launcher():
    loader = importlib.machinery.SourceFileLoader("orca_launcher", ORCA)
    module_spec = importlib.util.spec_from_loader("orca_launcher", loader)
    launcher = importlib.util.module_from_spec(module_spec)
    loader.exec_module(launcher)
    return launcher


def main():
    launcher = load_orca_launcher()
    debug_file = next((a.split("=", 1)[1] if "=" in a else sys.argv[i + 1]
                       for i, a in enumerate(sys.argv) if a.startswith("--debug-file")), None)
    # The launcher opens the debug file with the builtin open(): hand it a
    # line-buffered one instead.
    real_open = builtins.open

    def line_buffered_open(file, mode="r", *args, **kwargs):
        if file == debug_file and "w" in mode and not args and "buffering" not in kwargs:
            kwargs["buffering"] = 1
        return real_open(file, mode, *args, **kwargs)

    launcher.open = line_buffered_open
    # Orca refuses to start while another Orca of the same user runs anywhere
    # on the machine (it looks for a process named "orca"). This one talks to
    # a private session and accessibility bus only, where no other Orca is.
    launcher.otherOrcas = lambda: []
    sys.argv[0] = ORCA
    sys.exit(launcher.main())


if __name__ == "__main__":
    main()
