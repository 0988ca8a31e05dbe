"""Shared pieces of the desktop benchmarks in bench/: the session they run
in (bench/session), an Xlib connection through ctypes, window watching,
/proc readings and xdotool clicks.  Python 3 standard library only.

Nothing here judges a figure; the scripts only print what they measure.
"""

import ctypes
import ctypes.util
import os
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_PROGRAM = os.path.join(REPO_ROOT, "build", "torvenka")
SESSION = os.path.join(REPO_ROOT, "bench", "session")
WINDOW_PLACES = os.path.join(REPO_ROOT, "tests", "e2e", "window-places")


def window_places(path=WINDOW_PLACES):
    """The name='value' lines of the places file the end-to-end tests share,
    as a dict of strings."""
    places = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                name, _, value = line.partition("=")
                places[name] = value.strip("'")
    return places


def centre_of(rectangle):
    """The middle of a "left top width height" place, where a click goes."""
    left, top, width, height = map(int, rectangle.split())
    return left + width // 2, top + height // 2


# Where the benchmarks click to start the game's clock: the set-up button
# (問題セット).
SETUP_BUTTON_CENTRE = centre_of(window_places()["set_up_button"])


def in_session(session_bus=True):
    """Returns the X display of the benchmark session. Outside one, runs
    this same script again inside bench/session (a fresh Xvfb and a
    session bus), and exits with its status."""
    display = os.environ.get("TORVENKA_BENCH_DISPLAY")
    if display:
        return display
    sys.stdout.flush()
    argv = [SESSION] + ([] if session_bus else ["--no-session-bus"])
    argv += [sys.executable, os.path.abspath(sys.argv[0])] + sys.argv[1:]
    os.execv(SESSION, argv)

IS_VIEWABLE = 2  # XWindowAttributes.map_state


# ---------------------------------------------------------------- Xlib ----

class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
        ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def _ignore_x_error(_display, _event):
    # A window may vanish between XQueryTree and XGetWindowAttributes; the
    # default handler would end this process for that.
    return 0


_ignore_x_error_c = _ERROR_HANDLER(_ignore_x_error)


class Xlib:
    """One Xlib connection, opened once and used for every poll."""

    def __init__(self, display_name):
        path = ctypes.util.find_library("X11") or "libX11.so.6"
        x = ctypes.CDLL(path)
        self.x = x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XQueryTree.restype = ctypes.c_int
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowAttributes.restype = ctypes.c_int
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                           ctypes.POINTER(XWindowAttributes)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XGetWindowProperty.restype = ctypes.c_int
        x.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
        x.XSetErrorHandler.restype = ctypes.c_void_p
        x.XSetErrorHandler(_ignore_x_error_c)
        self.dpy = x.XOpenDisplay(display_name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open X display " + display_name)
        self.root = x.XDefaultRootWindow(self.dpy)
        self.net_wm_pid = x.XInternAtom(self.dpy, b"_NET_WM_PID", 0)
        self.cardinal = x.XInternAtom(self.dpy, b"CARDINAL", 0)

    def close(self):
        if self.dpy:
            self.x.XCloseDisplay(self.dpy)
            self.dpy = None

    def top_level_windows(self):
        """The root's children, bottom to top (one round trip)."""
        root_ret, parent_ret = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self.x.XQueryTree(self.dpy, self.root, ctypes.byref(root_ret),
                                 ctypes.byref(parent_ret), ctypes.byref(children),
                                 ctypes.byref(count)):
            return []
        windows = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        return windows

    def attributes(self, window):
        attrs = XWindowAttributes()
        if not self.x.XGetWindowAttributes(self.dpy, window, ctypes.byref(attrs)):
            return None
        return attrs

    def window_pid(self, window):
        """_NET_WM_PID of a window, or None when it has none."""
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        nitems, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = self.x.XGetWindowProperty(
            self.dpy, window, self.net_wm_pid, 0, 1, 0, self.cardinal,
            ctypes.byref(actual_type), ctypes.byref(actual_format),
            ctypes.byref(nitems), ctypes.byref(after), ctypes.byref(data))
        pid = None
        if status == 0 and data.value:
            if actual_format.value == 32 and nitems.value >= 1:
                pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]
            self.x.XFree(data)
        return pid

    def find_mapped_window(self, known, pid, min_size=100):
        """A top-level window not in `known`, viewable, at least min_size on
        each side, and not marked as another process's (pid None: any
        process's). Returns (window, attributes) or None."""
        for window in reversed(self.top_level_windows()):
            if window in known:
                continue
            attrs = self.attributes(window)
            if attrs is None or attrs.map_state != IS_VIEWABLE:
                continue
            if attrs.width < min_size or attrs.height < min_size:
                continue
            owner = self.window_pid(window) if pid is not None else None
            if owner is not None and owner != pid:
                continue
            return window, attrs
        return None


