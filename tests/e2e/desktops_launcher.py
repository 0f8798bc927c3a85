"""The launcher on the desktops people have: two monitors arranged in any way, and
a display whose resolution changes under it. It opens wholly on the monitor that
holds the pointer, centred there, with its drop menus under their buttons; a lower
resolution moves it back onto the screen, unless the user's own drag left it
within reach; a second start brings back a launcher that is out of reach.

Wine reads the monitors and the display modes when its display driver starts, and
uses Xinerama for the monitors only where the X server has no RANDR. So each test
runs its own X screen and its own wineserver, in a copy of the test prefix: for
the monitors a wide screen without RANDR and a stand-in libXinerama.so.1
(ORVALIS_XINERAMA) that reports the monitors of each layout; for the display
change a screen with RANDR that has the lower mode before Wine starts.
"""

import fcntl
import os
import shutil
import signal
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2elib  # noqa: E402

# Monitors in X root coordinates, the primary first (Wine puts its origin at (0, 0)).
LAYOUTS = {
    "two equal side by side": [(0, 0, 1280, 1024), (1280, 0, 1280, 1024)],
    "a portrait monitor right of a wide primary": [(0, 0, 1920, 1080), (1920, 0, 1440, 2560)],
    "a monitor left of the primary": [(1024, 0, 1280, 1024), (0, 0, 1024, 768)],
}
WIDE_SCREEN = (3360, 2560)
SCREEN = (1024, 768)
LOWER = (800, 600)


