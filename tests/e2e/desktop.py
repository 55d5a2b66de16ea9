"""Drives the real quorvane executable in an X display with xdotool, as a user would."""
import os
import shutil
import subprocess
import tempfile
import time

import wmclose
import xwd2png

TWIPS_PER_PIXEL = 15


def px(twips: int) -> int:
    return (twips + 7) // TWIPS_PER_PIXEL


def xdotool(*args: str) -> str:
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30)
    return result.stdout.strip()


def wait_until(condition, timeout: float, what: str, every: float = 0.05) -> None:
    """Waits for a condition of the display or the files instead of a fixed time."""
    deadline = time.time() + timeout
    while not condition():
        if time.time() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(every)


def focus_is(wid: str) -> bool:
    """Asks for the keyboard for wid (there is no window manager to give it) and tells whether
    the display has given it."""
    if xdotool("getwindowfocus") != wid:
        xdotool("windowfocus", "--sync", wid)
    return xdotool("getwindowfocus") == wid


class Program:
    """One start of the program from a temporary program folder, with its own settings and home."""

    def __init__(self, exe: str, workspace: str):
        self.workspace = workspace
        self.program_dir = os.path.join(workspace, "program")
        self.home = os.path.join(workspace, "home")
        if not os.path.isdir(self.program_dir):
            os.makedirs(self.program_dir)
            shutil.copy2(exe, self.program_dir)
            shutil.copytree(os.path.join(os.path.dirname(exe), "Samples"),
                            os.path.join(self.program_dir, "Samples"))
        os.makedirs(os.path.join(self.home, ".config"), exist_ok=True)
        self.process = None
        self.window = None
        self.origin = (0, 0)

    def start(self) -> None:
        env = dict(os.environ)
        env.update(HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"))
        env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([os.path.join(self.program_dir, "quorvane")], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = self.wait_window("Quorvane Software")
        geometry = xdotool("getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=") for line in geometry.splitlines() if "=" in line)
        self.origin = (int(values["X"]), int(values["Y"]))

    def settings_file(self) -> str:
        return os.path.join(self.home, ".config", "Trevanix.ini")

    def wait_window(self, name: str, timeout: float = 15, exclude=()) -> str:
        deadline = time.time() + timeout
        while time.time() < deadline:
            for wid in self.visible_windows():
                if wid in exclude or wid == self.window:
                    continue
                shown = xdotool("getwindowname", wid)
                if shown == name:
                    return wid
                if shown == "Application Error":
                    raise AssertionError(f"an error report appeared while waiting for '{name}'")
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended while waiting for '{name}'")
            time.sleep(0.1)
        raise AssertionError(f"no window '{name}' appeared")

    def wait_gone(self, wid: str, timeout: float = 15) -> None:
        deadline = time.time() + timeout
        while time.time() < deadline:
            if wid not in self.visible_windows():
                return
            time.sleep(0.1)
        raise AssertionError(f"window {wid} stayed open")

    @staticmethod
    def visible_windows() -> list:
        # Searching by class finds Qt's windows, whose names xdotool's name search misses.
        return xdotool("search", "--onlyvisible", "--class", "quorvane").split()

    def click(self, x: int, y: int) -> None:
        """Clicks at a point of the main window's client area."""
        self.focus(self.window)
        xdotool("mousemove", "--sync", str(self.origin[0] + x), str(self.origin[1] + y))
        xdotool("click", "1")
        time.sleep(0.2)

    def focus(self, wid: str, timeout: float = 15) -> None:
        """Gives a window the keyboard and waits until the display says it has it: keys sent
        before that (a busy machine hands the focus back late after a dialog) are lost."""
        wait_until(lambda: focus_is(wid), timeout, f"window {wid} to take the keyboard")

    def click_rect(self, left: int, top: int, width: int, height: int) -> None:
        self.click(left + width // 2, top + height // 2)

    def type_text(self, text: str, into: str = None) -> None:
        """Types into the window into (the main window when not named) once it has the keyboard."""
        self.focus(into or self.window)
        xdotool("type", "--delay", "10", text)
        time.sleep(0.2)

    def key(self, *keys: str, into: str = None) -> None:
        self.focus(into or self.window)
        xdotool("key", *keys)
        time.sleep(0.2)

    def answer_box(self, name: str, *keys: str, timeout: float = 15) -> None:
        """Waits for a box captioned name, gives it the keyboard and presses the keys."""
        box = self.wait_window(name, timeout)
        self.key(*keys, into=box)
        self.wait_gone(box)

    def close(self) -> None:
        wmclose.close_window(int(self.window))

    def wait_exit(self, timeout: float = 15) -> int:
        return self.process.wait(timeout=timeout)

    def kill(self) -> None:
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def grab(program: "Program", left: int, top: int, width: int, height: int) -> bytes:
    """The RGB bytes of a rectangle of the program's main window, as the screen shows it now."""
    with tempfile.NamedTemporaryFile(suffix=".xwd") as dump:
        subprocess.run(["xwd", "-root", "-silent", "-out", dump.name], check=True, timeout=30)
        _, _, rows = xwd2png.read_rgb(dump.name)
    x, y = program.origin[0] + left, program.origin[1] + top
    return b"".join(row[x * 3:(x + width) * 3] for row in rows[y:y + height])


def screenshot(path: str) -> None:
    # ImageMagick's import also draws windows of other visuals (message boxes), which a plain
    # xwd dump of the root leaves black; it is optional, so xwd stays the fallback.
    if shutil.which("import"):
        if subprocess.run(["import", "-window", "root", path], timeout=30).returncode == 0:
            return
    with tempfile.NamedTemporaryFile(suffix=".xwd") as dump:
        subprocess.run(["xwd", "-root", "-silent", "-out", dump.name], check=True, timeout=30)
        xwd2png.convert(dump.name, path)
