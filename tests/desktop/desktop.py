"""The real daltrix on a virtual X server of its own, driven as a user drives it.

Each test gets an Xvfb display (the server picks a free number and tells it
through -displayfd, so tests run side by side), openbox as its window manager,
a private D-Bus session bus with the accessibility bus behind it, and a home,
settings and runtime folder of its own. Input goes through the X server with
xdotool (XTest); what the user sees or gets is read back from the X server
(window title, clipboard, screenshots), from the accessibility bus (the texts
the window shows) and from files. Every wait polls its condition until a time
limit and then fails the test naming what it waited for and what it saw last;
DALTRIX_DESKTOP_WAIT sets the limit in seconds (30 by default).
"""

import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

DALTRIX = os.environ.get("DALTRIX", "daltrix")
SOURCE_DIR = os.path.dirname(os.path.abspath(__file__))
# Generous: the tests must hold on a loaded two-core machine.
WAIT_SECONDS = float(os.environ.get("DALTRIX_DESKTOP_WAIT", "30"))
SCREEN = (1280, 1024)


class NoXServer(Exception):
    """Xvfb cannot start here: the desktop tests are skipped."""


def wait_for(what, probe, seen=None, seconds=WAIT_SECONDS):
    """Polls probe() until it returns something true and returns that; past the
    limit fails naming what was awaited and what was seen last: seen() when
    given, else the last value of probe()."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            last = probe()
        except Exception as error:  # a window or an object that is not there yet
            last = error
        if last and not isinstance(last, Exception):
            return last
        if time.monotonic() > deadline:
            if seen is not None:
                last = seen()
            raise AssertionError(f"waited {seconds:.0f} s for {what}; saw last: {last!r}")
        time.sleep(0.02)


class Desktop:
    """One X display with a window manager and a session bus, and the folders of
    one user. Everything it starts ends with close()."""

    def __init__(self):
        self.processes = []
        self.root = tempfile.mkdtemp(prefix="daltrix-desktop-")
        self.home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(os.path.join(self.home, ".config"))
        os.makedirs(runtime, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_RUNTIME_DIR": runtime,
            "CUPS_SERVER": os.path.join(self.home, "no-cups"),
            "LANG": "C.UTF-8",
        }
        try:
            self._start_x_server()
            self._start_window_manager()
            self._start_session_bus()
        except BaseException:
            self.close()
            raise

    def _start(self, arguments, **options):
        process = subprocess.Popen(arguments, env=self.env, start_new_session=True, **options)
        self.processes.append(process)
        return process

    def _start_x_server(self):
        if shutil.which("Xvfb") is None:
            raise NoXServer("Xvfb is not installed")
        read_end, write_end = os.pipe()
        try:
            with open(os.path.join(self.root, "xvfb.log"), "wb") as log:
                server = self._start(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                      f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp", "-noreset"],
                                     pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=log)
        finally:
            os.close(write_end)
        with os.fdopen(read_end) as told:
            if not select.select([told], [], [], WAIT_SECONDS)[0]:
                raise AssertionError(f"Xvfb told no display number within {WAIT_SECONDS:.0f} s")
            number = told.readline().strip()
        if not number:
            server.wait()
            with open(os.path.join(self.root, "xvfb.log"), errors="replace") as log:
                raise NoXServer("Xvfb did not start: " + log.read().strip()[-400:])
        self.env["DISPLAY"] = ":" + number

    def _start_window_manager(self):
        # openbox runs the startup command once it manages windows: a window
        # mapped before then may be left unmanaged, and so never shown.
        ready = os.path.join(self.root, "window-manager-ready")
        self._start(["openbox", "--sm-disable", "--startup", f"touch {ready}"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window manager to be ready", lambda: os.path.exists(ready))

    def _start_session_bus(self):
        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        # The accessibility bus and its registry are started by the session bus
        # on demand, into the session bus's process group.

    def run(self, arguments, check=True, **options):
        """Runs a client of the display to its end and returns its standard output."""
        done = subprocess.run(arguments, env=self.env, capture_output=True, timeout=WAIT_SECONDS, **options)
        if check and done.returncode != 0:
            raise RuntimeError(f"{arguments} ended with {done.returncode}: {done.stderr.decode(errors='replace')}")
        return done.stdout.decode(errors="replace")

    def start_daltrix(self, *arguments, env=None):
        environment = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1", **(env or {}))
        log_path = os.path.join(self.root, f"daltrix-{len(self.processes)}.log")
        with open(log_path, "wb") as log:
            process = subprocess.Popen([DALTRIX, *arguments], env=environment, cwd=self.home,
                                       start_new_session=True, stdout=log, stderr=subprocess.STDOUT)
        process.log_path = log_path
        self.processes.append(process)
        return process

    def run_daltrix(self, *arguments):
        """Runs daltrix as a second process to its end, as an editor runs it;
        returns its exit status and its standard error."""
        done = subprocess.run([DALTRIX, *arguments], env=dict(self.env, QT_QPA_PLATFORM="xcb"), cwd=self.home,
                              capture_output=True, timeout=WAIT_SECONDS)
        return done.returncode, done.stderr.decode(errors="replace")

    def clipboard(self):
        return self.run(["xclip", "-o", "-selection", "clipboard"], check=False)

    def set_clipboard(self, text):
        # xclip stays to serve the selection until another client takes it.
        self._start(["xclip", "-i", "-selection", "clipboard"], stdin=subprocess.PIPE,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).communicate(text.encode(), timeout=WAIT_SECONDS)
        wait_for(f"the clipboard to hold {text!r}", lambda: self.clipboard() == text, seen=self.clipboard)

    def open_daltrix(self, *arguments, env=None):
        """Starts daltrix and waits for its window to be mapped, active and known
        to the accessibility bus."""
        return Window(self, self.start_daltrix(*arguments, env=env))

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            # What the process group started (the accessibility bus behind the
            # session bus) goes with it.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
        shutil.rmtree(self.root, ignore_errors=True)


class Window:
    """The main window of one daltrix process, as the user sees and drives it."""

    def __init__(self, desktop, process):
        self.desktop = desktop
        self.process = process
        self.id = wait_for("the daltrix window to be mapped", self._mapped_window, seen=self._what_shows)
        self.activate()
        self.accessible = wait_for("the window on the accessibility bus", self._accessible_frame)
        self.measure_map()

    def measure_map(self):
        """Finds the map's place in the window: it stays while the bars and
        the panes stay, so a test that shows or hides a pane measures again."""
        frame = self.accessible.queryComponent().getExtents(0)
        view = wait_for("the map in the accessibility tree", self._map)
        extents = view.queryComponent().getExtents(0)
        self.map_origin = (extents.x - frame.x, extents.y - frame.y)
        self.map_size = (extents.width, extents.height)

    def _mapped_window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"daltrix ended with {self.process.returncode} before its window showed")
        found = self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                 check=False).split()
        return found[-1] if found else None

    def _what_shows(self):
        with open(self.process.log_path, errors="replace") as log:
            said = log.read()[-1500:]
        windows = self.desktop.run(["xdotool", "search", "--pid", str(self.process.pid)], check=False).split()
        states = [self.desktop.run(["xwininfo", "-id", window], check=False) for window in windows]
        states = [re.search(r"Map State: (\w+)", state).group(1) if "Map State" in state else state
                  for state in states]
        return f"daltrix said {said!r}; its windows and their map states: {list(zip(windows, states))}"

    def _accessible_frame(self):
        import pyatspi
        desk = pyatspi.Registry.getDesktop(0)
        for index in range(desk.childCount):
            app = desk.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.process.pid:
                for child in range(app.childCount):
                    frame = app.getChildAtIndex(child)
                    if frame.getRoleName() == "frame":
                        return frame
        return None

    def _map(self):
        """The widget that fills the middle of the frame: of the fillers the
        largest, the panes beside it being narrower."""
        fillers = [child for child in self.children(self.accessible) if child.getRoleName() == "filler"]
        return max(fillers, key=lambda filler: (lambda extents: extents.width * extents.height)(
            filler.queryComponent().getExtents(0)), default=None)

    @staticmethod
    def children(accessible):
        return [accessible.getChildAtIndex(index) for index in range(accessible.childCount)]

    def find(self, role, name=None, under=None):
        """The first object of the role (and name) in the window's tree."""
        pending = [under or self.accessible]
        while pending:
            accessible = pending.pop(0)
            if accessible is None:
                continue
            if accessible.getRoleName() == role and (name is None or accessible.name == name):
                return accessible
            pending.extend(self.children(accessible))
        return None

    def panes(self):
        """The texts of the status bar's panes, from the left."""
        bar = self.find("status bar")
        return [label.name for label in self.children(bar) if label.getRoleName() == "label"]

    def wait_pane(self, index, what, condition):
        """Waits until pane index shows a text for which condition holds; returns it."""
        last = [None]

        def probe():
            last[0] = self.panes()[index]
            return condition(last[0])

        wait_for(f"status bar pane {index} to show {what}", probe, seen=lambda: last[0])
        return last[0]

    def title(self):
        return self.desktop.run(["xdotool", "getwindowname", self.id]).strip()

    def wait_title(self, expected):
        wait_for(f"the window title {expected!r}", lambda: self.title() == expected, seen=self.title)

    def activate(self):
        wait_for("the daltrix window to be active", self._try_activate)

    def _try_activate(self):
        self.desktop.run(["xdotool", "windowactivate", self.id], check=False)
        return self.desktop.run(["xdotool", "getactivewindow"], check=False).strip() == self.id

    def key(self, *keys):
        """Presses each key (an xdotool key name such as ctrl+c) in turn, through the X server."""
        self.desktop.run(["xdotool", "key", "--clearmodifiers", *keys])

    def type(self, text):
        self.desktop.run(["xdotool", "type", "--delay", "20", text])

    def point(self, x, y):
        """Moves the pointer to pixel x, y of the map."""
        self.desktop.run(["xdotool", "mousemove", "--window", self.id,
                          str(self.map_origin[0] + x), str(self.map_origin[1] + y)])

    def click(self, x, y, button=1, repeat=1):
        self.point(x, y)
        self.desktop.run(["xdotool", "click", "--repeat", str(repeat), "--delay", "80", str(button)])

    def drag(self, start, end, button=2):
        self.point(*start)
        self.desktop.run(["xdotool", "mousedown", str(button)])
        self.point((start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        self.point(*end)
        self.desktop.run(["xdotool", "mouseup", str(button)])

    def click_object(self, accessible, button=1, repeat=1):
        """Clicks the middle of an object of the window's accessibility tree."""
        frame = self.accessible.queryComponent().getExtents(0)
        place = accessible.queryComponent().getExtents(0)
        self.desktop.run(["xdotool", "mousemove", "--window", self.id, str(place.x - frame.x + place.width // 2),
                          str(place.y - frame.y + place.height // 2)])
        self.desktop.run(["xdotool", "click", "--repeat", str(repeat), "--delay", "80", str(button)])

    def zoom_mode_button(self, name="ｽﾞｰﾑ"):
        """The toolbar's magnifier, by its name in the window's language."""
        bar = self.find("tool bar")
        return next(button for button in self.children(bar)
                    if button.getRoleName() == "check box" and button.name == name
                    and button.queryComponent().getExtents(0).width > 0)

    def dialog(self, name):
        """Waits for a dialog of the program with that title (any title for
        None) to show and to take the keyboard; returns it."""
        def probe():
            app = self.accessible.parent
            return next((window for window in self.children(app)
                         if window.getRoleName() in ("dialog", "file chooser") and self._showing(window)
                         and name in (None, window.name)), None)

        dialog = wait_for(f"the dialog {name!r}", probe)
        wait_for(f"the dialog {dialog.name!r} to be active", lambda: self._has_state(dialog, "STATE_ACTIVE"))
        return dialog

    def wait_dialog_gone(self, dialog):
        wait_for(f"the dialog {dialog.name!r} to close", lambda: not self._showing(dialog))

    @classmethod
    def _showing(cls, accessible):
        return cls._has_state(accessible, "STATE_SHOWING")

    @staticmethod
    def _has_state(accessible, state):
        try:
            import pyatspi
            return accessible.getState().contains(getattr(pyatspi, state))
        except Exception:
            return False

    def copied_position(self, x, y):
        """The position that Ctrl+C copies with the pointer at pixel x, y of the
        map, as (latitude, longitude) in seconds of arc."""
        self.desktop.set_clipboard("no position")
        self.point(x, y)
        self.key("ctrl+c")
        text = wait_for(f"Ctrl+C to copy the position at {x}, {y}",
                        lambda: (lambda copied: copied != "no position" and copied)(self.desktop.clipboard()),
                        seen=self.desktop.clipboard)
        latitude, longitude = text.split(" ")
        return angle_seconds(latitude), angle_seconds(longitude)

    def placement(self):
        """The origin (latitude and longitude in seconds of arc) and the scale of
        the map as shown, from the daltrix-render command that ﾌｧｲﾙ → 描画ｺﾏﾝﾄﾞをｺﾋﾟｰ
        copies."""
        self.desktop.set_clipboard("no command")
        self.key("alt+f", "c")
        command = wait_for("the render command on the clipboard",
                           lambda: (lambda copied: copied.startswith("daltrix-render") and copied)(
                               self.desktop.clipboard()), seen=self.desktop.clipboard)
        origin = re.search(r"--origin (\S+),(\S+)", command)
        scale = re.search(r"--scale (\S+)", command)
        return angle_seconds(origin.group(1)), angle_seconds(origin.group(2)), float(scale.group(1))

    def map_pixels(self):
        """The map as shown: its pixels as RGB bytes, row by row."""
        x, y = self.map_origin
        width, height = self.map_size
        return subprocess.run(["import", "-window", self.id, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                               "-depth", "8", "rgb:-"], env=self.desktop.env, capture_output=True, check=True,
                              timeout=WAIT_SECONDS).stdout

    def wait_map(self, what, condition):
        """Waits until the map's pixels satisfy condition; returns them."""
        last = [b""]

        def probe():
            last[0] = self.map_pixels()
            return condition(last[0])

        def seen():
            path = os.path.join(self.desktop.root, "..", f"daltrix-desktop-seen-{os.getpid()}.rgb")
            with open(path, "wb") as file:
                file.write(last[0])
            return f"the map of {self.map_size[0]}x{self.map_size[1]} pixels kept in {os.path.abspath(path)}"

        wait_for(f"the map to show {what}", probe, seen=seen)
        return last[0]

    def wait_map_change(self, before, what):
        return self.wait_map(what, lambda pixels: not same_picture(pixels, before))

    def wait_map_like(self, picture, what):
        return self.wait_map(what, lambda pixels: same_picture(pixels, picture))


def same_picture(one, other):
    """Whether two pictures show the same: the same size, and no pixel further
    apart than the shading of a glyph's edge, which varies with its placement
    by a fraction of a pixel."""
    return len(one) == len(other) and (one == other or all(abs(a - b) <= 8 for a, b in zip(one, other)))


def angle_seconds(text):
    """N38d42m0.5s as seconds of arc, negative to the south and west."""
    found = re.fullmatch(r"([NSEW])(\d+)d(\d+)m([\d.]+)s", text)
    if found is None:
        raise AssertionError(f"{text!r} is no angle")
    seconds = int(found.group(2)) * 3600 + int(found.group(3)) * 60 + float(found.group(4))
    return -seconds if found.group(1) in "SW" else seconds


# Metres in a second of arc: the format's sphere has 10,000 km from the equator to a pole.
METRES_PER_SECOND = 10_000_000 / (90 * 3600)


def near(test, position, expected, metres_per_pixel, pixels=1.5):
    """Fails the test unless the positions (latitude and longitude in seconds)
    lie within that many pixels of each other at the scale."""
    allowed = pixels * metres_per_pixel / METRES_PER_SECOND
    for axis, got, wanted in zip(("latitude", "longitude"), position, expected):
        test.assertLessEqual(abs(got - wanted), allowed,
                             f"the {axis} {got} s is not within {pixels} pixels of {wanted} s")


def ink_near(pixels, width, target):
    """The drawn (dark) pixel of the map nearest to target, as x, y; the scale
    bar at the bottom left is left out."""
    height = len(pixels) // 3 // width
    best = None
    for y in range(0, height - 60):
        row = y * width * 3
        for x in range(width):
            if pixels[row + 3 * x] < 100 and pixels[row + 3 * x + 1] < 100:
                distance = (x - target[0]) ** 2 + (y - target[1]) ** 2
                if best is None or distance < best[0]:
                    best = (distance, x, y)
    if best is None:
        raise AssertionError("the map shows no drawing")
    return best[1], best[2]


def colour_count(pixels, colour):
    """How many pixels of the RGB bytes have the colour."""
    wanted = bytes(colour)
    return sum(1 for offset in range(0, len(pixels), 3) if pixels[offset:offset + 3] == wanted)


SCENE = """MaxNorth N0d1m0s
MinEast E0d0m0s
RefPoint N0d0m30s E0d0m10s 0 1.0
MoveTo 0 0 0
DrawTo 400 0 0
DrawTo 400 0 400
DrawTo 0 0 400
DrawTo 0 0 0
RefPoint N0d0m30s E0d1m10s 0 1.0
MoveTo 0 0 0
DrawTo 300 0 300
"""
SQUARE_LINE = 3
DIAGONAL_LINE = 9


class DesktopTest(unittest.TestCase):
    """A test with a desktop of its own; NoXServer skips it with the reason."""

    def setUp(self):
        try:
            self.desktop = Desktop()
        except NoXServer as reason:
            self.skipTest(str(reason))
        self.addCleanup(self.desktop.close)
        # The accessibility client of this process reaches this test's bus.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.desktop.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = self.desktop.env["DISPLAY"]

    def scratch(self, name, text):
        """A file of the given text in the test's home; returns its path."""
        path = os.path.join(self.desktop.home, name)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        return path

    def scene(self):
        """The test scene: a square to the west (its RefPoint on line 3) and a
        diagonal line to the east (line 9), a kilometre and a half apart."""
        return self.scratch("scene.txt", SCENE)

    def example(self, name):
        """A copy of the example file in the test's home."""
        path = os.path.join(self.desktop.home, name)
        shutil.copy(os.path.join(SOURCE_DIR, "..", "..", "examples", name), path)
        return path
