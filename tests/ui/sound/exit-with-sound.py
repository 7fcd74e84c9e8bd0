#!/usr/bin/env python3
"""The whole program with an audio device (run under tools/with-null-audio.sh): a click on a ball is heard on the
null sink when the "Select" cue is on, as long as "Select" lasts, and never when it is off, and when its window is
closed the program ends cleanly: status 0, nothing on its error output, no crash and no hang.

Usage: exit-with-sound.py BUILD_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
from xsession import (Display, SessionError, SinkListener, close_and_wait, portable_copy, start_game,  # noqa: E402
                      start_x_server, stop, wait_for)

CLICKS = 5        # the sink's monitor misses about one cue in five even from a bare Qt window
HEARD_WITHIN = 1.0  # seconds from a click to its cue's first audible sample on the sink
# "Select" lasts 0.07 s. Every other cue but "Move" (0.08 s, which only the cues' table test tells apart) lasts
# 0.77 s or more, so a heard length in these bounds is "Select"'s. The lower bound leaves room for the fade of
# its ends below the listener's threshold of silence.
SELECT_HEARD = (0.03, 0.3)


def settings(select):
    """The copy's settings: every cue on but "Select", which is as given."""
    return (b"[Next]\r\nShowNext=1\r\n[Sound]\r\nDelete=1\r\nSelect=%d\r\nMove=1\r\nStop=1\r\nResult=1\r\n"
            % select)


class Failure(Exception):
    pass


def play(build, select):
    """Runs a copy of the game with the "Select" cue on or off, starts a game, clicks a ball up to CLICKS times
    (all of them when the cue is off) and closes the window. Returns, for each click, how long the sound it
    brought lasted (seconds), or None when it was not heard."""
    server, name = start_x_server()
    folder = tempfile.mkdtemp(prefix="gemrow-exit-")
    errors = None
    try:
        program = portable_copy(build, folder, settings(select))
        errors = open(os.path.join(folder, "stderr.txt"), "w+b")
        environment = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        environment.pop("LANGUAGE", None)  # the C locale's Russian, whatever language list the desktop has
        environment.pop("WAYLAND_DISPLAY", None)
        # Under AddressSanitizer, libxkbcommon-x11 (Qt's X11 keyboard set-up) trips the strict string checks with
        # a strndup of a name that ends its reply buffer; the rest of the checks stay on.
        if environment.get("ASAN_OPTIONS"):
            environment["ASAN_OPTIONS"] += ":strict_string_checks=0"
        process = subprocess.Popen([program], env=environment, stdin=subprocess.DEVNULL, stdout=errors,
                                   stderr=errors, start_new_session=True)
        display = Display(name)
        listener = None
        try:
            window, geometry = wait_for("the main window", lambda: display.find("Gemrow")[0] and display.find("Gemrow"),
                                        20.0)
            ball = start_game(display, process, window, geometry)
            # The game started, so its sounds' module is in (the other cues are on either way): silence with the
            # cue off is the setting's doing, not a missing module.
            wait_for("the sounds' module to load", lambda: "gemrow-sound" in open(f"/proc/{process.pid}/maps").read())
            # The ball's tile as it is unselected, to see the clicks select it: silence from a click that
            # selected nothing would prove nothing.
            cell = dict(left=ball[0] - geometry.x - 20, top=ball[1] - geometry.y - 20, width=40, height=40)
            unselected = display.grab(geometry, **cell).rows
            listener = SinkListener()
            heard = []
            for _ in range(CLICKS):
                # Clicking the selected ball selects it again, and sounds again.
                clicked = display.click(*ball)
                length = None
                if listener.first_sound_after(clicked, clicked + HEARD_WITHIN) is not None:
                    # Long enough to tell "Select" from any longer cue, which would still be playing then.
                    length = listener.heard_length(clicked, clicked + HEARD_WITHIN + 2 * SELECT_HEARD[1])
                heard.append(length)
                if select and length is not None:
                    break
            wait_for("the clicked ball to show as selected", lambda: display.grab(geometry, **cell).rows != unselected)
            status = close_and_wait(display, window, process)
        finally:
            if listener is not None:
                listener.close()
            display.close()
            stop(process)
        errors.seek(0)
        said = errors.read().decode("utf-8", "replace").strip()
        if status != 0 or said:
            raise Failure(f"the program ended with status {status}" + (f", saying:\n{said}" if said else ""))
        return heard
    except SessionError as error:
        said = ""
        if errors:
            errors.seek(0)
            said = errors.read().decode("utf-8", "replace").strip()
        raise Failure(str(error) + (f"\nthe program said:\n{said}" if said else "")) from None
    finally:
        if errors:
            errors.close()
        stop(server)
        shutil.rmtree(folder, ignore_errors=True)


def main():
    if not os.environ.get("PULSE_SERVER"):
        print("run under tools/with-null-audio.sh: without an audio device the sound path is not exercised")
        return 1
    try:
        heard = play(sys.argv[1], select=1)
        lengths = [length for length in heard if length is not None]
        if not lengths:
            print(f'"Select" on: none of {len(heard)} clicks on a ball was heard on the sink within '
                  f"{HEARD_WITHIN:.0f} s")
            return 1
        click = len(heard)
        if not SELECT_HEARD[0] <= lengths[0] <= SELECT_HEARD[1]:
            print(f'"Select" on: click {click} brought a sound of {lengths[0]:.3f} s, not "Select"\'s '
                  f"({SELECT_HEARD[0]:.2f} to {SELECT_HEARD[1]:.2f} s)")
            return 1
        print(f'"Select" on: heard at click {click} of up to {CLICKS}, for {lengths[0]:.3f} s; '
              "the program ended cleanly")
        heard = play(sys.argv[1], select=0)
        if any(length is not None for length in heard):
            first = next(i for i, length in enumerate(heard) if length is not None)
            print(f'"Select" off: click {first + 1} of {CLICKS} on a ball was heard on the sink')
            return 1
        print(f'"Select" off: none of {CLICKS} clicks heard; the program ended cleanly')
        return 0
    except Failure as failure:
        print(f"exit-with-sound: {failure}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
