"""A private X server and what a test or a measurement does with it: find a window by its title, read its
pixels back, press keys and click through XTest, ask it to close; the processes started on it; and a recorder of
what the PulseAudio null sink of tools/with-null-audio.sh plays. Plain ctypes over libX11 and libXtst, and
parec, so it needs nothing beyond Debian's libx11-6, libxtst6 and pulseaudio-utils.
"""
import contextlib
import ctypes
import functools
import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import threading
import time
import zlib

SCREEN = (1024, 768)
STEP_TIMEOUT = 10.0  # each step of driving a window


class SessionError(Exception):
    """A step of driving a program failed: what was waited for never came, or a tool did not start."""


class XError(SessionError):
    pass


class AudioError(SessionError):
    pass

# ---------------------------------------------------------------------------------------------------------------
# The X server, through Xlib and XTest.

Window = ctypes.c_ulong


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class Geometry:
    """A viewable top-level window: where it is on the screen and its size."""

    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height


class Picture:
    """Pixels read back from the screen, as (r, g, b) by window-relative position."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def at(self, x, y):
        row = self.rows[y]
        return row[3 * x], row[3 * x + 1], row[3 * x + 2]

    def png(self):
        def chunk(kind, payload):
            return (struct.pack(">I", len(payload)) + kind + payload
                    + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF))
        raw = b"".join(b"\0" + bytes(row) for row in self.rows)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
                + chunk(b"IEND", b""))


class Display:
    IS_VIEWABLE = 2
    Z_PIXMAP = 2
    KEY_F2, KEY_ESCAPE, KEY_RETURN, KEY_CONTROL = 0xFFBF, 0xFF1B, 0xFF0D, 0xFFE3

    def __init__(self, name):
        x = self.x = ctypes.CDLL("libX11.so.6")
        t = self.xtest = ctypes.CDLL("libXtst.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = Window
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                                 ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
        x.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(XWindowAttributes)]
        x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                            ctypes.POINTER(Window)]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x.XSetInputFocus.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_ulong]
        x.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int)]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XGetWindowProperty.argtypes = [ctypes.c_void_p, Window, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                         ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
        t.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        t.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        t.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                           ctypes.c_ulong]
        # A window may vanish between two requests; that is an answer, not an error.
        self._ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        x.XSetErrorHandler(self._ignore_errors)
        self.display = x.XOpenDisplay(name.encode())
        if not self.display:
            raise XError(f"cannot open X display {name}")
        self.root = x.XDefaultRootWindow(self.display)
        self.net_wm_name = x.XInternAtom(self.display, b"_NET_WM_NAME", 0)
        self.utf8_string = x.XInternAtom(self.display, b"UTF8_STRING", 0)

    def close(self):
        self.x.XCloseDisplay(self.display)

    def find(self, title):
        """The viewable top-level window titled title and its geometry, or (None, None)."""
        x = self.x
        root_return, parent, children, count = Window(), Window(), ctypes.POINTER(Window)(), ctypes.c_uint()
        if not x.XQueryTree(self.display, self.root, ctypes.byref(root_return), ctypes.byref(parent),
                            ctypes.byref(children), ctypes.byref(count)):
            return None, None
        try:
            for i in range(count.value):
                if self.title(children[i]) == title:
                    geometry = self.geometry(children[i])
                    if geometry is not None:
                        return children[i], geometry
            return None, None
        finally:
            if children:
                x.XFree(children)

    def title(self, window):
        """The window's title as the desktop shows it: _NET_WM_NAME in UTF-8, else the Latin-1 WM_NAME."""
        kind, unit, count, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), \
            ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.display, window, self.net_wm_name, 0, 1024, 0, self.utf8_string,
                                     ctypes.byref(kind), ctypes.byref(unit), ctypes.byref(count), ctypes.byref(after),
                                     ctypes.byref(data)) == 0 and data.value:
            try:
                if kind.value == self.utf8_string and unit.value == 8:
                    return ctypes.string_at(data.value, count.value).decode("utf-8", "replace")
            finally:
                self.x.XFree(data)
        name = ctypes.c_char_p()
        if not self.x.XFetchName(self.display, window, ctypes.byref(name)) or name.value is None:
            return None
        try:
            return name.value.decode("latin-1")
        finally:
            self.x.XFree(name)

    def geometry(self, window):
        attributes = XWindowAttributes()
        if not self.x.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
            return None
        if attributes.map_state != self.IS_VIEWABLE:
            return None
        x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
        self.x.XTranslateCoordinates(self.display, window, self.root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                     ctypes.byref(child))
        return Geometry(x.value, y.value, attributes.width, attributes.height)

    def grab(self, geometry, left=0, top=0, width=None, height=None):
        """What the screen shows of a window's rectangle (window-relative), clipped to the screen."""
        width = geometry.width - left if width is None else width
        height = geometry.height - top if height is None else height
        sx, sy = geometry.x + left, geometry.y + top
        width, height = min(width, SCREEN[0] - sx), min(height, SCREEN[1] - sy)
        if width <= 0 or height <= 0 or sx < 0 or sy < 0:
            return None
        image = self.x.XGetImage(self.display, self.root, sx, sy, width, height, 0xFFFFFFFF, self.Z_PIXMAP)
        if not image:
            return None
        try:
            img = image.contents
            data = ctypes.string_at(img.data, img.bytes_per_line * height)
            rows = []
            for y in range(height):
                line = data[y * img.bytes_per_line: y * img.bytes_per_line + 4 * width]
                row = bytearray(3 * width)
                row[0::3], row[1::3], row[2::3] = line[2::4], line[1::4], line[0::4]
                rows.append(row)
            return Picture(width, height, rows)
        finally:
            self.x.XDestroyImage(image)

    def close_window(self, window):
        """Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW)."""
        CLIENT_MESSAGE = 33
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = self.x.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        self.x.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.x.XSync(self.display, 0)

    def focused(self):
        """The window that has the keyboard's input focus (0 for none, 1 for whatever is under the pointer)."""
        window, revert = Window(), ctypes.c_int()
        self.x.XGetInputFocus(self.display, ctypes.byref(window), ctypes.byref(revert))
        return window.value

    def focus(self, window, what):
        """Gives window the input focus, as a window manager would on a click, and waits until the server reports
        it there. Without a window manager nobody else does, and the focus stays on whatever is under the
        pointer: keys would reach no window of the program. The server refuses the focus to a window that is
        not viewable yet, so the request is repeated until it holds."""
        def holds():
            if self.focused() == window:
                return True
            self.x.XSetInputFocus(self.display, window, 1, 0)  # RevertToPointerRoot, CurrentTime
            self.x.XSync(self.display, 0)
            return False
        wait_for(f"the input focus on {what}", holds)

    def key(self, keysym):
        code = self.x.XKeysymToKeycode(self.display, keysym)
        self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x.XSync(self.display, 0)

    def chord(self, modifier, keysym):
        """A key pressed with a modifier held, as Ctrl+S."""
        held = self.x.XKeysymToKeycode(self.display, modifier)
        code = self.x.XKeysymToKeycode(self.display, keysym)
        self.xtest.XTestFakeKeyEvent(self.display, held, 1, 0)
        self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.xtest.XTestFakeKeyEvent(self.display, held, 0, 0)
        self.x.XSync(self.display, 0)

    def type(self, text):
        """Types text of lower-case Latin letters, digits, "." and "-", whose keysyms are their own codes and
        need no Shift."""
        for char in text:
            if not ("a" <= char <= "z" or "0" <= char <= "9" or char in ".-"):
                raise XError(f"cannot type {char!r} without Shift")
            self.key(ord(char))

    def move_pointer(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.display, 0, x, y, 0)
        self.x.XSync(self.display, 0)

    def press(self, pressed):
        self.xtest.XTestFakeButtonEvent(self.display, 1, 1 if pressed else 0, 0)
        self.x.XSync(self.display, 0)

    def click(self, x, y):
        """A plain left click at a screen position; returns the moment the release went to the server."""
        self.move_pointer(x, y)
        time.sleep(0.05)
        self.press(True)
        time.sleep(0.05)
        released = time.perf_counter()
        self.press(False)
        return released


