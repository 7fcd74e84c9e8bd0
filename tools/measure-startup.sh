#!/usr/bin/env bash
# Start-up time (launch to the window mapped and its board first painted) and resident memory after two
# seconds idle, for the game and for the bare Qt window, in one run under Xvfb.
# Usage: tools/measure-startup.sh [build dir] [runs per program]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-7}
for program in "$build/gemrow" "$build/gemrow-bare-window"; do
  [ -x "$program" ] || { echo "missing $program: build the targets gemrow and gemrow-bare-window first" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian package xvfb)" >&2; exit 1; }

# The game's settings and hall of fame files are only read; a missing file means defaults, so nothing is written.
export GEMROW_MEASURE_RUNS=$runs
exec xvfb-run -a -s "-screen 0 1024x768x24" python3 - "$build/gemrow" "Gemrow" "$build/gemrow-bare-window" \
  "Gemrow bare window" <<'PYTHON'
# Watches the X server through Xlib: a window counts as mapped when it is viewable, and as painted when a
# column of it through the board shows the tile face colour (192, 192, 255), which only the first paint puts there.
import ctypes, os, signal, statistics, subprocess, sys, time

X = ctypes.CDLL("libX11.so.6")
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

X.XOpenDisplay.restype = ctypes.c_void_p
X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XDefaultRootWindow.restype = Window
X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                         ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
X.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
X.XFree.argtypes = [ctypes.c_void_p]
X.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(XWindowAttributes)]
X.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(Window)]
X.XGetImage.restype = ctypes.POINTER(XImage)
X.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
X.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ERROR_HANDLER(lambda display, event: 0)  # a window may vanish between two requests
X.XSetErrorHandler(ignore_errors)

display = X.XOpenDisplay(None)
root = X.XDefaultRootWindow(display)
FACE = (192, 192, 255)
IS_VIEWABLE = 2

def find_window(title):
    root_return, parent, children, count = Window(), Window(), ctypes.POINTER(Window)(), ctypes.c_uint()
    if not X.XQueryTree(display, root, ctypes.byref(root_return), ctypes.byref(parent), ctypes.byref(children),
                        ctypes.byref(count)):
        return None
    found = None
    for i in range(count.value):
        name = ctypes.c_char_p()
        if X.XFetchName(display, children[i], ctypes.byref(name)) and name.value is not None:
            if name.value.decode("utf-8", "replace") == title:
                found = children[i]
            X.XFree(name)
        if found:
            break
    if children:
        X.XFree(children)
    return found

def viewable(window):
    attributes = XWindowAttributes()
    if not X.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        return None
    return attributes if attributes.map_state == IS_VIEWABLE else None

def shows_face(window, attributes):
    x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
    X.XTranslateCoordinates(display, window, root, 26, 0, ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
    height = min(attributes.height, 768 - y.value)
    if height <= 0:
        return False
    image = X.XGetImage(display, root, x.value, y.value, 1, height, 0xFFFFFFFF, 2)
    if not image:
        return False
    try:
        img = image.contents
        data = ctypes.string_at(img.data, img.bytes_per_line * height)
        for row in range(height):
            b, g, r = data[row * img.bytes_per_line: row * img.bytes_per_line + 3]
            if (r, g, b) == FACE:
                return True
        return False
    finally:
        X.XDestroyImage(image)

def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

def cpu_ms(pid):
    """CPU time of every thread so far, to the nanosecond: less at the mercy of other processes than wall time."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except OSError:
            pass
    return total / 1e6

def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

def measure(program, title):
    started = time.perf_counter()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = painted = None
    window = None
    try:
        while time.perf_counter() - started < 20:
            if window is None:
                window = find_window(title)
            if window is not None:
                attributes = viewable(window)
                if attributes is not None:
                    if mapped is None:
                        mapped = time.perf_counter() - started
                    if shows_face(window, attributes):
                        painted = time.perf_counter() - started
                        painted_cpu = cpu_ms(process.pid)
                        break
            time.sleep(0.0005)
        if painted is None:
            raise RuntimeError(f"{program}: no painted window titled {title!r} within 20 s")
        cpu_before = cpu_seconds(process.pid)
        time.sleep(2.0)
        idle_cpu = cpu_seconds(process.pid) - cpu_before
        return mapped * 1000, painted * 1000, painted_cpu, rss_kib(process.pid), idle_cpu * 1000
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

programs = [(sys.argv[1], sys.argv[2]), (sys.argv[3], sys.argv[4])]
runs = int(os.environ.get("GEMROW_MEASURE_RUNS", "7"))
results = {title: [] for _, title in programs}
measure(*programs[0])  # warms the page cache for both, so neither pays for the first read from disk
measure(*programs[1])
for _ in range(runs):
    for program, title in programs:  # alternating, so a busy moment costs both alike
        results[title].append(measure(program, title))

def median(title, index):
    return statistics.median(r[index] for r in results[title])

print(f"{'program':<22}{'mapped ms':>11}{'painted ms':>12}{'CPU ms to paint':>17}{'RSS KiB':>10}"
      f"{'idle CPU ms/2 s':>17}   ({runs} runs, medians)")
for _, title in programs:
    print(f"{title:<22}{median(title, 0):>11.1f}{median(title, 1):>12.1f}{median(title, 2):>17.1f}"
          f"{median(title, 3):>10.0f}{median(title, 4):>17.0f}")
game, bare = programs[0][1], programs[1][1]
print(f"start-up to first paint: {median(game, 1) / median(bare, 1):.2f} x the bare window in wall time, "
      f"{median(game, 2) / median(bare, 2):.2f} x in CPU time (target 1.2)")
print(f"resident memory: {100 * (median(game, 3) / median(bare, 3) - 1):+.1f} % against the bare window (target +10 %)")
PYTHON
