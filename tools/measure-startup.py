#!/usr/bin/env python3
"""The start-up measurement behind tools/measure-startup.sh: launches the game and its three floors in turn on a
private X server and on a private headless Weston. On X11 it watches the server for each window to be mapped
and painted, drives the first sound cue through XTest and listens for it on the PulseAudio null sink
tools/with-null-audio.sh provides; on Wayland it reads the compositor's protocol log for each client's first
frame.

Usage (normally through tools/measure-startup.sh): measure-startup.py SOURCE_DIR BUILD_DIR RUNS

Per launch on X11: launch to the window mapped and to its board's first paint (and the CPU time spent until
then); resident memory 2 s after the paint; CPU time over the next 5 s of idling; then a click that plays the
first sound cue (for the game F2 starts a game, Escape closes the first game's Setup dialog, and the click
selects a ball), the delay until the cue reaches the null sink, and resident memory 2 s after the click.

Per launch on Wayland: launch to the first frame, the client's first commit of its window's surface with a
buffer attached as the compositor received it (and the CPU time spent until the compositor's log showed it);
resident memory 2 s after that frame; CPU time over the next 5 s of idling. A headless Weston has no input
devices and no way to fake any, so nothing is clicked there: the first cue is measured on X11 only.

Environment:
  GEMROW_MEASURE_SHOTS=DIR    save a PNG of every program's first painted window (X11) of the first run into DIR
  GEMROW_MEASURE_VERBOSE=1    print every launch's figures to stderr as they are taken
"""
import collections
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import wave
import struct

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import (SCREEN, SILENCE, Display, SessionError, SinkListener,  # noqa: E402
                      board_cell_centre, die_with_parent, portable_copy, start_game, start_x_server, stop)
WINDOW_TIMEOUT = 20.0   # launch to painted window
STEP_TIMEOUT = 10.0     # each step of driving a window
IDLE_MEMORY_AFTER = 2.0
IDLE_CPU_SPAN = 5.0
MEMORY_AFTER_CUE = 2.0
CUE_WAIT = 2.0          # how long the null sink is listened to after the click
FACE = (192, 192, 255)  # a board tile's face, which only the first paint of the game's board puts on screen
GAME_SETTINGS = b"[Next]\r\nShowNext=1\r\n[Sound]\r\nSelect=1\r\n"


class MeasureError(Exception):
    pass


# ---------------------------------------------------------------------------------------------------------------
# A program's figures from /proc.

def cpu_ms(pid):
    """CPU time of the process's live threads to the nanosecond: less at the mercy of other work than wall time."""
    total = 0
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return 0.0
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total / 1e6


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise MeasureError(f"process {pid} shows no resident memory")


# ---------------------------------------------------------------------------------------------------------------
# The cue's own lead-in.

