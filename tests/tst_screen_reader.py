#!/usr/bin/python3
"""What a screen reader hears on the accessibility bus after a judged answer: every counter, score,
correct answer and grade reads its current words beside the heading that names it, and every
drawn number reads its number.

Starts a virtual display, a private session bus and the accessibility bus, runs each course and
puzzle edition there as a pupil meets it, and walks it through the bus the way a screen reader
user does: Press actions on named buttons, words put into the answer boxes, then reading what the
screen says. Skipped where the display server, the bus or the reader library is not installed.

Usage: tst_screen_reader.py FOLDER_OF_THE_PROGRAMS
"""
import contextlib
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
WAIT = 30  # seconds for anything to happen on a busy machine

# The words a screen reader user hears for the buttons and headings of each edition.
COURSE = {
    "Kelvora_turkm": dict(
        begin="Baslamak",
        sum=dict(start="Baslamak", check="Barlamak", again="Tazeden", back="Yza",
                 right="Dogry jogaplar", wrong="Ýalňyş jogaplar", total="Bütin wezipeler"),
        rows=dict(start="Baslamak", check="Barlamak", correct="Dogry jogap"),
        test=dict(start="Baslamak", check="Barlamak", right="Dogry jogaplar", wrong="Ýalňyş jogaplar",
                  grade="Bahosi"),
    ),
    "Kelvora_uzb": dict(
        begin="Boslash",
        sum=dict(start="Boslash", check="Tekshirish", again="Qayta ishlash", back="Orqaga",
                 right="TO'G'RI JAVOBLAR SONI", wrong="NATO'G'RI JAVOBLAR SONI", total="JAMI MISOLLAR SONI"),
        rows=dict(start="Boshlash", check="Tekshirish", correct="TO'G'RI JAVOBI"),
        test=dict(start="Boslash", check="Tekshirish", right="TO'G'RI JAVOBLAR SONI",
                  wrong="NATO'G'RI JAVOBLAR SONI", grade="Bahosi"),
    ),
    "Kelvora_rus": dict(
        begin="Начать",
        sum=dict(start="Начать", check="Проверить", again="Заново", back="Назад",
                 right="ПРАВИЛЬНЫЕ ОТВЕТЫ", wrong="НЕПРАВИЛЬНЫЕ ОТВЕТЫ", total="ВСЕГО ЗАДАЧЫ"),
        rows=dict(start="Начать", check="Проверить", correct="ПРАВИЛЬНЫЙ ОТВЕТ"),
        test=dict(start="Начать", check="Проверить", right="ПРАВИЛЬНЫЕ ОТВЕТЫ", wrong="НЕПРАВИЛЬНЫЕ ОТВЕТЫ",
                  grade="Оценка"),
    ),
    "Kelvora_qaz": dict(
        begin="Бастау",
        sum=dict(start="Бастау", check="Тексеру", again="Кайта iстеу", back="Кейiнге",
                 right="ДУРЫС ЖАУАБТАР САНЫ", wrong="КАТЕ ЖАУАБТАР САНЫ", total="ЖАМИ МЫСАЛДАР САНЫ"),
        rows=dict(start="Бастау", check="Тексеру", correct="Дурыс жауабы"),
        test=dict(start="Бастау", check="Тексеру", right="ДУРЫС ЖАУАБТАР САНЫ", wrong="КАТЕ ЖАУАБТАР САНЫ",
                  grade="Бағасы"),
    ),
}
PUZZLE = {
    "Zumbakor_turkm": dict(largest="Uly", draw="Tazeden", right="Dogry jogaplar", wrong="Ýalňyş jogaplar"),
    "Zumbakor_qq": dict(largest="Ulkeni", draw="Qayta islew", right="Duris juwaplar sani",
                        wrong="Naduris juwaplar sani"),
    "Zumbakor_qaz": dict(largest="Улкени", draw="Кайта iстеу", right="Дурыс жауаптар саны",
                         wrong="Кате жауаптар саны"),
    "Zumbakor_rus": dict(largest="Большое", draw="Заново", right="Правильные ответы", wrong="Неправильные ответы"),
}


def grade(right, judged):
    for mark, share in ((5, 85), (4, 70), (3, 55)):
        if 100 * right > share * judged:
            return mark
    return 2


def stop(process):
    """Ends a process that this test started, with the processes it started in turn."""
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            os.killpg(process.pid, signal.SIGKILL)
            process.wait(5)


class Session:
    """A virtual display with a session bus and an accessibility bus of its own."""

    def __init__(self):
        self.processes = []
        self.scratch = tempfile.mkdtemp(prefix="screen-reader-")
        os.chmod(self.scratch, 0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.scratch)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            self.env.pop(name, None)

    def start(self, args, **kw):
        p = subprocess.Popen(args, env=self.env, start_new_session=True, stdin=subprocess.DEVNULL, **kw)
        self.processes.append(p)
        return p

    @staticmethod
    def line_of(process, what):
        """The first line the process prints, once it is ready."""
        line = process.stdout.readline()
        if not line:
            raise RuntimeError(f"{what} did not start")
        return line.decode().strip()

    def open(self):
        display = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DISPLAY"] = ":" + self.line_of(display, "the display server")
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.line_of(bus, "the session bus")
        self.start([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # the reader library finds the buses through this process's environment
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})

    def close(self):
        for p in reversed(self.processes):
            stop(p)
            if p.stdout:
                p.stdout.close()
        shutil.rmtree(self.scratch, ignore_errors=True)


