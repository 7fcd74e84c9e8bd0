#!/usr/bin/env python3
"""A whole game under a real screen reader. Orca runs over the AT-SPI bus on an X server, a D-Bus session, a home
and a runtime folder of the test's own, with openbox as the window manager (without one no window is active and
Orca follows nothing). The game loads a saved game whose board the test drew, with animations off, and is played
from the keyboard through xdotool. After each step the test reads Orca's debug log, where every sentence Orca
speaks is a line "SPEECH OUTPUT: '...'", and checks the sentences that step must bring. Speech itself is off:
the log is the same without a synthesiser, and none is started.

Usage: hear-a-game.py BUILD_DIR MAKE_SAVED_GAME
Skips (exit 77) when a tool is missing, except in the full run (GEMROW_FULL_RUN=1), where that fails. With
GEMROW_ORCA_LOG=FILE, Orca's whole debug log is kept there.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "tools"))
from xsession import (Display, SessionError, close_and_wait, die_with_parent, portable_copy,  # noqa: E402
                      start_x_server, stop, wait_for)

HERE = os.path.dirname(os.path.abspath(__file__))
SKIP = 77
TOOLS = {"orca": "orca", "openbox": "openbox", "xdotool": "xdotool", "dbus-run-session": "dbus-daemon",
         "Xvfb": "xvfb", "xprop": "x11-utils", "/usr/libexec/at-spi-bus-launcher": "at-spi2-core"}
HEARD_WITHIN = 20.0  # seconds a step may take to be spoken on a loaded machine
WHOLE_GAME = 240.0
PASSWORD = "ear"
GAME_FILE = "heard.gmr"

# The board the game loads: the tests' notation, columns А..И from the left, rows 1..9 from the top. Four blues
# wait on row 9 for a fifth (the one on Е5); the cyans on З1 and И2 shut И1 off; the red on Д5 has room to move;
# green, yellow and pink are announced on Б2, В3 and Ж7.
BOARD = """
    . . . . . . . 2 .
    . d . . . . . . 2
    . . e . . . . . .
    . . . . . . . . .
    . . . . 3 1 . . .
    . . . . . . . . .
    . . . . . . f . .
    . . . . . . . . .
    1 1 1 1 . . . . .