def cue_lead_in(path):
    """Seconds of near-silence at the start of a sound file: the cue's own, not the program's, delay."""
    with wave.open(path, "rb") as w:
        width, channels, rate = w.getsampwidth(), w.getnchannels(), w.getframerate()
        frames = w.readframes(w.getnframes())
    if width == 1:
        values = [(b - 128) * 256 for b in frames]
    else:
        values = list(struct.unpack(f"<{len(frames) // 2}h", frames[: len(frames) // 2 * 2]))
    for index, value in enumerate(values):
        if abs(value) > SILENCE:
            return (index // channels) / rate
    return 0.0


# ---------------------------------------------------------------------------------------------------------------
# The four programs: how each is launched, when its window counts as painted, and how its first cue is driven.

def shows_face(display, geometry):
    """The game's board (and the bare windows'): a column through the first board column shows the tile face."""
    column = display.grab(geometry, left=26, width=1)
    return column is not None and any(column.at(0, y) == FACE for y in range(column.height))


def shows_tiles(display, geometry):
    """Same Game's playing area: a column through the window's middle shows a strongly coloured tile, which neither
    its grey background, its menu nor the empty screen has."""
    column = display.grab(geometry, left=geometry.width // 2, width=1)
    if column is None:
        return False
    for y in range(column.height):
        r, g, b = column.at(0, y)
        if max(r, g, b) - min(r, g, b) >= 96:
            return True
    return False


def drive_bare(display, process, window, geometry):
    """A click on the board plays the bare window's effect (none in the silent build)."""
    x, y = board_cell_centre(geometry, 4, 4)
    return display.click(geometry.x + x, geometry.y + y)


def drive_peer(display, process, window, geometry):
    """A click in the middle of the playing area selects a group of tiles: Same Game has no sound."""
    return display.click(geometry.x + geometry.width // 2, geometry.y + geometry.height // 2)


class Program:
    def __init__(self, label, command, title, painted, drive, plays_cue, cwd=None):
        self.label, self.command, self.title = label, command, title
        self.painted, self.drive, self.plays_cue, self.cwd = painted, drive, plays_cue, cwd
        self.runs = {"x11": [], "wayland": []}


def launch(program, env):
    log = tempfile.TemporaryFile()
    started = time.perf_counter()
    process = subprocess.Popen(program.command, cwd=program.cwd, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=log, start_new_session=True,
                               preexec_fn=die_with_parent)
    return started, process, log


def complaint(program, process, log, what):
    log.seek(0)
    tail = log.read().decode("utf-8", "replace").strip().splitlines()[-5:]
    status = process.poll()
    said = "".join(f"\n    {line}" for line in tail)
    ended = f" (it exited with status {status})" if status is not None else ""
    return MeasureError(f"{program.command[0]}: {what}{ended}{said}")


def wait_painted(display, program, started, process, log):
    """Launch to mapped and to painted (ms), and the CPU time spent until painted; the window and its geometry."""
    mapped = None
    deadline = started + WINDOW_TIMEOUT
    while time.perf_counter() < deadline:
        window, geometry = display.find(program.title)
        if window is not None:
            if mapped is None:
                mapped = time.perf_counter() - started
            if program.painted(display, geometry):
                painted = time.perf_counter() - started
                return mapped * 1000, painted * 1000, cpu_ms(process.pid), window, geometry
        if process.poll() is not None:
            raise complaint(program, process, log, f"ended before showing a window titled {program.title!r}")
        time.sleep(0.0005)
    what = "never mapped" if mapped is None else "mapped but never painted"
    raise complaint(program, process, log,
                    f"window titled {program.title!r} {what} within {WINDOW_TIMEOUT:.0f} s")


def measure(display, program, env, lead_in, shots=None):
    started, process, log = launch(program, env)
    try:
        mapped, painted, paint_cpu, window, geometry = wait_painted(display, program, started, process, log)
        if shots is not None:
            picture = display.grab(geometry)
            if picture is not None:
                name = program.label.replace(" ", "-").replace(",", "") + ".png"
                with open(os.path.join(shots, name), "wb") as f:
                    f.write(picture.png())
        time.sleep(max(0.0, started + painted / 1000 + IDLE_MEMORY_AFTER - time.perf_counter()))
        idle_rss = rss_kib(process.pid)
        cpu_before = cpu_ms(process.pid)
        time.sleep(IDLE_CPU_SPAN)
        idle_cpu = cpu_ms(process.pid) - cpu_before

        listener = SinkListener() if program.plays_cue else None
        try:
            clicked = program.drive(display, process, window, geometry)
            delay = None
            if listener is not None:
                heard = listener.first_sound_after(clicked, clicked + CUE_WAIT)
                if heard is not None:
                    delay = max(0.0, (heard - clicked - lead_in) * 1000)
        finally:
            if listener is not None:
                listener.close()
        time.sleep(max(0.0, clicked + MEMORY_AFTER_CUE - time.perf_counter()))
        if process.poll() is not None:
            raise complaint(program, process, log, "ended after the click")
        cue_rss = rss_kib(process.pid)
        return {"mapped": mapped, "painted": painted, "paint_cpu": paint_cpu, "idle_rss": idle_rss / 1024,
                "idle_cpu": max(0.0, idle_cpu), "cue_rss": cue_rss / 1024, "cue_delay": delay}
    finally:
        stop(process)
        log.close()


def warm_up(display, program, env):
    """One launch to the painted window, so no program pays for the first read of its files from disk."""
    started, process, log = launch(program, env)
    try:
        wait_painted(display, program, started, process, log)
    finally:
        stop(process)
        log.close()


# ---------------------------------------------------------------------------------------------------------------
# Wayland: a headless Weston, and each client's first frame as the compositor saw it.

# The desktop shell's panel redraws now and then; without it nothing but the measured program commits a surface
# once the shell is up, so object numbers in the log (which are per client) cannot be mistaken.
WESTON_CONFIG = "[shell]\npanel-position=none\n"
# libwayland prints each request as it arrives: "[ms.us] interface@id.request(arguments)", the wall clock's
# microseconds modulo 2^32 written as milliseconds.
PROTOCOL_LINE = re.compile(r"^\[\s*(\d+)\.(\d{3})\]\s(\S.*)$")
TOPLEVEL = re.compile(r"\.get_xdg_surface\(new id \w+@\d+, wl_surface@(\d+)\)")
ATTACH = re.compile(r"^wl_surface@(\d+)\.attach\((\S+?), ")
COMMIT = re.compile(r"^wl_surface@(\d+)\.commit\(\)")
PROTOCOL_WRAP = 1 << 32


def protocol_clock():
    """Now, on the clock of the protocol log's stamps."""
    return time.time_ns() // 1000 % PROTOCOL_WRAP


class Compositor:
    """A headless Weston of its own, run with WAYLAND_DEBUG=server. A client's first frame is its first commit of
    a surface that has the window role (xdg-shell's toplevel) with a buffer attached: one rule for the Qt and
    the GTK clients alike, timed by the compositor's clock rather than by the client's own account."""

    def __init__(self, runtime):
        self.runtime = runtime
        self.socket = "gemrow-measure"
        with open(os.path.join(runtime, "weston.ini"), "w") as f:
            f.write(WESTON_CONFIG)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET")}
        env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DEBUG="server")
        self.lock = threading.Lock()
        self.frame = threading.Event()
        self.since = None     # the launch being watched, on the log's clock
        self.first = None     # its first frame, in µs after the launch
        self.windows = set()  # its surfaces with the window role
        self.filled = set()   # those of them with a buffer attached and not yet committed
        self.said = collections.deque(maxlen=10)  # the compositor's own last words, for a failure
        try:
            self.process = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", f"--socket={self.socket}", "--idle-time=0",
                 f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", f"--config={os.path.join(runtime, 'weston.ini')}"],
                env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                start_new_session=True, preexec_fn=die_with_parent)
        except FileNotFoundError:
            raise MeasureError("weston is missing (Debian package weston)") from None
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        path = os.path.join(runtime, self.socket)
        deadline = time.monotonic() + STEP_TIMEOUT
        while not os.path.exists(path):
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise MeasureError("weston did not start:" + "".join(f"\n    {line}" for line in self.said))
            time.sleep(0.01)

    def _read(self):
        try:
            for raw in self.process.stderr:
                self._note(raw.decode("utf-8", "replace").rstrip("\n"))
        except (OSError, ValueError):
            pass  # the pipe was closed under the reader: the compositor is gone, and nothing more will come

    def _note(self, line):
        """Takes one line of the compositor's log: a protocol request of the watched client, or its own words."""
        match = PROTOCOL_LINE.match(line)
        if not match:
            self.said.append(line)
            return
        stamp = int(match[1]) * 1000 + int(match[2])
        request = match[3]
        with self.lock:
            if self.since is None or self.first is not None:
                return
            after = (stamp - self.since) % PROTOCOL_WRAP
            if after > PROTOCOL_WRAP // 2:
                return  # before the launch
            if (found := TOPLEVEL.search(request)):
                self.windows.add(found[1])
            elif (found := ATTACH.match(request)):
                if found[1] in self.windows:
                    (self.filled.discard if found[2] == "nil" else self.filled.add)(found[1])
            elif (found := COMMIT.match(request)) and found[1] in self.filled:
                self.first = after
                self.frame.set()

    def watch(self):
        """Starts watching for the next client's first frame; returns the moment, on the log's clock."""
        with self.lock:
            self.since, self.first = protocol_clock(), None
            self.windows, self.filled = set(), set()
            self.frame.clear()
        return self.since

    def first_frame(self, timeout):
        """The watched client's first frame in ms after watch(), or None within timeout seconds."""
        if not self.frame.wait(timeout):
            return None
        with self.lock:
            return self.first / 1000

    def environment(self, env):
        """A client's environment: on this compositor, and nowhere else."""
        env = dict(env, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland",
                   GDK_BACKEND="wayland")  # GTK's own choice; Qt reads QT_QPA_PLATFORM
        env.pop("DISPLAY", None)
        return env

    def close(self):
        # The reader ends at the end of the log, once the compositor is gone; its pipe is closed only then, as
        # closing it under a read in progress ends the reader with a traceback instead.
        stop(self.process)
        self.reader.join(STEP_TIMEOUT)
        self.process.stderr.close()


def wait_first_frame(compositor, program, started, process, log):
    """Launch to first frame (ms), and the CPU time spent by the time the compositor's log showed it."""
    deadline = started + WINDOW_TIMEOUT
    while time.perf_counter() < deadline:
        frame = compositor.first_frame(0.0005)
        if frame is not None:
            return frame, cpu_ms(process.pid)
        if process.poll() is not None:
            raise complaint(program, process, log, "ended before its first frame on Wayland")
    raise complaint(program, process, log, f"no frame on Wayland within {WINDOW_TIMEOUT:.0f} s")


def measure_wayland(compositor, program, env):
    compositor.watch()
    started, process, log = launch(program, env)
    try:
        painted, paint_cpu = wait_first_frame(compositor, program, started, process, log)
        time.sleep(max(0.0, started + painted / 1000 + IDLE_MEMORY_AFTER - time.perf_counter()))
        idle_rss = rss_kib(process.pid)
        cpu_before = cpu_ms(process.pid)
        time.sleep(IDLE_CPU_SPAN)
        idle_cpu = cpu_ms(process.pid) - cpu_before
        if process.poll() is not None:
            raise complaint(program, process, log, "ended while idling on Wayland")
        return {"painted": painted, "paint_cpu": paint_cpu, "idle_rss": idle_rss / 1024,
                "idle_cpu": max(0.0, idle_cpu)}
    finally:
        stop(process)
        log.close()


def warm_up_wayland(compositor, program, env):
    compositor.watch()
    started, process, log = launch(program, env)
    try:
        wait_first_frame(compositor, program, started, process, log)
    finally:
        stop(process)
        log.close()


# ---------------------------------------------------------------------------------------------------------------
# The report.

FIGURES = {
    "x11": [
        ("mapped", "launch to window mapped, ms", "{:.1f}"),
        ("painted", "launch to first paint, ms", "{:.1f}"),
        ("paint_cpu", "CPU time to first paint, ms", "{:.1f}"),
        ("idle_rss", "resident after 2 s idle, MiB", "{:.1f}"),
        ("cue_rss", "resident 2 s after first cue, MiB", "{:.1f}"),
        ("idle_cpu", "CPU in 5 s idle, ms", "{:.1f}"),
        ("cue_delay", "first cue: click to null sink, ms", "{:.1f}"),
    ],
    "wayland": [
        ("painted", "launch to first frame, ms", "{:.1f}"),
        ("paint_cpu", "CPU time to first frame, ms", "{:.1f}"),
        ("idle_rss", "resident after 2 s idle, MiB", "{:.1f}"),
        ("idle_cpu", "CPU in 5 s idle, ms", "{:.1f}"),
    ],
}
LABEL_WIDTH = max(len(label) for figures in FIGURES.values() for _, label, _ in figures) + 2
CELL_WIDTH = 22


def median(program, server, key):
    values = [run[key] for run in program.runs[server] if run.get(key) is not None]
    return (statistics.median(values), len(values)) if values else (None, 0)


def table(programs, server):
    game, floors = programs[0], programs[1:]
    out = [" " * LABEL_WIDTH + f"{game.label:>12}" + "".join(f"{floor.label:>{CELL_WIDTH}}" for floor in floors)]
    for key, label, form in FIGURES[server]:
        ours, _ = median(game, server, key)
        line = f"{label:<{LABEL_WIDTH}}" + f"{form.format(ours) if ours is not None else 'never':>12}"
        for floor in floors:
            theirs, _ = median(floor, server, key)
            if key == "cue_delay" and not floor.plays_cue:
                cell = "no sound"
            elif theirs is None:
                cell = "never"
            else:
                cell = form.format(theirs)
                cell += f" {ours / theirs:5.2f}x" if ours is not None and theirs > 0 else "       "
            line += f"{cell:>{CELL_WIDTH}}"
        out.append(line)
    return out


def report(programs, runs):
    game, floors = programs[0], programs[1:]
    out = [f"Start-up and memory, {runs} runs of each program on each display server, launched in turn (A on X11, "
           "A on Wayland, B on X11, ...); medians. 'x' is "
           f"{game.label}'s figure over the floor's.",
           "",
           f"X11: Xvfb {SCREEN[0]}x{SCREEN[1]}x24, PulseAudio null sink."]
    out += table(programs, "x11")

    def heard(program):
        if not program.plays_cue:
            return "no sound"
        return f"{median(program, 'x11', 'cue_delay')[1]} of {len(program.runs['x11'])}"
    out.append(f"{'first cue heard, runs':<{LABEL_WIDTH}}{heard(game):>12}"
               + "".join(f"{heard(floor):>{CELL_WIDTH}}" for floor in floors))
    out += ["",
            f"Wayland: headless Weston {SCREEN[0]}x{SCREEN[1]}; first frame = first commit of the window's surface "
            "with a buffer, as the compositor received it."]
    out += table(programs, "wayland")
    ours_wayland, _ = median(game, "wayland", "idle_rss")
    ours_x11, _ = median(game, "x11", "idle_rss")
    if ours_wayland is not None and ours_x11:
        out.append(f"{'resident after 2 s idle, over X11':<{LABEL_WIDTH}}{ours_wayland / ours_x11:11.2f}x")
    out.append("")
    out.append(f"The silent bare window and {floors[-1].label} play no sound: their 'after first cue' figure is "
               "taken 2 s after the same kind of click. Nothing is clicked on Wayland: a headless Weston has no "
               "input devices.")
    return "\n".join(out)


# ---------------------------------------------------------------------------------------------------------------

def main():
    source, build, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    # The game in its own Russian, or in English through its settings; its Setup dialog's title is the language's.
    language = sys.argv[4] if len(sys.argv) > 4 else "ru"
    settings = GAME_SETTINGS + (b"[Player]\r\nLanguage=en\r\n" if language == "en" else b"")
    setup_title = "Gemrow settings" if language == "en" else "Настройки Gemrow"

    def drive_this_game(display, process, window, geometry):
        return display.click(*start_game(display, process, window, geometry, setup_title))
    verbose = os.environ.get("GEMROW_MEASURE_VERBOSE") == "1"
    shots = os.environ.get("GEMROW_MEASURE_SHOTS")
    if shots:
        os.makedirs(shots, exist_ok=True)

    def on_signal(number, frame):
        raise KeyboardInterrupt
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGHUP, on_signal)

    workdir = tempfile.mkdtemp(prefix="gemrow-measure.")
    server = None
    display = None
    compositor = None
    try:
        # The game reads its settings beside the executable: a copy of its own, with the "Select" cue on and no
        # landing cells on the board, so that every coloured cell after the start is a ball to click.
        portable_copy(build, workdir, settings)

        server, display_name = start_x_server()
        display = Display(display_name)
        env = dict(os.environ, DISPLAY=display_name, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        env.pop("LANGUAGE", None)  # the C locale's Russian, whatever language list the desktop has
        # No session bus for anyone: the same for every program, whatever desktop the measurement is started from.
        for name in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                     "QT_FONT_DPI", "GDK_SCALE", "GDK_BACKEND", "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"):
            env.pop(name, None)
        runtime = os.path.join(workdir, "wayland")
        os.mkdir(runtime, 0o700)
        compositor = Compositor(runtime)
        wayland_env = compositor.environment(env)

        programs = [
            Program("Gemrow", [os.path.join(workdir, "gemrow")], "Gemrow", shows_face, drive_this_game, True, workdir),
            Program("bare window", [os.path.join(build, "gemrow-bare-window")], "Gemrow bare window",
                    shows_face, drive_bare, True),
            Program("bare, no sound", [os.path.join(build, "gemrow-bare-window-silent")],
                    "Gemrow bare window (silent)", shows_face, drive_bare, False),
            Program("Same Game", ["/usr/games/sgt-samegame"], "Same Game", shows_tiles, drive_peer, False),
        ]
        lead_in = cue_lead_in(os.path.join(source, "resources", "sounds", "SELECT.wav"))

        for program in programs:
            warm_up(display, program, env)
            warm_up_wayland(compositor, program, wayland_env)
        for run in range(runs):
            for program in programs:
                program.runs["x11"].append(measure(display, program, env, lead_in, shots if run == 0 else None))
                program.runs["wayland"].append(measure_wayland(compositor, program, wayland_env))
                if verbose:
                    for server_name, figures in program.runs.items():
                        shown = ", ".join(f"{k} {v:.1f}" if v is not None else f"{k} none"
                                          for k, v in figures[-1].items())
                        print(f"run {run + 1} {program.label} on {server_name}: {shown}", file=sys.stderr,
                              flush=True)
            if not verbose:
                print(f"run {run + 1} of {runs} done", file=sys.stderr, flush=True)
        print(report(programs, runs))
        return 0
    except (MeasureError, SessionError) as error:
        print(f"measure-startup: {error}", file=sys.stderr)
        return 1
    except KeyboardInterrupt:
        print("measure-startup: stopped", file=sys.stderr)
        return 130
    finally:
        if display is not None:
            display.close()
        if server is not None:
            stop(server)
        if compositor is not None:
            compositor.close()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
