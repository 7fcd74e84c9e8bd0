#!/usr/bin/env python3
"""The whole program with an audio device (run under tools/with-null-audio.sh): it starts, plays a cue, and
when its window is closed it ends cleanly: status 0, nothing on its error output, no crash and no hang.

Usage: exit-with-sound.py BUILD_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from xsession import Display, XError, drive_game, portable_copy, start_x_server, stop, wait_for  # noqa: E402

FACE = (192, 192, 255)
SETTINGS = b"[Next]\r\nShowNext=1\r\n[Sound]\r\nSelect=1\r\nDelete=1\r\nStop=1\r\nResult=1\r\n"


def main():
    if not os.environ.get("PULSE_SERVER"):
        print("run under tools/with-null-audio.sh: without an audio device the sound path is not exercised")
        return 1
    server, name = start_x_server()
    folder = tempfile.mkdtemp(prefix="gemrow-exit-")
    errors = None
    try:
        # A portable copy of its own, whose settings turn the cues on.
        program = portable_copy(sys.argv[1], folder, SETTINGS)
        errors = open(os.path.join(folder, "stderr.txt"), "w+b")
        environment = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        environment.pop("WAYLAND_DISPLAY", None)
        # Under AddressSanitizer, libxkbcommon-x11 (Qt's X11 keyboard set-up) trips the strict string checks with
        # a strndup of a name that ends its reply buffer; the rest of the checks stay on.
        if environment.get("ASAN_OPTIONS"):
            environment["ASAN_OPTIONS"] += ":strict_string_checks=0"
        process = subprocess.Popen([program], env=environment, stdin=subprocess.DEVNULL, stdout=errors,
                                   stderr=errors, start_new_session=True)
        display = Display(name)
        try:
            window, geometry = wait_for("the main window", lambda: display.find("Gemrow")[0] and display.find("Gemrow"),
                                        20.0)
            wait_for("the board's first paint", lambda: display.grab(geometry).at(30, geometry.height - 300) == FACE)
            time.sleep(1.0)  # the sound thread loads its effects after the first paint
            drive_game(display, process, window, geometry)
            # The game started: its sounds' module is in, and the cue of the click went through it.
            wait_for("the sounds' module to load", lambda: "gemrow-sound" in open(f"/proc/{process.pid}/maps").read())
            time.sleep(0.5)
            display.close_window(window)
            try:
                status = process.wait(15)
            except subprocess.TimeoutExpired:
                print("the program did not end within 15 s of its window being closed")
                return 1
        finally:
            display.close()
            stop(process)
        errors.seek(0)
        said = errors.read().decode("utf-8", "replace").strip()
        if status != 0 or said:
            print(f"the program ended with status {status}" + (f", saying:\n{said}" if said else ""))
            return 1
        print("started, played a cue and ended cleanly")
        return 0
    except XError as error:
        print(f"exit-with-sound: {error}")
        said = ""
        if errors:
            errors.seek(0)
            said = errors.read().decode("utf-8", "replace").strip()
        if said:
            print(f"the program said:\n{said}")
        return 1
    finally:
        stop(server)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