def wait_for(what, find):
    """The first true value of find(), or a failure that says what never came (what: a text, or a
    function that tells it as things stand then)."""
    deadline = time.monotonic() + WAIT
    last = None
    while time.monotonic() < deadline:
        try:
            found = find()
            if found:
                return found
        except Exception as e:  # an object that went while it was read: read again
            last = e
        time.sleep(0.05)
    told = what() if callable(what) else what
    raise AssertionError(f"{told}{f' ({last})' if last else ''}")


class Reader:
    """A screen reader's view of one running program."""

    def __init__(self, pyatspi, program):
        from gi.repository import GLib

        self.at = pyatspi
        self.program = program
        self.events = GLib.MainContext.default()
        # what the program tells a listening reader of new words: (the object's name, the words)
        self.told = set()
        pyatspi.Registry.registerEventListener(self.hear_change, "object:text-changed:insert")
        desktop = pyatspi.Registry.getDesktop(0)
        self.app = wait_for(f"{program} never appeared on the accessibility bus",
                            lambda: next((a for a in desktop if a is not None and a.name == program), None))

    def hear_change(self, event):
        try:
            self.told.add((event.source.name, event.any_data))
        except Exception:  # an object that went before it was read
            pass

    def close(self):
        self.at.Registry.deregisterEventListener(self.hear_change, "object:text-changed:insert")

    def showing(self, o):
        return o.getState().contains(self.at.STATE_SHOWING)

    def shown(self):
        """Every object of the screens on view, once the events that came in are heard."""
        while self.events.pending():
            self.events.iteration(False)
        out = []

        def walk(o):
            if not self.showing(o):
                return
            out.append(o)
            for c in o:
                if c is not None:
                    walk(c)

        for window in self.app:
            if window is not None:
                walk(window)
        return out

    def words(self, o):
        """What the object reads: its text, as a screen reader reviews it."""
        if "Text" not in self.at.listInterfaces(o):
            return None
        return o.queryText().getText(0, -1)

    def press(self, name, leaves=False):
        """Presses the button of that name on view (a name ending in '*': the one that begins so);
        where it leaves its screen, waits until that screen has gone from view."""

        def button():
            for o in self.shown():
                matches = o.name.startswith(name[:-1]) if name.endswith("*") else o.name == name
                if matches and o.getRole() == self.at.ROLE_PUSH_BUTTON and o.getState().contains(
                        self.at.STATE_ENABLED):
                    return o

        b = wait_for(lambda: f"{self.program}: no button '{name}' to press among {self.buttons()}", button)
        action = b.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)
        if leaves:
            wait_for(f"{self.program}: '{name}' left nothing", lambda: not self.still(b))

    def still(self, o):
        try:
            return self.showing(o)
        except Exception:  # gone with its window
            return False

    def buttons(self):
        return [o.name for o in self.shown() if o.getRole() == self.at.ROLE_PUSH_BUTTON]

    def boxes(self):
        return [o for o in self.shown() if "EditableText" in self.at.listInterfaces(o)
                and o.getState().contains(self.at.STATE_ENABLED)]

    def numbers(self):
        """The labels on view that show a number by name: the drawn numbers."""
        return [o for o in self.shown() if o.getRole() == self.at.ROLE_LABEL and o.name.isdigit()]

    def heard(self, heading):
        """What the objects named by a heading read beside it, the heading's own words left out."""
        return sorted(w for o in self.shown() if o.name == heading and (w := self.words(o)) and w != heading)

    def hears(self, heading, expected, told=True):
        """Waits until the objects named by the heading read the expected words and, where they
        are a caption's, until the program has told a listening reader of them."""
        wait_for(lambda: f"{self.program}: beside '{heading}' a screen reader hears {self.heard(heading)}, told "
                 f"{sorted(w for n, w in self.told if n == heading)}, not {sorted(expected)}",
                 lambda: self.heard(heading) == sorted(expected) and (
                    not told or all((heading, w) in self.told for w in expected)))

    def available(self, name):
        """Waits until the button of that name on view can be pressed."""
        wait_for(f"{self.program}: '{name}' never became available", lambda: any(
            o.name == name and o.getState().contains(self.at.STATE_ENABLED) for o in self.shown()))


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.programs = sys.argv[1] if len(sys.argv) > 1 else ""
        missing = [t for t in ("Xvfb", "dbus-daemon") if not shutil.which(t)]
        missing += [BUS_LAUNCHER] if not os.access(BUS_LAUNCHER, os.X_OK) else []
        # the reader library is imported once the buses stand: it connects as it loads
        if importlib.util.find_spec("pyatspi") is None:
            missing.append("pyatspi")
        if missing:
            raise unittest.SkipTest("needs " + ", ".join(missing))
        cls.session = Session()
        try:
            cls.session.open()
            import pyatspi
            cls.pyatspi = pyatspi
        except Exception:
            cls.session.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    @contextlib.contextmanager
    def running(self, program):
        """The program started on the display, as a screen reader finds it; ended afterwards."""
        env = dict(self.session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        with tempfile.TemporaryFile(dir=self.session.scratch) as log:
            p = subprocess.Popen([os.path.join(self.programs, program)], env=env, start_new_session=True,
                                 stdin=subprocess.DEVNULL, stdout=log, stderr=log)
            try:
                try:
                    reader = Reader(self.pyatspi, program)
                except AssertionError as e:
                    log.seek(0)
                    raise AssertionError(f"{e}; it {'runs' if p.poll() is None else f'ended with {p.returncode}'}"
                                         f" and printed: {log.read().decode(errors='replace')}") from None
                try:
                    yield reader
                finally:
                    reader.close()
            finally:
                stop(p)

    # The course: the counters of a single answer, right and then wrong, with the drawn numbers
    # they judge; the correct answers of three wrong rows; the counts and grade of the test.
    def test_course_editions(self):
        for program, words in COURSE.items():
            with self.subTest(program), self.running(program) as reader:
                reader.press(words["begin"], leaves=True)
                reader.press("4. *", leaves=True)
                reader.press("1", leaves=True)

                w = words["sum"]
                counters = (w["right"], w["wrong"], w["total"])
                for answer_right, counts in ((True, ("1", "0", "1")), (False, ("1", "1", "2"))):
                    reader.press(w["start"] if answer_right else w["again"])
                    reader.available(w["check"])
                    drawn = wait_for(f"{program}: no two drawn numbers heard",
                                     lambda: len(n := reader.numbers()) == 2 and n)
                    for n in drawn:
                        self.assertIn(reader.words(n), (None, n.name), f"{program}: a drawn number reads otherwise")
                    total = sum(int(n.name) for n in drawn)
                    key = total if answer_right else total + 1 if total < 10 else total - 1
                    reader.press(str(key))
                    wait_for(f"{program}: the answer box never read {key}",
                             lambda: [reader.words(b) for b in reader.boxes()] == [str(key)])
                    reader.press(w["check"])
                    for heading, count in zip(counters, counts):
                        reader.hears(heading, [count])
                reader.press(w["back"], leaves=True)

                # three rows of number + 1, every answer wrong: each row's correct answer shows
                reader.press("6", leaves=True)
                w = words["rows"]
                reader.press(w["start"])
                reader.available(w["check"])
                # the three drawn numbers and the 1 added to each
                numbers = sorted(int(n.name) for n in reader.numbers())
                self.assertEqual(len(numbers), 4, f"{program}: {numbers} heard as numbers")
                numbers.remove(1)
                for box in reader.boxes():
                    box.queryEditableText().setTextContents("0")
                reader.press(w["check"])
                reader.hears(words["sum"]["wrong"], ["3"])
                reader.hears(w["correct"], [str(n + 1) for n in numbers])
                reader.press(words["sum"]["back"], leaves=True)
                reader.press(words["sum"]["back"], leaves=True)

                # the test, every open box answered 1: the counts of the judged boxes and their grade
                reader.press("6. *", leaves=True)
                w = words["test"]
                reader.press(w["start"])
                reader.available(w["check"])
                boxes = reader.boxes()
                for box in boxes:
                    box.queryEditableText().setTextContents("1")
                reader.press(w["check"])
                right = wait_for(lambda: f"{program}: beside '{w['right']}' a screen reader hears "
                                 f"{reader.heard(w['right'])}, not the count",
                                 lambda: len(h := reader.heard(w["right"])) == 1 and h[0].isdigit() and h[0])
                reader.hears(w["wrong"], [str(len(boxes) - int(right))])
                # a picture shows the grade: its words never change
                reader.hears(w["grade"], [str(grade(int(right), len(boxes)))], told=False)

    # The puzzles: the largest of six drawn numbers is chosen, then a smaller one; the scores of
    # the largest question read one right and one wrong.
    def test_puzzle_editions(self):
        for program, w in PUZZLE.items():
            with self.subTest(program), self.running(program) as reader:
                reader.press("1. *", leaves=True)
                for pick in (max, min):
                    # the numbers answer a click once a question is chosen after the draw
                    reader.press(w["draw"])
                    reader.press(w["largest"])
                    drawn = wait_for(f"{program}: no six drawn numbers to choose from", lambda: len(b := [
                        o for o in reader.shown() if o.name.isdigit() and o.getRole() == self.pyatspi.ROLE_PUSH_BUTTON
                        and o.getState().contains(self.pyatspi.STATE_ENABLED)]) == 6 and b)
                    reader.press(str(pick(int(n.name) for n in drawn)))
                    reader.hears(w["right"], ["1"])
                reader.hears(w["wrong"], ["1"])


if __name__ == "__main__":
    # the reader library's own warnings of its deprecated calls say nothing of the programs
    unittest.main(argv=sys.argv[:1], verbosity=2, warnings="ignore")
