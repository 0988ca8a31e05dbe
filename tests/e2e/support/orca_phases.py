"""Times the steps of Orca's work on each key, for bench/orca-latency --phases.

install(path) wraps the Orca 43 functions that a move or a piece of news
passes through; each SIGUSR2 appends to path one line per function called
since the last signal ("total_ms calls name"), then a line "end". Only the
wall time inside each function is added up; calls nest (a focus change
holds its braille line and its speech), so the lines overlap.
"""
import collections
import functools
import signal
import time

from gi.repository import GLib


def _event_type(args):
    """The AT-SPI event type of an event manager call's event."""
    return getattr(args[1], "type", "key")


def install(path):
    # Orca's own modules, found on the path its launcher has set up.
    import orca.braille_generator as braille_generator
    import orca.event_manager as event_manager
    import orca.script_utilities as script_utilities
    import orca.scripts.default as default
    import orca.speech as speech
    import orca.speech_generator as speech_generator

    totals = collections.defaultdict(float)
    calls = collections.Counter()

    def wrap(owner, name, detail=None):
        function = getattr(owner, name)

        @functools.wraps(function)
        def timed(*args, **kwargs):
            key = name if detail is None else "%s %s" % (name, detail(args))
            start = time.perf_counter()
            try:
                return function(*args, **kwargs)
            finally:
                totals[key] += time.perf_counter() - start
                calls[key] += 1

        setattr(owner, name, timed)

    # Every event: queued as it arrives (with a debug line built for it even
    # without a debug file), then handled in turn.
    wrap(event_manager.EventManager, "_enqueue", _event_type)
    wrap(event_manager.EventManager, "_processObjectEvent", _event_type)
    wrap(event_manager.EventManager, "_processKeyboardEvent")
    # A focus change, and what it does before it speaks.
    wrap(default.Script, "onFocusedChanged")
    wrap(script_utilities.Utilities, "canBeActiveWindow")
    wrap(default.Script, "locusOfFocusChanged")
    wrap(default.Script, "updateBraille")
    wrap(braille_generator.BrailleGenerator, "_generateAncestors")
    wrap(script_utilities.Utilities, "unfocusedAlertAndDialogCount")
    # A notification (the game's news).
    wrap(default.Script, "onShowingChanged")
    # Both: the words, then handing them to speech-dispatcher.
    wrap(speech_generator.SpeechGenerator, "generateSpeech")
    wrap(speech, "speak")

    def dump():
        with open(path, "a", encoding="utf-8") as out:
            for key in sorted(totals, key=lambda k: -totals[k]):
                print("%.3f %d %s" % (totals[key] * 1000, calls[key], key), file=out)
            print("end", file=out)
        totals.clear()
        calls.clear()
        return GLib.SOURCE_CONTINUE

    GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGUSR2, dump)
