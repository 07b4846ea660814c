#!/usr/bin/env python3
"""Smoke test of the real game in a real window.

Starts the game on a fresh save under Xvfb, the way a new player starts it (no --scene), accepts
the consent question and skips the intro into level 1, then drags and releases on the battlefield with
synthetic mouse input, aiming low so the rocket comes down on the ground in front of the gunner.
The game logs where the released shot's preview ended and where the shot ended; the test passes
when the two lie within the tolerance. Screenshots of every step go to the screenshot folder.

Exit codes: 0 passed, 1 failed, 77 skipped (Xvfb, xdotool or ImageMagick's import missing).
"""
import argparse
import ctypes
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
REFERENCE = (1280, 720)  # the interface's design canvas, pixels, origin top-left here
SKIP_BUTTON = (1134, 648)  # centre of the intro's Skip button (bottom right, 220 x 84)
SKIP_PROBES = [(1050, 628), (1218, 628), (1050, 672)]  # inside the button, clear of its label
BUTTON_COLOURS = [(0xF0, 0xA8, 0x30), (0xC9, 0x7F, 0x12)]  # the orange buttons' two tones
ACCEPT_BUTTON = (490, 488)  # the consent question's Accept button (260 x 84)
ACCEPT_PROBES = [(372, 455), (608, 455), (372, 522)]
# A new player on an English device in a region that asks for consent, whatever this machine's locale.
DEVICE_LOCALE = "en_IE.UTF-8"
# Drags as (start, end) on the design canvas, clear of the pause button, minimap, weapon button
# and the end-level button. The shot flies along start - end.
LOW_DRAG = ((700, 300), (400, 270))  # right and a little down: the ground just ahead of the gunner
# Level 1 on a fresh save is the tutorial, which takes only a full-force shot about 31 degrees up.
TUTORIAL_DRAG = ((900, 200), (475, 460))

NUMBER = r"([-+0-9.eEinfa]+)"
RELEASED = re.compile(r"Shot released: preview ends at \(" + NUMBER + r", " + NUMBER + r"\)")
ENDED = re.compile(r"Shot ended at \(" + NUMBER + r", " + NUMBER + r"\)")


class Failure(Exception):
    pass


