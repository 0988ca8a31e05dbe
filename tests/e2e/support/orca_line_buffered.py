#!/usr/bin/python3
"""Runs Debian's Orca exactly as /usr/bin/orca does, with one difference: the
debug file given by --debug-file is written line by line, so a test can read
each "SPEECH OUTPUT" line as Orca speaks it (Orca's own open() buffers the
file until some kilobytes have piled up). Without --debug-file, Orca runs
without a debug file, as a player runs it (a measurement of its speed).
With --phases FILE, the time Orca spends in each step of its work is added
up and written to FILE on each SIGUSR2 (orca_phases.py says how).

    orca_line_buffered.py [--phases FILE] [--debug-file FILE] [orca's other options]
"""
import builtins
import importlib.machinery
import importlib.util
import os
import sys

ORCA = "/usr/bin/orca"


def load_orca_launcher():
    loader = importlib.machinery.SourceFileLoader("orca_launcher", ORCA)
    module_spec = importlib.util.spec_from_loader("orca_launcher", loader)
    launcher = importlib.util.module_from_spec(module_spec)
    loader.exec_module(launcher)
    return launcher


def main():
    phases = None
    if sys.argv[1:2] == ["--phases"]:
        phases = sys.argv[2]
        del sys.argv[1:3]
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
    if phases:
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        import orca_phases
        orca_phases.install(phases)
    sys.exit(launcher.main())


if __name__ == "__main__":
    main()