def start_x_server():
    """A private Xvfb on a display number it picks itself, so several measurements can run side by side."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                               "-nolisten", "tcp", "-noreset"],
                              pass_fds=[write_end], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True, preexec_fn=die_with_parent)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 10
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            piece = pipe.read(1)
            if not piece:
                break
            number += piece
    if not number.strip().isdigit():
        server.kill()
        server.wait()
        raise XError("Xvfb did not start (Debian package xvfb)")
    return server, ":" + number.strip().decode()


# ---------------------------------------------------------------------------------------------------------------
# A program's process and its end.

LIBC = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1


def die_with_parent():
    LIBC.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def stop(process):
    """Ends the program and anything it started (its own process group)."""
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(3)
        except subprocess.TimeoutExpired:
            pass
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


# ---------------------------------------------------------------------------------------------------------------
# What the null sink plays.

SINK_RATE, SINK_CHANNELS = 44100, 2
SILENCE = 300  # of 32768: quieter samples count as silence


class SinkListener:
    """Records the null sink's monitor from before the click and tells when the first audible sample got there.

    The recorder asks for 5 ms of latency, which the sink then runs at: a chunk arrives within about 5 ms of
    the sink mixing it, so the delay is known to a few ms. At a larger latency the monitor misses what the sink
    mixes by rewinding, which is how a stream that has just started gets mixed: a 70 ms cue would go unheard.
    The sink's own timing stays as it is: with rewinds (as a desktop's sink has them) a cue can still go
    unheard when its program drops the stream before the sink got to mix it, about one cue in five."""

    def __init__(self):
        if not os.environ.get("PULSE_SERVER"):
            raise AudioError("no null sink to record: run under tools/with-null-audio.sh")
        self.chunks = []  # (arrival time, samples so far before this chunk, chunk bytes)
        self.lock = threading.Lock()
        try:
            self.recorder = subprocess.Popen(
                ["parec", "--device=@DEFAULT_MONITOR@", "--raw", "--format=s16le", f"--rate={SINK_RATE}",
                 f"--channels={SINK_CHANNELS}", "--latency-msec=5", "--client-name=gemrow-listener"],
                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                start_new_session=True, preexec_fn=die_with_parent)
        except FileNotFoundError:
            raise AudioError("parec is missing (Debian package pulseaudio-utils)") from None
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline and self._frames() < SINK_RATE // 10:
            if self.recorder.poll() is not None:
                self.close()
                raise AudioError("parec could not record the null sink's monitor")
            time.sleep(0.01)
        if self._frames() < SINK_RATE // 10:
            self.close()
            raise AudioError("the null sink's monitor delivered nothing")

    def _read(self):
        frames = 0
        leftover = b""
        fd = self.recorder.stdout.fileno()
        while True:
            try:
                data = os.read(fd, 4096)
            except OSError:
                return
            now = time.perf_counter()
            if not data:
                return
            data = leftover + data
            usable = len(data) - len(data) % (2 * SINK_CHANNELS)
            leftover = data[usable:]
            with self.lock:
                self.chunks.append((now, frames, data[:usable]))
            frames += usable // (2 * SINK_CHANNELS)

    def _frames(self):
        with self.lock:
            if not self.chunks:
                return 0
            _, before, data = self.chunks[-1]
            return before + len(data) // (2 * SINK_CHANNELS)

    def first_sound_after(self, moment, deadline):
        """When the first audible sample after moment (a time.perf_counter() reading) reached the sink, or None
        by deadline."""
        checked = 0
        while True:
            with self.lock:
                fresh = self.chunks[checked:]
            for arrival, _, data in fresh:
                checked += 1
                if arrival < moment:
                    continue
                samples = struct.unpack(f"<{len(data) // 2}h", data)
                for index, value in enumerate(samples):
                    if abs(value) > SILENCE:
                        # The chunk arrived with its last frame; an earlier frame reached the sink earlier.
                        later_frames = (len(samples) - index) // SINK_CHANNELS
                        return arrival - later_frames / SINK_RATE
            if time.perf_counter() > deadline:
                return None
            time.sleep(0.005)

    def heard_length(self, moment, deadline, gap=0.1):
        """How long the first sound after moment lasted, in seconds, from its first audible sample to its last
        before a silence of gap seconds; None when nothing was heard by deadline. Waits for that silence, or
        for deadline, which then ends the sound where the recording stands."""
        checked = 0
        first = last = None  # frame numbers on the monitor's recording
        while True:
            with self.lock:
                fresh = self.chunks[checked:]
            for arrival, before, data in fresh:
                checked += 1
                if first is None and arrival < moment:
                    continue
                samples = struct.unpack(f"<{len(data) // 2}h", data)
                for index, value in enumerate(samples):
                    if abs(value) > SILENCE:
                        frame = before + index // SINK_CHANNELS
                        if first is None:
                            first = frame
                        elif frame - last > gap * SINK_RATE:
                            return (last - first + 1) / SINK_RATE
                        last = frame
                end = before + len(samples) // SINK_CHANNELS
                if last is not None and end - last > gap * SINK_RATE:
                    return (last - first + 1) / SINK_RATE
            if time.perf_counter() > deadline:
                return None if first is None else (last - first + 1) / SINK_RATE
            time.sleep(0.005)

    def close(self):
        # The reader ends at the end of the recording; the pipe is closed after it, never under a read.
        stop(self.recorder)
        self.reader.join(STEP_TIMEOUT)
        self.recorder.stdout.close()


# ---------------------------------------------------------------------------------------------------------------
# The game's own window.

@functools.cache
def client_area():
    """The game's client area, (width, height), as ui/window/ClientArea.h gives it to the game."""
    header = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui", "window", "ClientArea.h")
    with open(header, encoding="utf-8") as source:
        found = re.search(r"kClientArea\{(\d+), (\d+)\}", source.read())
    if not found:
        raise SessionError(f"no kClientArea{{width, height}} in {header}")
    return int(found.group(1)), int(found.group(2))


