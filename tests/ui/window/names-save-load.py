#!/usr/bin/env python3
"""The whole program on an X server of its own: players' names with "&" go through saving and loading as typed.

The settings file names the player "A&B". A game is started and saved (Ctrl+S, a password, a file name); the
saved file then comes back under other names, each of which is loaded (Ctrl+L, the file, the password) and saved
again. For each name:
- the saved file holds the name byte for byte;
- the password prompt looks the same when saving as when loading;
- the prompt shows every character of the name: a name with "&" shows wider than the same name without it,
  where a label reading "&" as a shortcut mark would show both alike ("A&B" as "AB").

Usage: names-save-load.py BUILD_DIR
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
from xsession import Display, SessionError, close_and_wait, running_game, start_game, wait_for  # noqa: E402

# Each name with "&" beside the same name without it; the first is the settings file's.
NAMES = [("A&B", "AB"), ("&&", ""), ("&", ""), ("Ира&", "Ира")]
PASSWORD = "pw"
RECORD_SIZE = 394
NAME_AT = 2  # a length byte, then 20 bytes of code page 1251
PROMPT_ROWS = (8, 31)  # the prompt's line in the password dialog, above its entry
SETTLED = 0.1  # seconds a prompt's line shows unchanged before it is taken as drawn, where there is none to await


class Failure(SessionError):
    pass


def painted(line):
    """Whether a grab of the prompt's line shows the dialog painted there: its background down both edges, the
    margins the label keeps, and text between them."""
    left = {line.at(0, y) for y in range(line.height)}
    right = {line.at(line.width - 1, y) for y in range(line.height)}
    return len(left) == 1 and left == right and len({bytes(row) for row in line.rows}) >= 2


def settings(name):
    return (b"[Player]\r\nName=" + name.encode("cp1251")
            + b"\r\n[Next]\r\nShowNext=1\r\n[Sound]\r\nDelete=0\r\nSelect=0\r\nMove=0\r\nStop=0\r\nResult=0\r\n")


def stored_name(path):
    with open(path, "rb") as f:
        record = f.read()
    if len(record) != RECORD_SIZE:
        raise Failure(f"{os.path.basename(path)} holds {len(record)} bytes, not {RECORD_SIZE}")
    return record[NAME_AT + 1:NAME_AT + 1 + record[NAME_AT]].decode("cp1251")


def with_name(record, name):
    encoded = name.encode("cp1251")
    return record[:NAME_AT] + bytes([len(encoded)]) + encoded.ljust(20, b"\0") + record[NAME_AT + 21:]


class Game:
    """The running copy, driven by keys as a player drives it."""

    def __init__(self, display, process, window, folder):
        self.display, self.process, self.window, self.folder = display, process, window, folder

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the game ended (status {self.process.returncode})")

    def dialog(self, title):
        def shown():
            self.alive()
            return self.display.find(title)[0] and self.display.find(title)
        return wait_for(f'the dialog "{title}"', shown)

    def prompt(self, like=None):
        """Answers the password prompt once it shows its line of text, and returns that line as drawn. like is the
        same name's line from the other command's prompt, where there was one: the prompt is then given until it
        shows that line too, and at the time limit the line it shows then is returned, for the comparison to fail
        on."""
        window, _ = self.dialog("Запрос пароля")
        last = {"line": None, "since": 0.0}  # the last line seen painted, and since when it has shown unchanged

        def look():
            # Where the dialog is now, each time; before its first paint the screen there shows what was under it.
            geometry = self.display.geometry(window)
            line = geometry and self.display.grab(geometry, top=PROMPT_ROWS[0], height=PROMPT_ROWS[1] - PROMPT_ROWS[0])
            if not line or not painted(line):
                return None
            if last["line"] is None or line.rows != last["line"].rows:
                last["line"], last["since"] = line, time.monotonic()
            return line

        def settled():
            line = look()
            return line if line is not None and time.monotonic() - last["since"] >= SETTLED else None

        def as_before():
            line = look()
            return line if line is not None and line.rows == like.rows else None

        try:
            line = wait_for("the password prompt's text", settled if like is None else as_before)
        except SessionError:
            if like is None or last["line"] is None:
                raise
            line = last["line"]
        self.display.focus(window, "the password prompt")
        self.display.type(PASSWORD)
        self.display.key(Display.KEY_RETURN)
        wait_for("the password prompt to close", lambda: self.display.geometry(window) is None)
        return line

    def choose(self, title, file):
        window, _ = self.dialog(title)
        self.display.focus(window, f'the dialog "{title}"')
        self.display.type(file)
        self.display.key(Display.KEY_RETURN)
        wait_for(f'the dialog "{title}" to close', lambda: self.display.geometry(window) is None)

    def command(self, key):
        self.display.focus(self.window, "the game's window")
        self.display.chord(Display.KEY_CONTROL, ord(key))

    def save(self, file, like=None):
        """Ctrl+S; returns the prompt's line (awaited as like, where given) once the file is written."""
        self.command("s")
        line = self.prompt(like)
        self.choose("Сохраните игру в файл", file)
        path = os.path.join(self.folder, file)
        wait_for(f"{file} to be written", lambda: os.path.exists(path) and os.path.getsize(path) == RECORD_SIZE)
        return line

    def load(self, file, like=None):
        """Ctrl+L; returns the prompt's line (awaited as like, where given)."""
        self.command("l")
        self.choose("Выберите файл с сохраненной игрой", file)
        return self.prompt(like)


