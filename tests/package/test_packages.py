"""The release packages as a user meets them: the zip's contents, and the
installer and its uninstaller run silently under Wine, on the display and in
the prefix that scripts/test provides. cpack makes the packages into a scratch
folder, so the test never depends on an earlier `package` build; it signs them
with a throwaway certificate, as a release signed with --sign is made.

The steps build on each other and run in the order of their numbers."""

import argparse
import glob
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

try:
    import jsonschema
    import yaml
except ImportError:
    # A python3 of its own on the PATH: the readers are Debian's (scripts/setup installs them).
    sys.path.append("/usr/lib/python3/dist-packages")
    import jsonschema
    import yaml

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import e2elib  # noqa: E402

PRODUCT, PROGRAM, UNINSTALLER = "Orvalis", "Orvalis.exe", "Uninstall.exe"
PACKAGED = {PROGRAM, "README.txt", "LICENSE.txt"}
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvalis"
TOOL = e2elib.TOOL_NAMES[0]
TOOL_BYTES = b"a tool of the suite that lay here before the launcher was installed\r\n" * 64
PACKAGING = os.path.join(e2elib.ROOT, "packaging")
PASSWORD = "throwaway"

options = None


def wine(*args, check=True):
    return e2elib.run(e2elib.WINE_RUN, *args, timeout=120, check=check)


def uninstall_values():
    """{name: (type, data)} of the uninstall entry; None when there is none."""
    out = wine("reg", "query", UNINSTALL_KEY, check=False)
    if out.returncode != 0:
        return None
    lines = out.stdout.decode(errors="replace").splitlines()
    return {m.group(1): (m.group(2), m.group(3) or "")
            for m in (re.match(r"^ {4}(.*?) {4}(REG_[A-Z_]+)(?: {4}(.*))?$", line) for line in lines) if m}


def shortcut_path():
    users = glob.glob(os.path.join(os.environ["WINEPREFIX"], "drive_c", "users", "*", "AppData", "Roaming"))
    users = [u for u in users if "/Public/" not in u]
    assert len(users) == 1, "one user's profile in the prefix: %s" % users
    return os.path.join(users[0], "Microsoft", "Windows", "Start Menu", "Programs", PRODUCT + ".lnk")


def remove_leftovers():
    """What an earlier, interrupted run may have left in the shared prefix."""
    e2elib.reg_delete_key(UNINSTALL_KEY)
    if os.path.exists(shortcut_path()):
        os.remove(shortcut_path())


def install(folder=None):
    """Runs the installer silently (into folder when given); returns its exit code."""
    started = time.monotonic()
    # NSIS takes /D= only last and unquoted.
    code = wine(Packages.setup, "/S", *(["/D=" + e2elib.windows_path(folder)] if folder else []),
                check=False).returncode
    print("silent install: %.1f s" % (time.monotonic() - started), flush=True)
    return code


def install_restarting(folder):
    """Runs the installer silently with /RESTART; returns its exit code. The
    launcher it starts must not hold this test's output pipes open."""
    return subprocess.run([e2elib.WINE_RUN, Packages.setup, "/S", "/RESTART", "/D=" + e2elib.windows_path(folder)],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120).returncode


def launcher_windows():
    return e2elib.run("xdotool", "search", "--onlyvisible", "--name", "^Orvalis$", check=False).stdout.split()


def start_launcher(folder, log, *through):
    """Starts the launcher of folder (through another program when given) and waits for its window."""
    process = subprocess.Popen([e2elib.WINE_RUN, *through, os.path.join(folder, PROGRAM)], cwd=folder,
                               stdout=log, stderr=subprocess.STDOUT)
    shown = e2elib.wait_until(lambda: process.poll() is None and launcher_windows(), timeout=60, interval=0.2)
    if not shown:
        process.kill()
        raise AssertionError("no Orvalis window (exit code %s)" % process.poll())
    return process


def without_signature(data):
    """A program's bytes without what signing adds or changes: the certificate
    table and its directory entry, and the checksum (zeroed)."""
    pe = int.from_bytes(data[0x3C:0x40], "little")
    security = pe + 24 + 112 + 4 * 8  # PE32+ optional header: the fifth data directory
    offset = int.from_bytes(data[security:security + 4], "little")
    data = bytearray(data[:offset] if offset else data)
    data[pe + 24 + 64:pe + 24 + 68] = bytes(4)  # CheckSum
    data[security:security + 8] = bytes(8)
    return bytes(data).rstrip(b"\0")


