#!/usr/bin/env python3
"""The whole program on an X server of its own: games played to their end are kept in the history, and the
statistics window shows it.

Two games are started (F2) and ended by the end command (Ctrl+E), each closing its result and hall of fame
dialogs with Escape; the history file beside the game then holds a line for each, with the settings' player
name, no move and "ended". A third game, started and abandoned for the next new game, adds nothing. F9 opens the
statistics window, found by its title; Escape closes it.

Usage: history-games.py BUILD_DIR
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
from xsession import (Display, SessionError, close_and_wait, focused_dialog, running_game, start_game,  # noqa: E402
                      wait_for)

SETTINGS = ("[Player]\r\nName=Ира\r\n[Next]\r\nShowNext=1\r\n[Sound]\r\nDelete=0\r\nSelect=0\r\nMove=0\r\nStop=0\r\n"
            "Result=0\r\n").encode("cp1251")
KEY_F9 = 0xFFC6


def play(build):
    environment = {"LC_ALL": "C.UTF-8", "LANGUAGE": None}
    with running_game(build, SETTINGS, environment) as (display, process, window, geometry, folder):
        def escape(title):
            """Escape on the dialog once it shows; the dialog, to await its closing."""
            dialog = focused_dialog(display, process, title)
            display.key(Display.KEY_ESCAPE)
            return dialog

        def close(title):
            dialog = escape(title)
            wait_for(f'the dialog "{title}" to close', lambda: display.geometry(dialog) is None)

        def command(*keys):
            display.focus(window, "the game's window")
            if len(keys) == 1:
                display.key(keys[0])
            else:
                display.chord(*keys)

        for game in range(2):
            if game == 0:
                start_game(display, process, window, geometry)
            else:
                command(Display.KEY_F2)
            command(Display.KEY_CONTROL, ord("e"))
            # The result dialog hands over to the hall of fame, and both go when it closes.
            result = escape("Результат")
            close("Рекорды Gemrow")
            wait_for("the result dialog to close", lambda: display.geometry(result) is None)

        # A game started and left for a new one is no finished game.
        command(Display.KEY_F2)
        command(Display.KEY_F2)
        command(KEY_F9)
        close("Статистика Gemrow")

        with open(os.path.join(folder, "gemrow.history"), encoding="utf-8") as f:
            lines = f.read().split("\n")
        if lines[0] != "gemrow-history\t1" or len(lines) != 4 or lines[3] != "":
            raise SessionError(f"the history holds {lines!r}")
        for line in lines[1:3]:
            fields = line.split("\t")
            if len(fields) != 8 or fields[1] != "Ира" or fields[4] != "0" or fields[7] != "ended":
                raise SessionError(f"a game was kept as {line!r}")

        status = close_and_wait(display, window, process)
        if status != 0:
            raise SessionError(f"the program ended with status {status}")


def main():
    try:
        play(sys.argv[1])
    except (SessionError, OSError) as failure:
        print(f"history-games: {failure}")
        return 1
    print("history-games: two games ended and kept, none abandoned, the statistics window shown")
    return 0


if __name__ == "__main__":
    sys.exit(main())
