#!/usr/bin/env python3
"""The whole program on an X server of its own, speaking the language its environment gives it.

The game is started with LANG set as the test says (a process reads its locale once, so each language is a run
of its own), and played as a player plays it: a new game (the Setup dialog, found by its title in that
language, closed with Escape), a ball selected and moved, the game saved with a password and loaded again with
it, the save, open and password dialogs each found by its title in that language.

Usage: game-in-a-language.py BUILD_DIR LANG_VALUE LANGUAGE_CODE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
from xsession import (FACE, Display, SessionError, board_cell_centre, close_and_wait,  # noqa: E402
                      portable_copy, start_game, start_x_server, stop, wait_for)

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


class Failure(Exception):
    pass


def run(build, lang, code):
    titles = TITLES[code]
    server, name = start_x_server()
    folder = tempfile.mkdtemp(prefix="gemrow-language-")
    errors = open(os.path.join(folder, "stderr.txt"), "w+b")
    process = None
    display = None
    try:
        program = portable_copy(build, folder, SETTINGS)
        environment = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", LANG=lang)
        for variable in ("WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            environment.pop(variable, None)
        if environment.get("ASAN_OPTIONS"):  # as in exit-with-sound.py: Qt's X11 keyboard set-up
            environment["ASAN_OPTIONS"] += ":strict_string_checks=0"
        process = subprocess.Popen([program], cwd=folder, env=environment, stdin=subprocess.DEVNULL, stdout=errors,
                                   stderr=errors, start_new_session=True)
        display = Display(name)
        window, geometry = wait_for("the main window", lambda: display.find("Gemrow")[0] and display.find("Gemrow"),
                                    20.0)
        ball = start_game(display, process, window, geometry, setup_title=titles["setup"])

        # A turn: the ball selected, then moved to a free cell.
        display.click(*ball)
        picture = display.grab(geometry)
        free = next(((col, row) for row in range(9) for col in range(9)
                     if picture.at(*board_cell_centre(geometry, col, row)) == FACE), None)
        if free is None:
            raise Failure("no free cell on the board")
        x, y = board_cell_centre(geometry, *free)
        # Past the double-click time: a second click so soon would be a double click, which selects nothing.
        time.sleep(0.6)
        display.click(geometry.x + x, geometry.y + y)
        wait_for("the ball to arrive", lambda: display.grab(geometry).at(x, y) != FACE)

        def dialog(title):
            def shown():
                if process.poll() is not None:
                    raise Failure(f"the game ended (status {process.returncode})")
                return display.find(title)[0] and display.find(title)
            found, _ = wait_for(f'the dialog "{title}"', shown)
            display.focus(found, f'the dialog "{title}"')
            return found

        def answer(title, text):
            found = dialog(title)
            display.type(text)
            display.key(Display.KEY_RETURN)
            wait_for(f'the dialog "{title}" to close', lambda: display.geometry(found) is None)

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
            raise Failure(f'the load ended in "{titles["error"]}"')

        status = close_and_wait(display, window, process)
        if status != 0:
            raise Failure(f"the program ended with status {status}")
    except (SessionError, Failure) as error:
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
    build, lang, code = sys.argv[1:4]
    try:
        run(build, lang, code)
    except Failure as failure:
        print(f"game-in-a-language ({lang}): {failure}")
        return 1
    print(f"game-in-a-language: with LANG={lang} the game played, saved and loaded in {code}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
