#!/usr/bin/env python3
"""The whole program on an X server of its own: games played to their end are kept in the history, and the
statistics window shows it.

Two games are started (F2) and ended by the end command (Ctrl+E), each closing its result and hall of fame
dialogs with Escape; the history file beside the game then holds a line for each, with the settings' player
name and "ended". F9 opens the statistics window, found by its title; Escape closes it. A third game, started and
abandoned by the next new game, adds nothing.

Usage: history-games.py BUILD_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
from xsession import (Display, SessionError, close_and_wait, portable_copy, start_game,  # noqa: E402
                      start_x_server, stop, wait_for)

SETTINGS = ("[Player]\r\nName=Ира\r\n[Next]\r\nShowNext=1\r\n[Sound]\r\nDelete=0\r\nSelect=0\r\nMove=0\r\nStop=0\r\n"
            "Result=0\r\n").encode("cp1251")
KEY_F9 = 0xffc6


class Failure(Exception):
    pass


def run(build):
    server, name = start_x_server()
    folder = tempfile.mkdtemp(prefix="gemrow-history-")
    errors = open(os.path.join(folder, "stderr.txt"), "w+b")
    process = None
    display = None
    try:
        program = portable_copy(build, folder, SETTINGS)
        environment = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        for variable in ("WAYLAND_DISPLAY", "LANGUAGE"):
            environment.pop(variable, None)
        if environment.get("ASAN_OPTIONS"):  # as in exit-with-sound.py: Qt's X11 keyboard set-up
            environment["ASAN_OPTIONS"] += ":strict_string_checks=0"
        process = subprocess.Popen([program], cwd=folder, env=environment, stdin=subprocess.DEVNULL, stdout=errors,
                                   stderr=errors, start_new_session=True)
        display = Display(name)
        window, geometry = wait_for("the main window", lambda: display.find("Gemrow")[0] and display.find("Gemrow"),
                                    20.0)

        def escape(title):
            """Escape on the dialog once it shows; the dialog, to await its closing."""
            def shown():
                if process.poll() is not None:
                    raise Failure(f"the game ended (status {process.returncode})")
                return display.find(title)[0]
            dialog = wait_for(f'the dialog "{title}"', shown)
            display.focus(dialog, f'the dialog "{title}"')
            display.key(Display.KEY_ESCAPE)
            return dialog

        def close(title):
            dialog = escape(title)
            wait_for(f'the dialog "{title}" to close', lambda: display.geometry(dialog) is None)

        history = os.path.join(folder, "gemrow.history")
        for game in range(2):
            if game == 0:
                start_game(display, process, window, geometry)
            else:
                display.focus(window, "the game's window")
                display.key(Display.KEY_F2)
            display.focus(window, "the game's window")
            display.chord(Display.KEY_CONTROL, ord("e"))
            # The result dialog hands over to the hall of fame, and both go when it closes.
            result = escape("Результат")
            close("Рекорды Gemrow")
            wait_for("the result dialog to close", lambda: display.geometry(result) is None)

        # A game started and left for a new one is no finished game.
        display.focus(window, "the game's window")
        display.key(Display.KEY_F2)
        display.focus(window, "the game's window")
        display.key(Display.KEY_F2)

        display.focus(window, "the game's window")
        display.key(KEY_F9)
        close("Статистика Gemrow")

        with open(history, encoding="utf-8") as f:
            lines = f.read().split("\n")
        if lines[0] != "gemrow-history\t1" or len(lines) != 4 or lines[3] != "":
            raise Failure(f"the history holds {lines!r}")
        for line in lines[1:3]:
            fields = line.split("\t")
            if len(fields) != 8 or fields[1] != "Ира" or fields[7] != "ended" or fields[4] != "0":
                raise Failure(f"a game was kept as {line!r}")

        status = close_and_wait(display, window, process)
        if status != 0:
            raise Failure(f"the program ended with status {status}")
    except (SessionError, Failure, OSError) as error:
        errors.seek(0)
        said = errors.read().decode("utf-8", "replace").strip()
        raise Failure(str(error) + (f"\nthe program said:\n{said}" if said else "")) from None
    finally:
        if display is not None:
            display.close()
        if process is not None:
            stop(process)
        errors.close()
        stop(server)
        shutil.rmtree(folder, ignore_errors=True)


def main():
    try:
        run(sys.argv[1])
    except Failure as failure:
        print(f"history-games: {failure}")
        return 1
    print("history-games: two games ended and kept, the statistics window shown")
    return 0


if __name__ == "__main__":
    sys.exit(main())