"""
SETTINGS = (b"[Player]\r\nName=\xd1\xeb\xf3\xf8\xe0\xf2\xe5\xeb\xfc\r\n[Next]\r\nShowNext=2\r\n"
            b"[Sound]\r\nDelete=0\r\nSelect=0\r\nMove=0\r\nStop=0\r\nResult=0\r\n"
            b"[Animation]\r\nDelete=0\r\nMove=0\r\n")

PLACE = "[АБВГДЕЖЗИ][1-9]"
COLOUR = "(?:синий|голубой|красный|зелёный|жёлтый|розовый|коричневый)"
COLOURS = "(?:синие|голубые|красные|зелёные|жёлтые|розовые|коричневые)"
# "зелёный на Б2, жёлтые на В3, Ж7": balls by colour, each colour with its places.
BALLS = f"(?:(?:{COLOUR}|{COLOURS}) на {PLACE}(?:, {PLACE})*)(?:, (?:{COLOUR}|{COLOURS}) на {PLACE}(?:, {PLACE})*)*"


class Failure(Exception):
    pass


def three_balls(text):
    """Three places and a colour for each: the pattern random drops and announcements are checked by."""
    return len(re.findall(PLACE, text)) == 3


# Each step: what the player does, the keys (xdotool key names; "type:TEXT" types TEXT), and what Orca must say
# after them: a pattern for one spoken line each, in order; and a further check: "opening" and "drop", three balls
# told by pattern, random as they are; "quiet", a move of the focus that the game tells nothing of.
STEPS = [
    ("start a new game", ["F2"], [r"Настройки Gemrow"], None),
    ("take the settings as they are", ["Return"],
     [rf"^notification Новая игра\. На поле: ({BALLS})\. Следующие: ({BALLS})\.$"], "opening"),
    ("load the saved game", ["ctrl+l"], [r"Выберите файл с сохраненной игрой"], None),
    # The dialog opens in the game's own folder, where the saved game lies.
    ("type its name", ["type:" + GAME_FILE, "Return"], [r"Запрос пароля"], None),
    ("type the password", ["type:" + PASSWORD, "Return"],
     [r"^notification Игра загружена\. На поле 8 шаров\. Счёт: 0\. "
      r"Следующие: зелёный на Б2, жёлтый на В3, розовый на Ж7\.$"], None),
    ("show the cursor, where a red ball is", ["Right"], [r"^Красный шар, Д5\.$"], "quiet"),
    ("select it", ["space"], [r"^notification Выбран красный шар на Д5\.$"], None),
    ("along the row to the blue ball", ["Right"], [r"^Синий шар, Е5\.$"], "quiet"),
    ("choose the blue instead", ["space"], [r"^notification Выбран синий шар на Е5\.$"], None),
    ("down a row: the whole row, each cell with its place", ["Down"],
     [r"^Пусто, А6\.$", r"^Пусто, Е6\.$", r"^Пусто, И6\.$"], "quiet"),
    ("to Д9", ["Down", "Down", "Down", "Left"], [r"^Пусто, Д9\.$"], "quiet"),
    ("move the blue into the row", ["space"],
     [r"^notification Синий шар перешёл с Е5 на Д9\. Убран ряд из 5 синих шаров от А9 до Д9: плюс 5 очков\. "
      r"Счёт: 5\.$"], None),
    ("up to the red and select it", ["Up", "Up", "Up", "Up", "space"],
     [r"^notification Выбран красный шар на Д5\.$"], None),
    ("to И1, shut in by the cyans", ["Up", "Up", "Up", "Up", "Right", "Right", "Right", "Right"],
     [r"^Пусто, И1\.$"], "quiet"),
    ("try to move there", ["space"], [r"^notification Нет пути с Д5 на И1\.$"], None),
    ("move the red to Г1 instead: three balls drop", ["Left", "Left", "Left", "Left", "Left", "space"],
     [rf"^notification Красный шар перешёл с Д5 на Г1\. Упали шары: ({BALLS})\. Следующие: ({BALLS})\. "
      r"Счёт: 5\.$"], "drop"),
    ("take the move back", ["ctrl+z"],
     [r"^notification Ход отменён\. Красный шар вернулся с Г1 на Д5\. "
      r"Убраны с поля: зелёный на Б2, жёлтый на В3, розовый на Ж7\. "
      r"Следующие: зелёный на Б2, жёлтый на В3, розовый на Ж7\. Счёт: 5\.$"], None),
    ("to the strip", ["Tab"], [r"Следующие три"], "quiet"),
    ("click it: the balls drop without a move", ["space"],
     [rf"^notification Шары упали без хода: ({BALLS})\. Следующие: ({BALLS})\.$"], "drop"),
    ("end the game", ["ctrl+e"], [r"^notification Игра окончена\. Счёт: 5\.$", r"Результат"], None),
    ("close the result", ["Return"], [r"Рекорды Gemrow"], None),
]

# After the game: its history, one game, as the statistics window reads.
HISTORY_STEPS = [
    ("open the statistics", ["F9"], [r"Статистика Gemrow"]),
    ("to the score picture: its sentence", ["Tab"], [r"Сыграно игр: 1\."]),
    ("past the histogram to the table of games", ["Tab", "Tab"], [r"Игры", r"table with 1 row"]),
    ("along the newest game to how it ended", ["Right", "Right", "Right", "Right", "Right"], [r"Закончена"]),
    ("close it", ["Escape"], [r"Gemrow"]),
]


def orca_interpreter():
    """The Python that Debian's Orca is installed for, from its launcher's first line."""
    with open(shutil.which("orca"), encoding="utf-8") as launcher:
        first = launcher.readline()
    return first[2:].strip().split()[0] if first.startswith("#!") else "/usr/bin/python3"


def missing_tools():
    return [package for tool, package in TOOLS.items() if not shutil.which(tool)]


class OrcaLog:
    """The sentences in Orca's debug log, read as the log grows."""

    LINE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\{[^{}]*\})?\s*$")

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = b""
        self.spoken = []
        self.seen = 0
        self.ready = False  # Orca has said that it has started

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return
        self.offset += len(data)
        lines = (self.partial + data).split(b"\n")
        self.partial = lines.pop()
        for raw in lines:
            line = raw.decode("utf-8", "replace")
            match = self.LINE.search(line)
            if match:
                self.spoken.append(match.group(1).strip())
            elif "ORCA: Startup complete" in line:
                self.ready = True

    def started(self):
        self.read()
        return self.ready

    def mark(self):
        self.read()
        self.seen = len(self.spoken)

    def since_mark(self):
        self.read()
        return self.spoken[self.seen:]