def copy_prefix(base, copy):
    """A copy of the test prefix, made once, so that our wineservers are our own."""
    with open(copy + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.exists(os.path.join(copy, ".orvalis-copy")):
            shutil.rmtree(copy, ignore_errors=True)
            subprocess.run(["cp", "-a", base, copy], check=True, timeout=300)
            open(os.path.join(copy, ".orvalis-copy"), "w").close()


class Desktop:
    """A private X screen and the wineserver of our own prefix on it. Every X client
    from start() on (xdotool, the screen reads, Wine) uses this screen."""

    def __init__(self, size, randr):
        self.size, self.randr = size, randr
        self.xvfb = None

    def start(self):
        arguments = ["-screen", "0", "%dx%dx24" % self.size, "-noreset", "-nolisten", "tcp"]
        if not self.randr:
            arguments += ["-extension", "RANDR"]
        for n in range(130, 200):
            if os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n):
                continue
            xvfb = subprocess.Popen(["Xvfb", ":%d" % n] + arguments, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
            if e2elib.wait_until(lambda: self._owns(n, xvfb), timeout=10):
                self.xvfb = xvfb
                os.environ["DISPLAY"] = ":%d" % n
                e2elib._x = None  # the screen reads connect to this screen from now on
                return
            xvfb.kill()
            xvfb.wait()
        raise unittest.SkipTest("no free X display for a desktop of our own")

    @staticmethod
    def _owns(n, xvfb):
        if xvfb.poll() is not None:
            return False
        try:
            with open("/tmp/.X%d-lock" % n) as f:
                if int(f.read().strip()) != xvfb.pid:
                    return False
        except (OSError, ValueError):
            return False
        return subprocess.run(["xdpyinfo", "-display", ":%d" % n], capture_output=True).returncode == 0

    def start_wine(self, monitors=None):
        """A wineserver for our prefix whose programs see these monitors (None: the screen)."""
        self.stop_wine()
        if monitors:
            os.environ["ORVALIS_MONITORS"] = ";".join("%d,%d,%d,%d" % m for m in monitors)
        else:
            os.environ.pop("ORVALIS_MONITORS", None)
        subprocess.run(["wineserver", "-p"], check=True, timeout=30, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The first program starts Wine's desktop process, which reads the monitors, and
        # its background services, which keep its standard handles: give them none of ours.
        subprocess.run([e2elib.WINE_RUN, "reg", "query", r"HKCU\Control Panel\Desktop", "/v", "LogPixels"],
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)

    @staticmethod
    def stop_wine():
        # Only the server of our own prefix: WINEPREFIX is the copy's here.
        subprocess.run(["wineserver", "-k"], capture_output=True, timeout=30)
        subprocess.run(["wineserver", "-w"], capture_output=True, timeout=30)
        # Wine's background services can outlive a server that is stopped while its X
        # screen changes: end those of our prefix, by their process ids.
        ours = ("WINEPREFIX=" + os.environ["WINEPREFIX"]).encode()
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                if "wine" not in os.path.basename(os.readlink("/proc/%s/exe" % pid)):
                    continue  # our X server and X tools carry the prefix too
                with open("/proc/%s/environ" % pid, "rb") as f:
                    if ours in f.read().split(b"\0"):
                        os.kill(int(pid), signal.SIGKILL)
            except (OSError, ValueError):
                pass  # gone meanwhile, or not ours to read

    def stop(self):
        self.stop_wine()
        if self.xvfb:
            self.xvfb.kill()
            self.xvfb.wait()
            self.xvfb = None


class DesktopsLauncher(e2elib.LauncherTestCase):
    tools = []
    start_in_setup = False

    @classmethod
    def setUpClass(cls):
        base = os.environ["WINEPREFIX"]
        if not os.path.isfile(os.path.join(base, "system.reg")):
            raise unittest.SkipTest("no test prefix: run through scripts/test")
        copy = base.rstrip("/") + "-desktops"
        copy_prefix(base, copy)
        cls.saved_environment = dict(os.environ)
        os.environ["WINEPREFIX"] = copy

    @classmethod
    def tearDownClass(cls):
        os.environ.clear()
        os.environ.update(cls.saved_environment)
        e2elib._x = None

    def use_desktop(self, size, randr):
        desktop = Desktop(size, randr)
        desktop.start()
        self.addCleanup(desktop.stop)
        return desktop

    def set_mode(self, size):
        """Switches the display as the display settings do, through Windows."""
        return e2elib.run(e2elib.WINE_RUN, self.syscommand, "mode", "%dx%d" % size, timeout=60,
                          check=False).returncode

    def test_the_launcher_opens_centred_on_the_monitor_under_the_pointer(self):
        xinerama = os.environ.get("ORVALIS_XINERAMA")
        if not xinerama or not os.path.isfile(xinerama):
            self.skipTest("the Xinerama stand-in has not been built")
        os.environ["LD_LIBRARY_PATH"] = os.path.dirname(xinerama) + (
            ":" + os.environ["LD_LIBRARY_PATH"] if os.environ.get("LD_LIBRARY_PATH") else "")
        desktop = self.use_desktop(WIDE_SCREEN, randr=False)
        width, height = e2elib.LAUNCHER_SIZE
        for name, monitors in LAYOUTS.items():
            desktop.start_wine(monitors)
            for index, (mx, my, mw, mh) in enumerate(monitors):
                with self.subTest(layout=name, monitor=index):
                    expected = (mx + (mw - width) // 2, my + (mh - height) // 2)
                    # Started where the user has just clicked its icon.
                    e2elib.mouse_move(mx + mw // 2, my + mh // 2)
                    self.app = e2elib.Launcher(self.exe)
                    self.app.start()
                    try:
                        window = self.app.wait_window()
                        self.assertEqual(self.app.geometry(window), expected + (width, height),
                                         "monitors %s, pointer on %d" % (monitors, index))
                        if index == 1 and name == "two equal side by side":
                            self.check_menu_drops_under_its_button(window, expected)
                    finally:
                        self.app.__exit__(None, None, None)

    def check_menu_drops_under_its_button(self, window, origin):
        """On the second monitor the drop menu still opens at its button's lower-left corner."""
        self.window, self.origin = window, origin
        self.windows_before = self.mapped_windows()
        if not e2elib.wait_until(lambda: all(self.shows(b, "normal") for b, _, _ in e2elib.LAUNCHER_BUTTONS),
                                 timeout=15):
            self.fail("the launcher's buttons are not painted; screen saved to %s" % self.save_screen())
        self.click_button("ButtonMoreTools")
        found = e2elib.wait_until(lambda: [w for w in self.new_windows() if w.override_redirect
                                           and w.width > 20 and w.height > 20], timeout=5)
        self.assertTrue(found, "no menu opened on the second monitor")
        left, top, _, height = e2elib.button_rect("ButtonMoreTools")
        self.assertEqual((found[0].x, found[0].y), (origin[0] + left, origin[1] + top + height))
        e2elib.key("Escape")
        time.sleep(0.3)

    def test_a_display_change_or_a_second_start_brings_back_a_launcher_out_of_reach(self):
        if not self.syscommand:
            self.skipTest("the display settings stand-in has not been built")
        desktop = self.use_desktop(SCREEN, randr=True)
        add_mode(*LOWER)
        desktop.start_wine()
        self.start_launcher()
        width, height = e2elib.LAUNCHER_SIZE
        # Near the bottom right corner, its title strip below the lower screen's last row.
        corner = (SCREEN[0] - width - 10, LOWER[1] + 20)
        within = (LOWER[0] - width, LOWER[1] - height)  # wholly on the lower screen, nearest to the corner
        strip = (e2elib.scaled(350), e2elib.scaled(20))  # a point of the title strip free of controls
        # Lowered through the display settings: the launcher hears of it and comes back.
        self.drag_launcher_to(*corner, spot=strip)
        self.assertEqual(self.set_mode(LOWER), 0, "Windows could not switch to %dx%d" % LOWER)
        moved = e2elib.wait_until(lambda: self.app.geometry(self.window)[:2] == within, timeout=10)
        self.assertTrue(moved, "the launcher is at %s on the lower screen" % (self.app.geometry(self.window)[:2],))
        self.origin = within
        # Partly off the screen by the user's own drag, its title strip in reach: it stays.
        self.drag_launcher_to(-200, 300, spot=strip)
        self.assertEqual(self.set_mode(SCREEN), 0)
        time.sleep(1)
        self.assertEqual(self.app.geometry(self.window)[:2], (-200, 300), "a launcher within reach was moved")
        # Lowered behind the program's back (by the display alone; Wine tells its programs
        # nothing then): a second start brings the launcher back.
        self.drag_launcher_to(*corner, spot=strip)
        e2elib.run("xrandr", "--output", "screen", "--mode", mode_name(*LOWER))
        time.sleep(0.5)
        with e2elib.Launcher(self.exe) as second:
            self.assertEqual(second.wait_exit(timeout=30), 0)
        moved = e2elib.wait_until(lambda: self.app.geometry(self.window)[:2] == within, timeout=10)
        self.assertTrue(moved, "after a second start the launcher is at %s on the lower screen"
                        % (self.app.geometry(self.window)[:2],))
        self.assertTrue(self.app.running())


def mode_name(width, height):
    return "orvalis-%dx%d" % (width, height)


def add_mode(width, height):
    """Gives the X screen a mode of that size; timings do not matter to a virtual screen."""
    name = mode_name(width, height)
    e2elib.run("xrandr", "--newmode", name, "60", str(width), str(width + 8), str(width + 16), str(width + 24),
               str(height), str(height + 1), str(height + 2), str(height + 3))
    e2elib.run("xrandr", "--addmode", "screen", name)


if __name__ == "__main__":
    e2elib.main(DesktopsLauncher)
