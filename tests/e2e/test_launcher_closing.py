"""Closing and starting again as the desktop does it: every close request (the
launcher's own, the taskbar's, an installer's end of session) ends the program
with exit code 0 even while a drop menu or the About dialog is open; a start
right after a close shows a launcher; the About dialog opens wholly on the screen."""

import os
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2elib  # noqa: E402

DIALOG_NAME = r"^About Orvalis\.$"


class LauncherClosing(e2elib.LauncherTestCase):
    tools = []
    start_in_setup = False

    def setUp(self):
        super().setUp()
        if not self.syscommand:
            self.skipTest("the taskbar stand-in has not been built")

    def send(self, command):
        """What the taskbar, the session or an installer sends (orvalis_syscommand)."""
        return e2elib.run(e2elib.WINE_RUN, self.syscommand, command, timeout=60, check=False).returncode

    def open_menu(self, button):
        self.click_button(button)
        found = e2elib.wait_until(lambda: [w for w in self.new_windows() if w.override_redirect
                                           and w.width > 20 and w.height > 20], timeout=5)
        self.assertTrue(found, "no menu opened for %s; screen saved to %s" % (button, self.save_screen()))

    def open_about(self):
        self.click_button("ButtonAbout")
        found = e2elib.wait_until(lambda: e2elib.run("xdotool", "search", "--onlyvisible", "--name", DIALOG_NAME,
                                                     check=False).stdout.split(), timeout=10)
        self.assertTrue(found, "no About dialog opened")
        return found[0].decode()

    def assert_ends_with_0(self, why, within=5.0):
        code = self.app.wait_exit(timeout=within)
        if code is None:
            self.fail("the launcher still runs %s; screen saved to %s" % (why, self.save_screen()))
        self.assertEqual(code, 0, "exit code %s" % why)

    def test_every_close_request_ends_the_program_with_0_also_with_a_menu_or_the_dialog_open(self):
        # (what is open, what is sent): each menu with each kind of request at least once.
        cases = [("ButtonAudioCD", "closemain"), ("ButtonMoreTools", "close"), ("ButtonAudioCD", "sysclose"),
                 ("ButtonMoreTools", "endsession"), ("About", "sysclose"), ("About", "endsession")]
        for opened, command in cases:
            with self.subTest(opened=opened, command=command):
                self.start_launcher()
                if opened == "About":
                    self.open_about()
                else:
                    self.open_menu(opened)
                self.assertEqual(self.send(command), 0, "%s was not delivered (or answered no)" % command)
                # Without a window manager Wine waits two seconds for each window it hides
                # as the program ends; the program's own part takes milliseconds.
                self.assert_ends_with_0("after %s with %s open" % (command, opened), within=10.0)
                self.assertEqual([w for w in self.new_windows() if w.override_redirect and w.width > 20],
                                 [], "a menu stayed on the screen")

    def test_a_start_right_after_a_close_shows_a_launcher(self):
        self.start_launcher()
        self.move_to(*e2elib.SKIN_SPOT)
        self.move_onto("ButtonClose2")
        self.assert_shows("ButtonClose2", "hover")
        first = self.app
        e2elib.run("xdotool", "click", "1")
        # Within a third of a second, while the first may still be closing.
        second = e2elib.Launcher(self.exe)
        second.start()
        self.addCleanup(second.__exit__, None, None, None)
        self.assertEqual(first.wait_exit(timeout=10), 0, "exit code of the closed launcher")
        window = second.wait_window(timeout=20)
        self.assertTrue(second.running(), "the second start ended")
        self.assertEqual(second.geometry(window)[2:], e2elib.LAUNCHER_SIZE)
        # And it is the one launcher: a third start only shows it.
        with e2elib.Launcher(self.exe) as third:
            self.assertEqual(third.wait_exit(timeout=30), 0)
        self.assertTrue(second.running())

    def test_the_about_dialog_opens_wholly_on_the_screen_over_a_launcher_in_the_corner(self):
        self.start_launcher()
        self.drag_launcher_to(0, 0)
        dialog = self.open_about()
        x, y, w, h = self.app.geometry(dialog)
        screen_w, screen_h = e2elib.screen_size()
        # The X window is the client area, or the whole window with Wine's own frame:
        # either way the dialog's frame starts in the corner, its title bar on the screen.
        self.assertTrue(0 <= x <= 8 and 0 <= y <= 40, "the dialog at %s, not in the corner" % ((x, y),))
        self.assertLessEqual(x + w, screen_w)
        self.assertLessEqual(y + h, screen_h)
        e2elib.key("Return")


if __name__ == "__main__":
    e2elib.main(LauncherClosing)