def window_manager_runs():
    found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True, timeout=10).stdout
    return "window id" in found


def shown_window(title):
    """The id of a mapped window titled exactly title, or None. The window manager frames each window, so the
    clients are looked for everywhere, not only among the root's children."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=10).stdout.split()
    return int(found[0]) if found else None


def active_window():
    """The id of the window that has the focus, or None."""
    found = subprocess.run(["xdotool", "getactivewindow"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                           text=True, timeout=10).stdout.strip()
    return int(found) if found.isdigit() else None


def send(keys):
    for key in keys:
        if key.startswith("type:"):
            text = key[len("type:"):]
            subprocess.run(["xdotool", "type", "--delay", "30", text], check=True, timeout=60)
        else:
            subprocess.run(["xdotool", "key", "--delay", "60", key], check=True, timeout=10)


def hear(log, patterns, what):
    """Waits until the lines spoken since the mark hold a line for each pattern, in order; returns the lines
    matched and the moment the last of them was read."""
    compiled = [re.compile(p) for p in patterns]

    def matched():
        spoken = log.since_mark()
        found, at = [], 0
        for pattern in compiled:
            while at < len(spoken) and not pattern.search(spoken[at]):
                at += 1
            if at == len(spoken):
                return None
            found.append(spoken[at])
            at += 1
        return found
    try:
        return wait_for(f"Orca to say what {what} brings", matched, HEARD_WITHIN), time.monotonic()
    except SessionError:
        said = "\n  ".join(log.since_mark()) or "(nothing)"
        raise Failure(f"{what}: Orca never said {patterns}; it said:\n  {said}") from None


def play(build, maker, home):
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/config", XDG_DATA_HOME=f"{home}/data",
                       XDG_CACHE_HOME=f"{home}/cache", XDG_RUNTIME_DIR=f"{home}/runtime", LC_ALL="C.UTF-8")
    environment.pop("LANGUAGE", None)  # the C locale's Russian, whatever language list the desktop has
    for folder in ("config", "data", "cache", "runtime", "game"):
        os.makedirs(f"{home}/{folder}", mode=0o700)
    for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "SESSION_MANAGER"):
        environment.pop(name, None)
    game_folder = f"{home}/game"
    game_file = f"{game_folder}/{GAME_FILE}"
    subprocess.run([maker, game_file, PASSWORD, BOARD], check=True, timeout=30)
    program = portable_copy(build, game_folder, SETTINGS)

    orca_log = f"{home}/orca.log"
    started = []

    def start(command, **extra):
        process = subprocess.Popen(command, env=dict(environment, **extra), stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True,
                                   preexec_fn=die_with_parent)
        started.append(process)
        return process

    server, display_name = start_x_server()
    environment["DISPLAY"] = os.environ["DISPLAY"] = display_name  # xdotool's too
    display = None
    try:
        display = Display(display_name)
        start(["openbox", "--sm-disable"])
        # Without a window manager no window is active, and Orca follows none.
        wait_for("openbox to manage the screen", window_manager_runs, 30.0)
        start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        orca = start([orca_interpreter(), os.path.join(HERE, "private-orca.py"), orca_log])
        log = OrcaLog(orca_log)
        wait_for("Orca to start", lambda: orca.poll() is None and log.started(), 60.0)

        log.mark()
        game = start([program], QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        window = wait_for("the game's window", lambda: shown_window("Gemrow"), 30.0)
        hear(log, [r"Gemrow"], "the game's start")

        for what, keys, patterns, check in STEPS:
            if game.poll() is not None:
                raise Failure(f"the game ended (status {game.returncode}) before: {what}")
            log.mark()
            sent = time.monotonic()
            send(keys)
            keys_done = time.monotonic()
            found, heard_at = hear(log, patterns, what)
            if check == "quiet":
                told = [line for line in log.since_mark() if line.startswith("notification")]
                if told:
                    raise Failure(f"{what}: the game told {told} of a move of the focus")
            if check == "opening":
                opening = re.search(f"На поле: ({BALLS})\\.", found[0])
                coming = re.search(f"Следующие: ({BALLS})\\.", found[0])
                if not (opening and coming and three_balls(opening.group(1)) and three_balls(coming.group(1))):
                    raise Failure(f"{what}: not three balls on the board and three announced in {found[0]!r}")
            if check == "drop":
                dropped = re.search(f"(?:Упали шары|без хода): ({BALLS})\\.", found[0])
                coming = re.search(f"Следующие: ({BALLS})\\.", found[0])
                if not (dropped and coming and three_balls(dropped.group(1)) and three_balls(coming.group(1))):
                    raise Failure(f"{what}: not three balls dropped and three announced in {found[0]!r}")
            print(f"--- {what} [{' '.join(keys)}]: heard within {heard_at - keys_done:.2f} s "
                  f"of the last key ({heard_at - sent:.2f} s of the first)")
            for line in found:
                print(f"    {line}")

        # The hall of fame closes too, and the game is still there to be closed as a window manager closes it.
        log.mark()
        send(["Escape"])
        wait_for("the hall of fame to close", lambda: shown_window("Рекорды Gemrow") is None)
        # The result dialog goes after the hall of fame; the keys are the main window's only then, once the window
        # manager has given it back the focus.
        wait_for("the result to close", lambda: shown_window("Результат") is None)
        subprocess.run(["xdotool", "windowactivate", "--sync", str(window)], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=10)
        wait_for("the game's window to take the focus", lambda: active_window() == window)

        # The statistics of the one game kept: the picture's sentence, then the table with the game in it.
        for what, keys, patterns in HISTORY_STEPS:
            log.mark()
            send(keys)
            found, _ = hear(log, patterns, what)
            print(f"--- {what} [{' '.join(keys)}]")
            for line in found:
                print(f"    {line}")
        wait_for("the statistics to close", lambda: shown_window("Статистика Gemrow") is None)
        status = close_and_wait(display, window, game)
        if status != 0:
            raise Failure(f"the game ended with status {status}")
    finally:
        keep = os.environ.get("GEMROW_ORCA_LOG")
        if keep and os.path.exists(orca_log):
            shutil.copyfile(orca_log, keep)
        if display is not None:
            display.close()
        for process in reversed(started):
            stop(process)
        stop(server)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    missing = missing_tools()
    if missing:
        message = "missing Debian packages: " + " ".join(sorted(set(missing)))
        if os.environ.get("GEMROW_FULL_RUN") == "1":
            print(message)
            return 1
        print(message + ": skipped")
        return SKIP
    # Its own D-Bus session, which ends with it: the accessibility bus and Orca are found through it.
    if os.environ.get("GEMROW_PRIVATE_BUS") != "1":
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + sys.argv[1:]
        session = subprocess.Popen(command, env=dict(os.environ, GEMROW_PRIVATE_BUS="1"), start_new_session=True)
        try:
            return session.wait(WHOLE_GAME)
        except subprocess.TimeoutExpired:
            print(f"hear-a-game: the game under Orca took more than {WHOLE_GAME:.0f} s")
            return 1
        finally:
            stop(session)
    home = tempfile.mkdtemp(prefix="gemrow-orca-")
    try:
        play(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), home)
        print("every step was heard")
        return 0
    except (Failure, SessionError, subprocess.SubprocessError) as error:
        print(f"hear-a-game: {error}")
        return 1
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