def verify_signature(path):
    """osslsigncode's verdict on path's SHA-256 signature by the throwaway certificate."""
    out = subprocess.run(["osslsigncode", "verify", "-CAfile", Packages.certificate, "-in", path],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
    text = out.stdout.decode(errors="replace")
    return out.returncode == 0 and "Signature verification: ok" in text and "SHA256" in text, text


def uninstall(folder):
    """Runs the uninstaller silently and waits for it: it copies itself away and
    returns at once, and the copy does the work. True when it finished."""
    started = time.monotonic()
    wine(os.path.join(folder, UNINSTALLER), "/S")
    done = e2elib.wait_until(lambda: not os.path.exists(os.path.join(folder, UNINSTALLER))
                             and uninstall_values() is None, timeout=60, interval=0.2)
    print("silent uninstall: %.1f s" % (time.monotonic() - started), flush=True)
    return done


class Packages(unittest.TestCase):
    @classmethod
    def make_certificate(cls):
        """A self-signed code-signing certificate, as .pem (to verify) and .pfx (to sign)."""
        key, cls.certificate, pfx = (os.path.join(cls.scratch, n) for n in ("key.pem", "cert.pem", "cert.pfx"))
        for command in (["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                         "-subj", "/CN=Orvalis test signing", "-addext", "extendedKeyUsage=codeSigning",
                         "-keyout", key, "-out", cls.certificate],
                        ["openssl", "pkcs12", "-export", "-inkey", key, "-in", cls.certificate, "-out", pfx,
                         "-passout", "pass:" + PASSWORD]):
            subprocess.run(command, check=True, capture_output=True, timeout=60)
        return pfx

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="orvalis-package-")
        output = os.path.join(cls.scratch, "packages")
        pfx = cls.make_certificate()
        made = subprocess.run([options.cpack, "--config", options.config, "-B", output,
                               "-D", "CPACK_ORVALIS_SIGN=ON", "-D", "CPACK_ORVALIS_SIGN_CERT=" + pfx,
                               "-D", "CPACK_PRE_BUILD_SCRIPTS=" + os.path.join(PACKAGING, "SignStaged.cmake")],
                              # One signing time for both packages, as scripts/release gives.
                              env=dict(os.environ, ORVALIS_SIGN_PASSWORD=PASSWORD, SOURCE_DATE_EPOCH="1798761600"),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=240)
        if made.returncode != 0:
            raise AssertionError("cpack failed:\n" + made.stdout.decode(errors="replace"))
        base = os.path.join(output, "%s-%s-win64" % (PRODUCT, options.version))
        cls.zip, cls.setup = base + ".zip", base + "-setup.exe"
        for path in (cls.zip, cls.setup):
            print("%s: %d bytes" % (os.path.basename(path), os.path.getsize(path)), flush=True)
        # No space in it: Wine quotes such an argument, and NSIS takes /D= only unquoted.
        cls.folder = os.path.join(cls.scratch, "DiscTools")
        os.makedirs(cls.folder)
        with open(os.path.join(cls.folder, TOOL), "wb") as f:
            f.write(TOOL_BYTES)
        remove_leftovers()

    @classmethod
    def tearDownClass(cls):
        remove_leftovers()
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def assert_built_and_signed(self, path):
        with open(path, "rb") as f, open(options.exe, "rb") as built:
            self.assertTrue(without_signature(f.read()) == without_signature(built.read()),
                            "%s is not the built program" % path)
        self.assertTrue(*verify_signature(path))

    def assert_installed(self, folder):
        """Files, shortcut and every uninstall value of an installation in folder."""
        self.assertLessEqual(PACKAGED | {UNINSTALLER}, set(os.listdir(folder)))
        with zipfile.ZipFile(self.zip) as archive:
            for name in PACKAGED:
                with open(os.path.join(folder, name), "rb") as f:
                    self.assertTrue(f.read() == archive.read(name), "the installed %s is not the packaged one" % name)
        with open(shortcut_path(), "rb") as f:
            link = f.read()
        target = e2elib.windows_path(os.path.join(folder, PROGRAM))
        self.assertTrue(target.encode("utf-16-le") in link or target.encode() in link,
                        "the Start-menu shortcut does not lead to %s" % target)
        win = e2elib.windows_path(folder)
        uninstaller = '"%s\\%s"' % (win, UNINSTALLER)
        files = sum(os.path.getsize(os.path.join(folder, n)) for n in PACKAGED | {UNINSTALLER})
        values = uninstall_values() or {}
        self.assertAlmostEqual(int(values.pop("EstimatedSize", ("", "0"))[1], 16), files / 1024, delta=4,
                               msg="EstimatedSize in KiB")
        self.assertLessEqual({
            "DisplayName": ("REG_SZ", PRODUCT), "DisplayVersion": ("REG_SZ", options.version),
            "Publisher": ("REG_SZ", PRODUCT), "DisplayIcon": ("REG_SZ", win + "\\" + PROGRAM),
            "UninstallString": ("REG_SZ", uninstaller), "QuietUninstallString": ("REG_SZ", uninstaller + " /S"),
            "InstallLocation": ("REG_SZ", win), "NoModify": ("REG_DWORD", "0x1"), "NoRepair": ("REG_DWORD", "0x1"),
        }.items(), values.items())

    def test_0_manifest_is_well_formed_and_declares_the_systems_and_long_paths(self):
        # Windows refuses to start a program whose manifest does not parse; Wine does not.
        root = ElementTree.parse(options.manifest).getroot()
        systems = {e.get("Id") for e in root.iter("{urn:schemas-microsoft-com:compatibility.v1}supportedOS")}
        self.assertEqual(len(systems), 5, "supportedOS entries: Vista, 7, 8, 8.1, 10/11")
        long_paths = root.iter("{http://schemas.microsoft.com/SMI/2016/WindowsSettings}longPathAware")
        self.assertEqual([e.text for e in long_paths], ["true"])

    def test_1_zip_holds_exactly_the_program_the_readme_and_the_licence_and_the_program_is_signed(self):
        with zipfile.ZipFile(self.zip) as archive:
            self.assertEqual(set(archive.namelist()), PACKAGED)
            program = os.path.join(self.scratch, "zipped.exe")
            with open(program, "wb") as f:
                f.write(archive.read(PROGRAM))
        self.assert_built_and_signed(program)
        # Both version blocks name the copyright; the installer is sharp at any display scale.
        with open(self.setup, "rb") as f:
            setup = f.read()
        self.assertTrue("LegalCopyright".encode("utf-16-le") in setup, "no LegalCopyright in the installer")
        self.assertTrue(re.search(rb"<dpiAware [^>]*>true</dpiAware>", setup), "the installer is not DPI-aware")
        self.assertTrue(b"Microsoft.Windows.Common-Controls" in setup, "the installer has the old common controls")
        with open(options.exe, "rb") as f:
            self.assertTrue("LegalCopyright".encode("utf-16-le") in f.read(), "no LegalCopyright in the program")
        self.assertTrue(*verify_signature(self.setup))

    def test_2_silent_install_into_a_folder_puts_files_shortcut_and_entry_in_place(self):
        self.assertEqual(install(self.folder), 0, "installer exit code")
        self.assert_installed(self.folder)
        self.assert_built_and_signed(os.path.join(self.folder, PROGRAM))
        self.assertTrue(*verify_signature(os.path.join(self.folder, UNINSTALLER)))

    def test_3_package_manager_manifests_are_valid_and_name_this_installer_and_its_entry(self):
        out = os.path.join(self.scratch, "winget")
        subprocess.run([sys.executable, os.path.join(PACKAGING, "winget_manifests.py"), "--facts", options.facts,
                        "--installer", self.setup, "--out", out], check=True, capture_output=True, timeout=60)
        manifests = {}
        for name in os.listdir(out):
            with open(os.path.join(out, name), encoding="utf-8") as f:
                manifest = yaml.safe_load(f)
            kind = manifest["ManifestType"]
            with open(os.path.join(options.schemas, "manifest.%s.1.12.0.json" % kind), encoding="utf-8") as f:
                jsonschema.validate(manifest, json.load(f))
            manifests[kind] = manifest
        self.assertEqual(set(manifests), {"version", "installer", "defaultLocale"})
        for manifest in manifests.values():
            self.assertEqual((manifest["PackageIdentifier"], manifest["PackageVersion"]),
                             ("Orvalis.Orvalis", options.version))
        installer = manifests["installer"]
        with open(self.setup, "rb") as f:
            self.assertEqual(installer["Installers"][0]["InstallerSha256"], hashlib.sha256(f.read()).hexdigest().upper())
        self.assertEqual((installer["InstallerType"], installer["Scope"], installer["UpgradeBehavior"],
                          installer["Installers"][0]["Architecture"]), ("nullsoft", "user", "install", "x64"))
        # What the package manager looks for in Apps & features is what the installer wrote.
        values = uninstall_values()
        entry = installer["AppsAndFeaturesEntries"][0]
        self.assertEqual(installer["ProductCode"], UNINSTALL_KEY.rsplit("\\", 1)[1])
        self.assertEqual(entry["ProductCode"], installer["ProductCode"])
        for name in ("DisplayName", "Publisher", "DisplayVersion"):
            self.assertEqual(entry[name], values[name][1], name)

    def test_4_reinstall_while_the_launcher_runs_closes_it_and_replaces_the_files(self):
        readme = os.path.join(self.folder, "README.txt")
        with open(os.path.join(self.scratch, "orvalis.log"), "wb") as log:
            launcher = start_launcher(self.folder, log)
            try:
                with open(readme, "wb") as f:
                    f.write(b"damaged")
                self.assertEqual(install(), 0, "installer exit code")  # without /D=: where the first one is
                # Closed as a user closes it; a silent installation does not start it again.
                self.assertEqual(launcher.wait(timeout=30), 0, "the launcher's exit code")
            finally:
                if launcher.poll() is None:
                    launcher.kill()
        self.assert_installed(self.folder)
        time.sleep(2)
        self.assertEqual(launcher_windows(), [], "a silent installation started the launcher")
        # The system's own list of installed programs (Wine's Apps & features) shows it once.
        listed = wine("uninstaller", "--list").stdout.decode(errors="replace").splitlines()
        self.assertEqual([line for line in listed if line.endswith("|" + PRODUCT)], [PRODUCT + "|||" + PRODUCT])

    def test_5_update_while_an_older_launcher_runs_replaces_it_and_restarts_when_asked(self):
        program = os.path.join(self.folder, PROGRAM)
        with open(program, "ab") as f:
            f.write(b"\0" * 4096)  # another build of the program: different bytes, still runs
        with open(os.path.join(self.scratch, "orvalis-old.log"), "wb") as log:
            launcher = start_launcher(self.folder, log)
            try:
                self.assertEqual(install_restarting(self.folder), 0, "installer exit code")
                self.assertEqual(launcher.wait(timeout=30), 0, "the older launcher's exit code")
            finally:
                if launcher.poll() is None:
                    launcher.kill()
        self.assert_installed(self.folder)
        self.assertTrue(e2elib.wait_until(launcher_windows, timeout=60, interval=0.2),
                        "/RESTART did not start the new launcher")

    def test_6_interactive_reinstall_while_the_launcher_runs_starts_it_again_when_done(self):
        # The launcher that the update started is running; the installer's own pages take Enter.
        self.assertTrue(launcher_windows())
        installer = subprocess.Popen([e2elib.WINE_RUN, self.setup, "/D=" + e2elib.windows_path(self.folder)],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            page = e2elib.wait_until(lambda: e2elib.run("xdotool", "search", "--onlyvisible", "--name", "Setup",
                                                        check=False).stdout.split(), timeout=60)
            self.assertTrue(page, "no installer window")
            geometry = dict(line.split("=", 1) for line in e2elib.run(
                "xdotool", "getwindowgeometry", "--shell", page[0]).stdout.decode().split())
            centre = (int(geometry["X"]) + int(geometry["WIDTH"]) // 2, int(geometry["Y"]) + int(geometry["HEIGHT"]) // 2)
            e2elib.mouse_move(*centre)  # keys go to the window under the pointer
            e2elib.key("Return")  # Install
            self.assertTrue(e2elib.wait_until(lambda: not launcher_windows(), timeout=30),
                            "the running launcher was not closed")
            done = e2elib.wait_until(lambda: e2elib.run("xdotool", "getwindowname", page[0], check=False)
                                     .stdout.strip().endswith(b"Completed"), timeout=60)
            self.assertTrue(done, "the installation did not complete")
            self.assertEqual(launcher_windows(), [], "started again before the installer was closed")
            e2elib.mouse_move(*centre)
            e2elib.key("Return")  # Close
            self.assertEqual(installer.wait(timeout=60), 0, "installer exit code")
        finally:
            if installer.poll() is None:
                installer.kill()
        self.assert_installed(self.folder)
        self.assertTrue(e2elib.wait_until(launcher_windows, timeout=60, interval=0.2),
                        "the launcher that ran before was not started again")

    def test_7_uninstall_while_the_launcher_runs_closes_it_and_removes_what_it_installed(self):
        # The launcher that the last installation started is still running.
        self.assertTrue(launcher_windows())
        self.assertTrue(uninstall(self.folder), "the uninstaller did not finish within 60 s")
        self.assertTrue(e2elib.wait_until(lambda: not launcher_windows(), timeout=30), "the launcher still runs")
        self.assertEqual(os.listdir(self.folder), [TOOL], "left in the folder after the uninstall")
        with open(os.path.join(self.folder, TOOL), "rb") as f:
            self.assertEqual(f.read(), TOOL_BYTES, "the tool beside the launcher was changed")
        self.assertFalse(os.path.exists(shortcut_path()), "the Start-menu shortcut is still there")

    def test_8_install_fails_and_changes_nothing_while_the_program_file_is_in_use(self):
        self.assertEqual(install(self.folder), 0, "installer exit code")
        program, readme = os.path.join(self.folder, PROGRAM), os.path.join(self.folder, "README.txt")
        with open(program, "ab") as f:
            f.write(b"\0" * 4096)
        with open(program, "rb") as f:
            before = f.read()
        with open(readme, "wb") as f:
            f.write(b"damaged")
        # Held open by a program that does not answer the installer's request to close.
        holder = subprocess.Popen([e2elib.WINE_RUN, options.holdfile, e2elib.windows_path(program)],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        try:
            self.assertEqual(holder.stdout.readline().strip(), b"holding")
            started = time.monotonic()
            code = install(self.folder)
            # Silent: no message box waits for an answer.
            self.assertLess(time.monotonic() - started, 60)
        finally:
            holder.stdin.close()
            holder.wait(timeout=30)
        self.assertNotEqual(code, 0, "installer exit code while the program was in use")
        with open(program, "rb") as f:
            self.assertTrue(f.read() == before, "the program in use was changed")
        with open(readme, "rb") as f:
            self.assertEqual(f.read(), b"damaged", "the installation went ahead in part")
        self.assertTrue(uninstall(self.folder), "the uninstaller did not finish within 60 s")

    def test_9_install_into_another_folder_moves_the_installation(self):
        first, second = os.path.join(self.scratch, "first"), os.path.join(self.scratch, "second")
        self.assertEqual(install(first), 0, "installer exit code")
        self.assertEqual(install(second), 0, "installer exit code")
        self.assertFalse(os.path.exists(first), "the earlier installation's emptied folder is still there")
        self.assert_installed(second)
        self.assertTrue(uninstall(second), "the uninstaller did not finish within 60 s")
        self.assertFalse(os.path.exists(second), "the emptied folder was not removed")

    def test_9b_the_installer_speaks_the_systems_language_and_english_where_it_speaks_none(self):
        for lang, title in (("de_DE.UTF-8", "%s %s Installation"), ("pt_PT.UTF-8", "Instalação do %s %s"),
                            ("sv_SE.UTF-8", "%s %s Setup")):
            with self.subTest(lang=lang):
                self.assertEqual(installer_title(lang), title % (PRODUCT, options.version))


def installer_title(lang):
    """The title of the installer's first page, started in that language and cancelled."""
    env = dict(os.environ, ORVALIS_LANG=lang)
    installer = subprocess.Popen([e2elib.WINE_RUN, Packages.setup], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        page = e2elib.wait_until(lambda: e2elib.run("xdotool", "search", "--onlyvisible", "--name",
                                                    "%s [0-9]" % PRODUCT, check=False).stdout.split(), timeout=60)
        if not page:
            return None
        out = e2elib.run("xprop", "-id", page[0], "_NET_WM_NAME", check=False).stdout.decode("utf-8", "replace")
        # The modern pages leave a blank where the page would be named.
        return out[out.find('"') + 1 : out.rfind('"')].rstrip()
    finally:
        installer.kill()
        installer.wait(timeout=30)


def main():
    global options
    parser = argparse.ArgumentParser()
    for name in ("cpack", "config", "version", "exe", "manifest", "facts", "schemas", "holdfile"):
        parser.add_argument("--" + name, required=True)
    options = parser.parse_args()
    for variable in ("DISPLAY", "WINEPREFIX"):
        if not os.environ.get(variable):
            sys.exit("%s is not set: run through scripts/test" % variable)
    # Shortcuts made in the prefix must not become menu entries of the desktop.
    os.environ["WINEDLLOVERRIDES"] = ";".join(filter(None, [os.environ.get("WINEDLLOVERRIDES"),
                                                            "winemenubuilder.exe=d"]))
    result = unittest.TextTestRunner(verbosity=2, failfast=True).run(
        unittest.defaultTestLoader.loadTestsFromTestCase(Packages))
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