FACE = (192, 192, 255)  # a free tile's face, at its centre


def board_cell_centre(geometry, col, row):
    """Window-relative centre of a board cell: the client area sits at the window's bottom, under the menu bar,
    the board at (4, 49) in it inside a 2-pixel frame, 40-pixel cells."""
    top = geometry.height - client_area()[1]
    return 4 + 2 + 40 * col + 20, top + 49 + 2 + 40 * row + 20


def wait_for(what, condition, timeout=STEP_TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.01)
    raise XError(f"timed out after {timeout:.0f} s waiting for {what}")


def close_and_wait(display, window, process, timeout=15):
    """Closes the game's window as a window manager's close box does and waits for the program to end: its exit
    status."""
    display.close_window(window)
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        raise SessionError(f"the program did not end within {timeout} s of its window being closed") from None


def start_game(display, process, window, geometry, setup_title="Настройки Gemrow"):
    """Starts a game (F2; the first game's Setup dialog, setup_title in the game's language, is closed with
    Escape) and returns the screen position of a ball on the board, a click on which selects it and plays the
    "Select" cue."""
    # The board as first painted, a free tile in every cell: what an empty cell looks like below. Read before that
    # paint, the screen there would show whatever was under the window.
    def first_paint():
        board = display.grab(geometry)
        if board is None:
            return None
        centres = {board.at(*board_cell_centre(geometry, col, row)) for col in range(9) for row in range(9)}
        return centres if centres == {FACE} else None
    empty = wait_for("the board's first paint", first_paint)
    display.focus(window, "the game's window")
    display.key(Display.KEY_F2)

    def setup_dialog():
        if process.poll() is not None:
            raise XError(f"the game exited (status {process.returncode}) after F2")
        return display.find(setup_title)[0]
    dialog = wait_for("the Setup dialog after F2", setup_dialog)
    display.focus(dialog, "the Setup dialog")
    display.key(Display.KEY_ESCAPE)
    wait_for("the Setup dialog to close after Escape", lambda: display.geometry(dialog) is None)

    def vivid(colour):
        return max(colour) - min(colour) >= 96

    def a_ball():
        # Without a window manager the closed dialog's pixels stay on the board until the board repaints them:
        # only a board whose every cell shows a free tile or a ball has been painted since.
        picture = display.grab(geometry)
        centres = [board_cell_centre(geometry, col, row) for row in range(9) for col in range(9)]
        colours = [picture.at(x, y) for x, y in centres]
        if any(colour not in empty and not vivid(colour) for colour in colours):
            return None
        for (x, y), colour in zip(centres, colours):
            if colour not in empty:
                return geometry.x + x, geometry.y + y
        return None
    return wait_for("a ball on the board after the game started", a_ball)