def child_environment(display):
    env = dict(os.environ)
    env["DISPLAY"] = display
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("XAUTHORITY", None)
    return env


# ------------------------------------------------------------ commands ----

def _program_index(words):
    """Where the program is in argv, past an `env VAR=VALUE ...` prefix."""
    i = 0
    if os.path.basename(words[0]) == "env":
        i = 1
        while i < len(words) and ("=" in words[i] or words[i].startswith("-")):
            i += 1
    return i


def command_words(command, snapshot_dir=None, tool=()):
    """A shell-quoted command line as argv, with the words of `tool` (say
    valgrind and its options) put before the program, after any `env
    VAR=VALUE ...` prefix. With snapshot_dir, a program named by a path
    inside this repository (e.g. build/torvenka) is copied there first, so a
    rebuild during the run cannot change what is measured."""
    words = shlex.split(command)
    if not words:
        raise ValueError("empty command")
    i = _program_index(words)
    if snapshot_dir is not None and i < len(words) and "/" in words[i]:
        program = os.path.abspath(words[i])
        if os.path.isfile(program) and program.startswith(REPO_ROOT + os.sep):
            dest_dir = tempfile.mkdtemp(prefix="prog-", dir=snapshot_dir)
            dest = os.path.join(dest_dir, os.path.basename(program))
            shutil.copy2(program, dest)
            words = words[:i] + [dest] + words[i + 1:]
    return words[:i] + list(tool) + words[i:]