def extent(line):
    """One past the rightmost column of the line that shows anything but the dialog's background."""
    background = line.at(0, 0)
    right = 0
    for y in range(line.height):
        for x in range(line.width):
            if line.at(x, y) != background:
                right = max(right, x + 1)
    return right


def run(build):
    with running_game(build, settings(NAMES[0][0]), {"LC_ALL": "C.UTF-8", "LANGUAGE": None}) as (
            display, process, window, geometry, folder):
        start_game(display, process, window, geometry)
        game = Game(display, process, window, folder)

        # The settings' name, saved; the file then carries each name in turn, loaded and saved again.
        first = NAMES[0][0]
        saved = {first: game.save("first.gmr")}
        if stored_name(os.path.join(folder, "first.gmr")) != first:
            raise Failure(f"saved under {stored_name(os.path.join(folder, 'first.gmr'))!r}, not {first!r}")
        with open(os.path.join(folder, "first.gmr"), "rb") as f:
            record = f.read()
        loaded = {}
        for index, shown in enumerate(dict.fromkeys(n for pair in NAMES for n in pair)):
            with open(os.path.join(folder, f"n{index}.gmr"), "wb") as f:
                f.write(with_name(record, shown))
            # Each prompt after the name's first is awaited as that one showed: the comparison below is of prompts
            # drawn whole.
            loaded[shown] = game.load(f"n{index}.gmr", like=saved.get(shown))
            line = game.save(f"s{index}.gmr", like=loaded[shown])
            saved.setdefault(shown, line)
            again = stored_name(os.path.join(folder, f"s{index}.gmr"))
            if again != shown:
                raise Failure(f"{shown!r}, loaded and saved again, was saved as {again!r}")

        failures = []
        for shown, line in saved.items():
            if line.rows != loaded[shown].rows:
                failures.append(f"{shown!r}: the prompt differs between saving and loading")
        for shown, without in NAMES:
            if extent(loaded[shown]) <= extent(loaded[without]):
                failures.append(f"{shown!r}: the prompt ends at column {extent(loaded[shown])}, no further than "
                                f"for {without!r} ({extent(loaded[without])}): its \"&\" is not shown")
        if failures:
            raise Failure("\n".join(failures))

        status = close_and_wait(display, window, process)
        if status != 0:
            raise Failure(f"the program ended with status {status}")


def main():
    try:
        run(sys.argv[1])
    except SessionError as failure:
        print(f"names-save-load: {failure}")
        return 1
    shown = dict.fromkeys(n for pair in NAMES for n in pair)
    print(f"names-save-load: {', '.join(repr(n) for n in shown)} saved and loaded as typed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