def drive_game(display, process, window, geometry):
    """Starts a game and clicks a ball, which plays the "Select" cue. Returns the click's moment."""
    return display.click(*start_game(display, process, window, geometry))


def portable_copy(build, folder, settings):
    """A copy of the built game in folder, with what a portable copy has beside it (its sounds' module and its
    help) and the given settings file; returns the program's path."""
    for name in ("gemrow", "libgemrow-sound.so", "gemrow.html", "gemrow_en.html"):
        if os.path.exists(os.path.join(build, name)):
            shutil.copy2(os.path.join(build, name), os.path.join(folder, name))
    with open(os.path.join(folder, "gemrow.ini"), "wb") as f:
        f.write(settings)
    return os.path.join(folder, "gemrow")


def focused_dialog(display, process, title):
    """The game's dialog titled title, once it shows, with the keyboard's focus given to it; fails at once should
    the game end meanwhile."""
    def shown():
        if process.poll() is not None:
            raise SessionError(f"the game ended (status {process.returncode})")
        return display.find(title)[0]
    dialog = wait_for(f'the dialog "{title}"', shown)
    display.focus(dialog, f'the dialog "{title}"')
    return dialog


@contextlib.contextmanager
def running_game(build, settings, environment):
    """A portable copy of the built game with these settings, in a folder of its own, started on an X server of its
    own with os.environ changed by environment (a value of None unsets the variable); yields the display, the
    process, its main window and that window's geometry, and the folder. Everything is stopped and the folder
    removed afterwards; a SessionError raised inside carries what the program said on its way out."""
    server, name = start_x_server()
    folder = tempfile.mkdtemp(prefix="gemrow-game-")
    errors = open(os.path.join(folder, "stderr.txt"), "w+b")
    process = None
    display = None
    try:
        program = portable_copy(build, folder, settings)
        env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        for variable, value in environment.items():
            if value is None:
                env.pop(variable, None)
            else:
                env[variable] = value
        if env.get("ASAN_OPTIONS"):  # as in exit-with-sound.py: Qt's X11 keyboard set-up
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        process = subprocess.Popen([program], cwd=folder, env=env, stdin=subprocess.DEVNULL, stdout=errors,
                                   stderr=errors, start_new_session=True)
        display = Display(name)
        window, geometry = wait_for("the main window", lambda: display.find("Gemrow")[0] and display.find("Gemrow"),
                                    20.0)
        yield display, process, window, geometry, folder
    except SessionError as error:
        errors.seek(0)
        said = errors.read().decode("utf-8", "replace").strip()
        raise SessionError(str(error) + (f"\nthe program said:\n{said}" if said else "")) from None
    finally:
        if display is not None:
            display.close()
        if process is not None:
            stop(process)
        errors.close()
        stop(server)
        shutil.rmtree(folder, ignore_errors=True)