def start(words, env):
    """Starts a program; returns (process, start time). The clock is read
    just before fork/exec."""
    t0 = time.monotonic()
    proc = subprocess.Popen(words, env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    return proc, t0


def wait_mapped(xlib, proc, t0, known, timeout=30.0, interval=0.002, any_pid=False):
    """Polls every ~2 ms, in this process, for the program's top-level window
    to become viewable. Returns (milliseconds since t0, window id, attrs).
    any_pid: accept a window that names another process (the program runs
    under a tool such as strace or perf)."""
    deadline = t0 + timeout
    while True:
        found = xlib.find_mapped_window(known, None if any_pid else proc.pid)
        now = time.monotonic()
        if found:
            return (now - t0) * 1000.0, found[0], found[1]
        if proc.poll() is not None:
            raise RuntimeError("program exited (status %s) before mapping a window"
                               % proc.returncode)
        if now > deadline:
            raise RuntimeError("no window mapped within %.0f s" % timeout)
        time.sleep(interval)


def _exited_unreaped(pid):
    """True once the child has exited; it is left unreaped (a zombie keeps
    its pid and process group id from being reused)."""
    flags = os.WEXITED | os.WNOHANG | os.WNOWAIT
    result = os.waitid(os.P_PID, pid, flags)
    return result is not None and result.si_pid == pid


def _signal_group(pgid, sig):
    try:
        os.killpg(pgid, sig)
    except (ProcessLookupError, PermissionError):
        pass


def stop(proc, first_signal=signal.SIGTERM, grace=3.0):
    """SIGTERM (or first_signal), then SIGKILL after 3 s (or grace), to the
    program and anything it started in the session this benchmark made for
    it; then waits."""
    if proc.returncode is None:
        _signal_group(proc.pid, first_signal)
        deadline = time.monotonic() + grace
        while not _exited_unreaped(proc.pid) and time.monotonic() < deadline:
            time.sleep(0.01)
        # The leader is a zombie or still running: the group id is ours.
        _signal_group(proc.pid, signal.SIGKILL)
    proc.wait()


def wait_windows_gone(xlib, baseline, timeout=5.0):
    """Waits until the root has no children beyond `baseline`, so the next
    program's windows can never be mistaken for the last one's."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if set(xlib.top_level_windows()) <= baseline:
            return
        time.sleep(0.005)


# -------------------------------------------------------------- /proc ----

def proc_status(pid):
    """Selected /proc/PID/status fields in KiB."""
    fields = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, value = line.partition(":")
            if key in ("VmHWM", "VmRSS", "RssAnon", "RssFile", "RssShmem", "Threads"):
                fields[key] = int(value.split()[0])
    return fields


CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_ticks_ms(pid):
    """utime + stime of the whole process from /proc/PID/stat, in ms
    (clock-tick resolution, 1000/CLK_TCK ms)."""
    with open("/proc/%d/stat" % pid) as f:
        data = f.read()
    fields = data[data.rindex(")") + 2:].split()
    utime, stime = int(fields[11]), int(fields[12])
    return (utime + stime) * 1000.0 / CLOCK_TICKS


def cpu_exact_ms(pid):
    """Sum over the live threads of the time they ran (schedstat, ns), in
    ms. Threads that ended are not counted."""
    total = 0
    task_dir = "/proc/%d/task" % pid
    for tid in os.listdir(task_dir):
        try:
            with open("%s/%s/schedstat" % (task_dir, tid)) as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total / 1e6


# ------------------------------------------------------------- xdotool ----

def xdotool(display, *args):
    env = child_environment(display)
    subprocess.run(["xdotool", *map(str, args)], env=env, check=True,
                   stdout=subprocess.DEVNULL)


def click(display, window, x, y, repeat=1, delay_ms=None):
    """A left click at x, y of the window's inner area (no window manager,
    so the top-level window is the program's own)."""
    args = ["mousemove", "--window", window, x, y, "click"]
    if repeat > 1:
        args += ["--repeat", repeat]
    if delay_ms is not None:
        args += ["--delay", delay_ms]
    args.append(1)
    xdotool(display, *args)


def parse_point(text):
    if text is None or text.lower() in ("", "none", "no"):
        return None
    x, _, y = text.partition(",")
    return int(x), int(y)


# ------------------------------------------------------------ figures ----

def median(values):
    return statistics.median(values) if values else float("nan")


def mib(kib):
    return kib / 1024.0


# ------------------------------------------------------- machine load ----

def cpu_counters():
    with open("/proc/stat") as f:
        values = [int(v) for v in f.readline().split()[1:]]
    idle = values[3] + values[4]  # idle + iowait
    return sum(values) - idle, sum(values)


def machine_busy(seconds=0.2):
    """Share of all CPUs' time that was busy over a short sample, in %."""
    busy0, total0 = cpu_counters()
    time.sleep(seconds)
    busy1, total1 = cpu_counters()
    return 100.0 * (busy1 - busy0) / max(1, total1 - total0)


def wait_idle(limit_percent, timeout=120.0):
    """Samples the machine's load until it is below limit_percent (or the
    timeout passes); returns the last sample, in %."""
    deadline = time.monotonic() + timeout
    busy = machine_busy()
    while busy >= limit_percent and time.monotonic() < deadline:
        busy = machine_busy(0.5)
    return busy