def die_with_parent():
    # A killed test (a ctest time-out) must not leave the display or the game behind.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class Session:
    """The X server, the game and the game's log, torn down together."""

    def __init__(self, game, shots):
        self.game_path = game
        self.shots = shots
        self.log_path = os.path.join(shots, "smoke_game.log")
        self.data_dir = tempfile.mkdtemp(prefix="smoke_save_", dir=shots)  # a fresh save
        self.xvfb = None
        self.game = None
        self.env = None
        self.origin = (0, 0)
        self.scale = 1.0

    # ---- start and stop ----

    def start_display(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 10
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip().isdigit():
            raise Failure("Xvfb did not start (exit code %s)" % self.xvfb.poll())
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip())

    def start_game(self):
        env = dict(self.env, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null",
                   FORTFALL_DATA_DIR=self.data_dir, LANG=DEVICE_LOCALE, LC_ALL=DEVICE_LOCALE)
        with open(self.log_path, "w") as log:
            self.game = subprocess.Popen([self.game_path], env=env, stdout=log, stderr=subprocess.STDOUT,
                                         stdin=subprocess.DEVNULL, preexec_fn=die_with_parent)

    def close(self):
        for process in (self.game, self.xvfb):
            if process is None or process.poll() is not None:
                continue
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.data_dir, ignore_errors=True)

    # ---- the game's state ----

    def log_lines(self):
        with open(self.log_path, errors="replace") as log:
            return log.read().splitlines()

    def check_alive(self, step):
        code = self.game.poll()
        if code is None:
            return
        how = "was killed by signal %d" % -code if code < 0 else "exited with code %d" % code
        tail = "\n".join("    " + line for line in self.log_lines()[-15:]) or "    (none)"
        raise Failure("the game %s while %s; its last log lines:\n%s" % (how, step, tail))

    def wait_for(self, step, seconds, condition, poll=0.2):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.check_alive(step)
            value = condition()
            if value:
                return value
            time.sleep(poll)
        self.check_alive(step)
        return None

    def find(self, pattern, from_line):
        """The first log line at or after from_line that matches: (line number, match), or None."""
        for number, line in enumerate(self.log_lines()[from_line:], start=from_line):
            found = pattern.search(line)
            if found:
                return number, found
        return None

    # ---- the screen ----

    def run(self, *command, timeout=10, text=True):
        try:
            return subprocess.run(command, env=self.env, capture_output=True, text=text, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("%s did not finish within %d s" % (command[0], timeout)) from None

    def find_window(self):
        found = self.run("xdotool", "search", "--onlyvisible", "--name", "^Fortfall$").stdout.split()
        if not found:
            return False
        geometry = dict(line.split("=", 1) for line in
                        self.run("xdotool", "getwindowgeometry", "--shell", found[0]).stdout.split())
        x, y, width, height = (int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        # The design canvas is letterboxed into the window at its own aspect.
        self.scale = min(width / REFERENCE[0], height / REFERENCE[1])
        self.origin = (x + (width - REFERENCE[0] * self.scale) / 2, y + (height - REFERENCE[1] * self.scale) / 2)
        return True

    def to_screen(self, point):
        return (round(self.origin[0] + point[0] * self.scale), round(self.origin[1] + point[1] * self.scale))

    def screenshot(self, name):
        self.run("import", "-window", "root", os.path.join(self.shots, "smoke_%s.png" % name), timeout=20)

    def pixels(self, points):
        grab = self.run("import", "-window", "root", "-depth", "8", "ppm:-", timeout=20, text=False).stdout
        header = grab.split(maxsplit=4)  # P6, width, height, maximum, pixels
        if len(header) < 5 or header[0] != b"P6":
            return [None] * len(points)
        width, data = int(header[1]), header[4]
        result = []
        for point in points:
            x, y = self.to_screen(point)
            offset = 3 * (y * width + x)
            result.append(tuple(data[offset:offset + 3]) if offset + 3 <= len(data) else None)
        return result

    def orange_at(self, probes):
        def orange(pixel):
            return pixel and any(all(abs(a - b) <= 24 for a, b in zip(pixel, c)) for c in BUTTON_COLOURS)
        return all(orange(pixel) for pixel in self.pixels(probes))

    def skip_button_shown(self):
        return self.orange_at(SKIP_PROBES)

    def accept_button_shown(self):
        return self.orange_at(ACCEPT_PROBES)

    # ---- input ----

    def click(self, point):
        x, y = self.to_screen(point)
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def drag(self, start, end, screenshot_name, steps=8):
        x0, y0 = self.to_screen(start)
        x1, y1 = self.to_screen(end)
        self.run("xdotool", "mousemove", str(x0), str(y0))
        time.sleep(0.1)
        self.run("xdotool", "mousedown", "1")
        time.sleep(0.15)  # the press gets a frame of its own, so the drag starts where it was pressed
        for i in range(1, steps + 1):
            self.run("xdotool", "mousemove", str(round(x0 + (x1 - x0) * i / steps)),
                     str(round(y0 + (y1 - y0) * i / steps)))
            time.sleep(0.06)
        time.sleep(0.5)  # the preview follows the last pointer position for a few physics steps
        self.screenshot(screenshot_name)
        self.run("xdotool", "mouseup", "1")


def pass_the_start_screens(session):
    if not session.wait_for("opening its window", 20, session.find_window):
        raise Failure("no window titled Fortfall appeared within 20 s")
    # A first start in a consent region asks first; then come the screens offering Play.
    if not session.wait_for("the consent question", 20, session.accept_button_shown, poll=0.5):
        session.screenshot("failure")
        raise Failure("no consent question appeared within 20 s of the window (see smoke_failure.png)")
    session.screenshot("0_consent")
    session.click(ACCEPT_BUTTON)
    # A first start plays the intro, whose skip control shows after about 6 s and leads to level 1.
    if not session.wait_for("the intro", 20, session.skip_button_shown, poll=0.5):
        session.screenshot("failure")
        raise Failure("no intro skip control appeared within 20 s of the answer (see smoke_failure.png)")
    session.screenshot("1_intro")
    session.click(SKIP_BUTTON)
    session.wait_for("leaving the intro", 5, lambda: not session.skip_button_shown(), poll=0.5)


def fire_low_shot(session):
    """Drags until the gunner takes a low shot; returns the log line number of its release."""
    deadline = time.monotonic() + 25
    tutorial_tried = False
    while time.monotonic() < deadline:
        mark = len(session.log_lines())
        session.drag(*LOW_DRAG, "3_aim")
        release = session.wait_for("releasing the low shot", 1.5, lambda: session.find(RELEASED, mark))
        if release:
            return release
        # Refused: the gunner is not ready yet, or the tutorial waits for its own shot first.
        if tutorial_tried:
            time.sleep(1.0)
            continue
        session.drag(*TUTORIAL_DRAG, "2_aim_tutorial")
        tutorial = session.wait_for("releasing the tutorial shot", 1.5, lambda: session.find(RELEASED, mark))
        if tutorial:
            tutorial_tried = True
            # The tutorial lets the next shot go once this one has ended.
            session.wait_for("flying the tutorial shot", 10, lambda: session.find(ENDED, tutorial[0] + 1))
    session.screenshot("failure")
    raise Failure("the gunner released no low shot within 25 s of level 1 (see smoke_3_aim.png, smoke_failure.png)")


def check_landing(session, release, tolerance):
    line, released = release
    preview = tuple(float(v) for v in released.groups())
    landing = session.wait_for("flying the low shot", 10, lambda: session.find(ENDED, line + 1))
    session.screenshot("4_landed")
    if not landing:
        raise Failure("the low shot was released (preview ends at (%.3f, %.3f)) but never ended within 10 s"
                      % preview)
    landed = tuple(float(v) for v in landing[1].groups())
    distance = math.dist(preview, landed)
    report = "preview ends at (%.3f, %.3f), shot ended at (%.3f, %.3f): %.3f units apart" % (
        preview + landed + (distance,))
    if not distance <= tolerance:
        raise Failure("the shot did not land where its preview ended; %s, more than %.2f" % (report, tolerance))
    print("PASS: " + report)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game", help="the fortfall executable")
    parser.add_argument("--screenshots", required=True, help="folder for the screenshots and the game's log")
    parser.add_argument("--tolerance", type=float, default=0.5, help="units between preview end and landing")
    options = parser.parse_args()

    missing = [tool for tool in ("Xvfb", "xdotool", "import") if shutil.which(tool) is None]
    if missing:
        print("SKIP: %s not installed (bash scripts/setup.sh installs them)" % ", ".join(missing))
        return SKIP
    os.makedirs(options.screenshots, exist_ok=True)
    for name in os.listdir(options.screenshots):
        if name.startswith("smoke_"):
            path = os.path.join(options.screenshots, name)
            shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)

    # A stopped test (ctest, Ctrl-C) goes through the same clean-up as a finished run.
    def stopped(number, _frame):
        raise Failure("the test was stopped by signal %d" % number)

    signal.signal(signal.SIGTERM, stopped)
    signal.signal(signal.SIGINT, stopped)
    session = Session(options.game, options.screenshots)
    started = time.monotonic()
    try:
        session.start_display()
        session.start_game()
        pass_the_start_screens(session)
        check_landing(session, fire_low_shot(session), options.tolerance)
        return 0
    except Failure as failure:
        print("FAIL: %s\n(game log and screenshots in %s)" % (failure, options.screenshots))
        return 1
    finally:
        session.close()
        print("smoke test took %.1f s" % (time.monotonic() - started))


if __name__ == "__main__":
    sys.exit(main())
