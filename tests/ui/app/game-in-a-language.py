#!/usr/bin/env python3
"""The whole program on an X server of its own, speaking the language its environment gives it.

The game is started with LANG set as the test says (a process reads its locale once, so each language is a run
of its own), and played as a player plays it: a new game (the Setup dialog, found by its title in that
language, closed with Escape), a ball selected and moved, the game saved with a password and loaded again with
it, the save, open and password dialogs each found by its title in that language.

Usage: game-in-a-language.py BUILD_DIR LANG_VALUE LANGUAGE_CODE
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
from xsession import (FACE, Display, SessionError, board_cell_centre, close_and_wait, focused_dialog,  # noqa: E402
                      running_game, start_game, wait_for)

TITLES = {
    "ru": {"setup": "Настройки Gemrow", "password": "Запрос пароля", "save": "Сохраните игру в файл",
           "open": "Выберите файл с сохраненной игрой", "error": "Gemrow - Ошибка"},
    "en": {"setup": "Gemrow settings", "password": "Password", "save": "Save the game to a file",
           "open": "Choose a saved game file", "error": "Gemrow - Error"},
}
# The strip alone shows what comes: no landing marker on the board that could pass for a ball.
SETTINGS = b"[Next]\r\nShowNext=1\r\n[Sound]\r\nDelete=0\r\nSelect=0\r\nMove=0\r\nStop=0\r\nResult=0\r\n"
PASSWORD = "pw"
RECORD_SIZE = 394


def play(build, lang, code):
    titles = TITLES[code]
    environment = {"LANG": lang, "LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None}
    with running_game(build, SETTINGS, environment) as (display, process, window, geometry, folder):
        ball = start_game(display, process, window, geometry, setup_title=titles["setup"])

        # A turn: the ball selected, then moved to a free cell.
        display.click(*ball)
        picture = display.grab(geometry)
        free = next(((col, row) for row in range(9) for col in range(9)
                     if picture.at(*board_cell_centre(geometry, col, row)) == FACE), None)
        if free is None:
            raise SessionError("no free cell on the board")
        x, y = board_cell_centre(geometry, *free)
        # Past the double-click time: a second click so soon would be a double click, which selects nothing.
        time.sleep(0.6)
        display.click(geometry.x + x, geometry.y + y)
        wait_for("the ball to arrive", lambda: display.grab(geometry).at(x, y) != FACE)

        def answer(title, text):
            dialog = focused_dialog(display, process, title)
            display.type(text)
            display.key(Display.KEY_RETURN)
            wait_for(f'the dialog "{title}" to close', lambda: display.geometry(dialog) is None)

        display.focus(window, "the game's window")
        display.chord(Display.KEY_CONTROL, ord("s"))
        answer(titles["password"], PASSWORD)
        answer(titles["save"], "saved.gmr")
        path = os.path.join(folder, "saved.gmr")
        wait_for("the saved game", lambda: os.path.exists(path) and os.path.getsize(path) == RECORD_SIZE)

        display.focus(window, "the game's window")
        display.chord(Display.KEY_CONTROL, ord("l"))
        answer(titles["open"], "saved.gmr")
        answer(titles["password"], PASSWORD)
        # A load that failed says so in an error box; the game then shows none.
        if display.find(titles["error"])[0]:
            raise SessionError(f'the load ended in "{titles["error"]}"')

        status = close_and_wait(display, window, process)
        if status != 0:
            raise SessionError(f"the program ended with status {status}")


def main():
    build, lang, code = sys.argv[1:4]
    try:
        play(build, lang, code)
    except SessionError as failure:
        print(f"game-in-a-language ({lang}): {failure}")
        return 1
    print(f"game-in-a-language: with LANG={lang} the game played, saved and loaded in {code}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
