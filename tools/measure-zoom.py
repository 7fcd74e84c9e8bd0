#!/usr/bin/env python3
"""The zoom's own figures, beside tools/measure-startup.sh's: the game started at 200 % against the same build
started at 100 %, launch to first paint on X11 and to first frame on Wayland; and on X11 the time from a zoom
key (Ctrl and =, sent through XTest) to the window's first paint at the next step, the screen polled at most
5 ms apart. Both on a private Xvfb and a private headless Weston of 1600 x 1400 pixels, room for 300 %.

Usage: tools/measure-zoom.py BUILD_DIR [RUNS]   (build the target gemrow first; RUNS defaults to 5)
"""
import importlib.util
import os
import shutil
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import xsession  # noqa: E402

# Room for the window at 300 % (1,116 x about 1,310 with its menu bar), for the X server and the compositor alike.
xsession.SCREEN = (1600, 1400)
# measure-startup.py's name is no module name: it is loaded from its file.
startup_file = importlib.util.spec_from_file_location("measure_startup", os.path.join(HERE, "measure-startup.py"))
startup = importlib.util.module_from_spec(startup_file)
startup_file.loader.exec_module(startup)
startup.SCREEN = xsession.SCREEN

POLL = 0.004         # the screen is looked at this often while a step is awaited, under the 5 ms asked
STEPS = (125, 150, 175, 200, 250)
KEY_EQUAL = 0x3D
CLIENT_WIDTH = xsession.client_area()[0]


def settings(zoom):
    return b"[Next]\r\nShowNext=1\r\n[Board]\r\nZoom=%d\r\n" % zoom


def painted_at(display, zoom):
    """The game's window at a step: as wide as the step makes it, and its board painted."""
    window, geometry = display.find("Gemrow")
    if window is None or abs(geometry.width - round(CLIENT_WIDTH * zoom / 100)) > 1:
        return None
    return (window, geometry) if startup.shows_face(display, geometry) else None


def launched(program, env, until):
    """Launches the program, returns until(started, process, log) and stops the program."""
    started, process, log = startup.launch(program, env)
    try:
        return until(started, process, log)
    finally:
        xsession.stop(process)
        log.close()


def first_paint_x11(display, program, env):
    return launched(program, env, lambda *run: startup.wait_painted(display, program, *run)[1])


def first_frame_wayland(compositor, program, env):
    compositor.watch()
    return launched(program, env, lambda *run: startup.wait_first_frame(compositor, program, *run)[0])


def zoom_steps(display, program, env):
    """From 100 %, each of STEPS in turn: key to the window painted at the step, in ms. The keys write the step
    into the copy's settings, so each launch starts from a fresh file."""
    with open(os.path.join(program.cwd, "gemrow.ini"), "wb") as f:
        f.write(settings(100))
    started, process, log = startup.launch(program, env)
    times = []
    try:
        _, _, _, window, geometry = startup.wait_painted(display, program, started, process, log)
        for step in STEPS:
            display.focus(window, "the game's window")
            pressed = time.perf_counter()
            display.chord(xsession.Display.KEY_CONTROL, KEY_EQUAL)
            deadline = pressed + startup.WINDOW_TIMEOUT
            shown = None
            while shown is None and time.perf_counter() < deadline:
                shown = painted_at(display, step)
                if shown is None:
                    time.sleep(POLL)
            if shown is None:
                raise startup.complaint(program, process, log, f"never painted at {step} %")
            times.append((time.perf_counter() - pressed) * 1000)
            window, geometry = shown
        return times
    finally:
        xsession.stop(process)
        log.close()


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    workdir = tempfile.mkdtemp(prefix="gemrow-zoom.")
    server = display = compositor = None
    try:
        programs = {}
        for zoom in (100, 200):
            folder = os.path.join(workdir, str(zoom))
            os.mkdir(folder)
            xsession.portable_copy(build, folder, settings(zoom))
            programs[zoom] = startup.Program(f"Gemrow at {zoom} %", [os.path.join(folder, "gemrow")], "Gemrow",
                                             startup.shows_face, None, False, folder)
        server, name = xsession.start_x_server()
        display = xsession.Display(name)
        env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        env.pop("LANGUAGE", None)  # the C locale's Russian, whatever language list the desktop has
        for variable in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                         "QT_FONT_DPI"):
            env.pop(variable, None)
        runtime = os.path.join(workdir, "wayland")
        os.mkdir(runtime, 0o700)
        compositor = startup.Compositor(runtime)
        wayland_env = compositor.environment(env)

        x11 = {100: [], 200: []}
        wayland = {100: [], 200: []}
        for zoom, program in programs.items():
            first_paint_x11(display, program, env)  # warm: the files read once from disk
            first_frame_wayland(compositor, program, wayland_env)
        for _ in range(runs):
            for zoom, program in programs.items():
                x11[zoom].append(first_paint_x11(display, program, env))
                wayland[zoom].append(first_frame_wayland(compositor, program, wayland_env))
        steps = []
        for _ in range(runs):
            steps.extend(zoom_steps(display, programs[100], env))

        def line(label, figures):
            at100, at200 = statistics.median(figures[100]), statistics.median(figures[200])
            return f"| {label} | {at100:.1f} | {at200:.1f} | {at200 / at100:.2f}× | ≤ 1.3× |"
        print("| Median of %d runs, ms | at 100 %% | at 200 %% | 200 %% / 100 %% | Target |" % runs)
        print("|---|---|---|---|---|")
        print(line("X11: launch to first paint", x11))
        print(line("Wayland: launch to first frame", wayland))
        print()
        print(f"Zoom key to the next step's first paint, X11, {len(steps)} steps ({', '.join(map(str, STEPS))} %, "
              f"{runs} times): median {statistics.median(steps):.1f} ms, slowest {max(steps):.1f} ms "
              f"(target: median ≤ 100 ms)")
        return 0
    except (startup.MeasureError, xsession.SessionError) as error:
        print(f"measure-zoom: {error}", file=sys.stderr)
        return 1
    finally:
        if display is not None:
            display.close()
        if server is not None:
            xsession.stop(server)
        if compositor is not None:
            compositor.close()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
