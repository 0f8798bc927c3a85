"""The launcher in the user's display language, which Wine takes from LANG: the info line,
a menu whose keys start the right tools, and the About dialog's title in German and Japanese;
Portuguese of Portugal gets the Brazilian texts and a language the launcher does not speak
gets English. (The texts themselves, and that each fits, are checked in every language by the
Windows tests of the string tables.)"""

import os
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2elib  # noqa: E402

ABOUT_TITLES = {
    "C.UTF-8": "About Orvalis.",
    "de_DE.UTF-8": "Über Orvalis.",
    "ja_JP.UTF-8": "Orvalis. のバージョン情報",
    "pt_PT.UTF-8": "Sobre o Orvalis.",
    "sv_SE.UTF-8": "About Orvalis.",
}
# The languages whose words the launcher letters over the pictures (all but English).
WORDED = ("de_DE.UTF-8", "ja_JP.UTF-8", "pt_PT.UTF-8")


def window_title(wid):
    """The window's title as Wine gives it to X, in UTF-8."""
    out = e2elib.run("xprop", "-id", str(wid), "_NET_WM_NAME", check=False).stdout.decode("utf-8", "replace")
    start, end = out.find('"'), out.rfind('"')
    return out[start + 1 : end] if 0 <= start < end else None


class LauncherLanguages(e2elib.LauncherTestCase):
    start_in_setup = False
    english = None  # the English info line: welcome, and over ButtonDataCDDVD

    def start_in(self, lang):
        self.words_lettered = lang in WORDED
        self.start_launcher(env={"ORVALIS_LANG": lang})

    def assert_words_lettered(self, lang):
        """Every button whose pictures carry a word shows the language's own over its caption
        band (the rest of its picture is checked as the launcher starts)."""
        for name, _, _ in e2elib.LAUNCHER_BUTTONS:
            rows = e2elib.caption_band_rows(name)
            if not rows:
                continue
            def band(image):
                face = e2elib.columns_of(image, e2elib.visible_columns(name))
                return face.crop(0, rows[0], face.width, rows[1] - rows[0])
            seen = band(self.grab_client(*e2elib.button_rect(name)))
            self.assertNotEqual(seen.rgb, band(e2elib.button_picture(name, "normal")).rgb,
                                "%s shows its English word in %s; screen saved to %s" % (name, lang, self.save_screen()))

    def info_lines(self):
        """The info line at rest and while the pointer is on ButtonDataCDDVD, each once it holds still."""
        def still():
            first = self.grab_client(*e2elib.INFO_LINE_RECT)
            time.sleep(0.2)
            return first if self.grab_client(*e2elib.INFO_LINE_RECT).rgb == first.rgb else None

        welcome = e2elib.wait_until(still, timeout=5)
        self.move_onto("ButtonDataCDDVD")
        self.assert_shows("ButtonDataCDDVD", "hover")
        hover = e2elib.wait_until(lambda: (line := still()) and line.rgb != welcome.rgb and line, timeout=5)
        self.assertTrue(hover, "the info line did not change over ButtonDataCDDVD")
        self.move_to(*e2elib.SKIN_SPOT)
        return welcome, hover

    def english_lines(self):
        if LauncherLanguages.english is None:
            self.start_in("C.UTF-8")
            LauncherLanguages.english = self.info_lines()
            self.app.stop()
        return LauncherLanguages.english

    def about_title(self):
        """Opens the About dialog from its button; returns its title and closes it again."""
        self.click_button("ButtonAbout")
        found = e2elib.wait_until(lambda: [w for w in self.new_windows() if w.width > 200 and w.height > 200],
                                  timeout=10)
        if not found:
            self.fail("no About dialog opened; screen saved to %s" % self.save_screen())
        dialog = found[0]
        title = window_title(dialog.id)
        # Closed by its OK button (438, 265, 75 x 25 in the client area, which ends the X window).
        border = (dialog.width - 523) // 2
        ok = (dialog.x + border + 438 + 37, dialog.y + dialog.height - border - 298 + 265 + 12)
        closed = None
        for _ in range(3):  # a click right after a modal dialog opens may be lost
            time.sleep(0.5)
            e2elib.click(*ok)
            closed = e2elib.wait_until(lambda: not (w := e2elib.top_window(dialog.id)) or not w.mapped, timeout=3)
            if closed:
                break
        self.assertTrue(closed, "the About dialog stayed open")
        time.sleep(0.3)
        return title

    def choose_by_key(self, button, key):
        """Drops the button's menu and presses key in it."""
        menu = None
        for _ in range(2):  # a click lost on a busy machine is given again
            self.click_button(button)
            menu = e2elib.wait_until(lambda: [w for w in self.new_windows() if w.override_redirect
                                              and w.width > 20 and w.height > 20], timeout=5)
            if menu:
                break
        if not menu:
            self.fail("no menu opened for %s; screen saved to %s" % (button, self.save_screen()))
        e2elib.key(key)
        closed = e2elib.wait_until(lambda: not (w := e2elib.top_window(menu[0].id)) or not w.mapped, timeout=5)
        self.assertTrue(closed, "the menu of %s stayed open after %s" % (button, key))

    def check_language(self, lang, keys):
        english_welcome, english_hover = self.english_lines()
        self.start_in(lang)
        welcome, hover = self.info_lines()
        self.assertNotEqual(welcome.rgb, english_welcome.rgb, "the welcome is English; screen saved to %s"
                            % self.save_screen())
        self.assertNotEqual(hover.rgb, english_hover.rgb, "ButtonDataCDDVD's description is English")
        self.assert_words_lettered(lang)
        # Menu entries chosen by their keys in that language.
        for started, (button, key, tool) in enumerate(keys):
            self.choose_by_key(button, key)
            self.assert_started(tool, started, "by the key %s under %s in %s" % (key, button, lang))
        self.assertEqual(self.about_title(), ABOUT_TITLES[lang])

    def test_german(self):
        # The German entries' keys: Audio-CD a_uslesen, _Geräteinfos (English has no G).
        self.check_language("de_DE.UTF-8", [("ButtonAudioCD", "u", "Pelvane.exe"),
                                            ("ButtonMoreTools", "g", "Fostrel.exe")])

    def test_japanese(self):
        # Japanese captions carry the English entries' letters: "(&U)", "(&E)".
        self.check_language("ja_JP.UTF-8", [("ButtonAudioCD", "u", "Pelvane.exe"),
                                            ("ButtonMoreTools", "e", "Fostrel.exe")])

    def test_portuguese_of_portugal_gets_brazilian_and_swedish_gets_english(self):
        english_welcome, english_hover = self.english_lines()
        self.start_in("pt_PT.UTF-8")
        welcome, _ = self.info_lines()
        self.assertNotEqual(welcome.rgb, english_welcome.rgb, "Portuguese of Portugal is shown English")
        self.assertEqual(self.about_title(), ABOUT_TITLES["pt_PT.UTF-8"])
        self.app.stop()
        self.start_in("sv_SE.UTF-8")
        welcome, hover = self.info_lines()
        self.assertEqual(welcome.rgb, english_welcome.rgb, "Swedish is not shown the English welcome")
        self.assertEqual(hover.rgb, english_hover.rgb)
        self.assertEqual(self.about_title(), ABOUT_TITLES["sv_SE.UTF-8"])


if __name__ == "__main__":
    e2elib.main(LauncherLanguages)
