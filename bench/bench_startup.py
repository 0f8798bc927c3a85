"""Start of Orvalis.exe to its window's map and first painted frame, against BarePopup.exe.

Both programs are started under Wine on the display and prefix of the
environment (DISPLAY, WINEPREFIX: scripts/bench sets them), alternating, and
timed from just before the process is started (scripts/wine-run, then Wine's
loader) by X events the server sends as they happen, not by polling:

  mapped         the MapNotify of the first new top-level window of the
                 launcher's client size (SubstructureNotify on the root);
  first pixels   the first Damage event inside that window's rectangle;
  painted        the Damage event after which the screen under the window
                 equals that program's settled frame (read once per burst of
                 events, so the reading adds nothing to the time; when events
                 came while it was read, the end of the read, which bounds
                 the moment from above).

The settled frame comes from one untimed start of each: for the bare program it
must be its bitmap, for the launcher the skin cut to its shape with the
launcher's controls on it. The programs are not changed for the measurement.

Two rounds: "warm Wine", with KeepDesktop.exe holding Wine's desktop and system
processes up as Windows always has them, so only the programs' own start is
timed; and "cold Wine", where every start begins with no wineserver for the
prefix (the previous one ended with `wineserver -k`, which reaches only this
prefix), so each start also pays for Wine's server and desktop coming up.
The load average is printed with every start and every figure: on a shared
machine it says how far the figures can be trusted.

Between the rounds, bench_startup_steps runs a few times beside the same X
events, on the same clock: its steps, which name every millisecond from the
launch, should end where the last pixels of its first frame arrive.

With --before, an earlier build of the launcher is timed too, in the same
alternation, so that a change is measured before and after in one run at one
load; its settled frame is compared with the launcher's pixel for pixel.

    bench_startup.py --build build/windows [--runs 21] [--cold-runs 21] [--steps-runs 5]
                     [--before path/to/Orvalis.exe]
"""

import argparse
import ctypes
import ctypes.util
import json
import os
import re
import select
import shutil
import signal
import statistics
import struct
import subprocess
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
WINE_RUN = os.path.join(ROOT, "scripts", "wine-run")
WIDTH, HEIGHT = 0, 0  # the launcher's client size, from the layout the build writes
ROOT_COLOUR = "#2050a0"  # behind the windows: the launcher's cut corners show it
POLL_S = 0.002
SETTLE_S = 1.5
QUIET_S = 0.05  # no X event for this long: the screen is read again


def launcher_layout(build):
    """The launcher's layout facts, as the build writes them from ui/LauncherLayout.h."""
    path = os.path.join(build, "generated", "launcher-layout.json")
    try:
        with open(path) as f:
            return json.load(f)
    except OSError as error:
        raise SystemExit("bench: cannot read the launcher's layout: %s" % error)


def wine_processes(name):
    """PIDs of processes named name (e.g. explorer.exe) that run in our Wine prefix."""
    prefix = os.environ["WINEPREFIX"].encode()
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                cmdline = f.read()
            with open("/proc/%s/environ" % pid, "rb") as f:
                environ = f.read().split(b"\0")
        except OSError:
            continue
        if name.encode() in cmdline.lower() and b"WINEPREFIX=" + prefix in environ:
            found.append(int(pid))
    return found


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, the only ones read here.
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class Screen:
    """Reads rectangles of the X screen as raw 32-bit pixels (blue, green, red, pad)."""

    ZPIXMAP = 2

    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("bench_startup: cannot open the display %r" % os.environ.get("DISPLAY"))
        self.root = self.x.XDefaultRootWindow(self.display)
        self.size = (self.x.XDisplayWidth(self.display, 0), self.x.XDisplayHeight(self.display, 0))

    def grab(self, left, top, width, height):
        image = self.x.XGetImage(self.display, self.root, left, top, width, height, ~0 & 0xFFFFFFFFFFFFFFFF,
                                 self.ZPIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            im = image.contents
            if im.bits_per_pixel != 32:
                raise RuntimeError("screen has %d bits per pixel, expected 32" % im.bits_per_pixel)
            data = ctypes.string_at(im.data, im.bytes_per_line * height)
            if im.bytes_per_line != width * 4:
                rows = [data[y * im.bytes_per_line : y * im.bytes_per_line + width * 4] for y in range(height)]
                data = b"".join(rows)
            return data
        finally:
            # XDestroyImage is a macro; for an image from XGetImage it frees these two.
            self.x.XFree(image.contents.data)
            self.x.XFree(image)


class Events:
    """The X events that mark a start: windows mapped on the root, and damage to the screen.

    Uses the connection of a Screen, so that a screen read made after an event
    shows at least what that event reported."""

    UNMAP_NOTIFY = 18
    MAP_NOTIFY = 19
    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
    RAW_RECTANGLES = 0

    def __init__(self, screen):
        self.screen = screen
        x, d = screen.x, screen.display
        # A window gone before it is asked about must not end the benchmark: ignore X errors.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self.on_error = handler_type(lambda display, error: 0)
        x.XSetErrorHandler(self.on_error)
        damage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
        base, error, major, minor = (ctypes.c_int() for _ in range(4))
        if not damage.XDamageQueryExtension(ctypes.c_void_p(d), ctypes.byref(base), ctypes.byref(error)):
            raise SystemExit("bench_startup: the X server has no DAMAGE extension")
        damage.XDamageQueryVersion(ctypes.c_void_p(d), ctypes.byref(major), ctypes.byref(minor))
        self.damage_notify = base.value
        damage.XDamageCreate.restype = ctypes.c_ulong
        damage.XDamageCreate(ctypes.c_void_p(d), ctypes.c_ulong(screen.root), self.RAW_RECTANGLES)
        x.XSelectInput(ctypes.c_void_p(d), ctypes.c_ulong(screen.root),
                       ctypes.c_long(self.SUBSTRUCTURE_NOTIFY_MASK))
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XEventsQueued.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.fd = x.XConnectionNumber(d)
        self.event = ctypes.create_string_buffer(192)  # sizeof(XEvent)
        self.drain()

    def pending(self):
        return self.screen.x.XPending(self.screen.display)

    def queued(self):
        """Events already read from the connection, without reading more."""
        return self.screen.x.XEventsQueued(self.screen.display, 0)  # QueuedAlready

    def drain(self):
        """Forgets every event so far, after the server has handled all our requests."""
        self.screen.x.XSync(self.screen.display, 0)
        while self.pending():
            self.screen.x.XNextEvent(self.screen.display, self.event)

    def next(self, deadline):
        """(time received, kind, data) of the next event, or None at the deadline.

        kind "map" with the window's (width, height, id), "unmap" with its id, "damage" with the
        damaged (x, y, width, height)."""
        while not self.pending():
            remaining = deadline - time.perf_counter()
            if remaining <= 0:
                return None
            select.select([self.fd], [], [], remaining)
        self.screen.x.XNextEvent(self.screen.display, self.event)
        received = time.perf_counter()
        kind = struct.unpack_from("i", self.event, 0)[0]
        if kind == self.MAP_NOTIFY:
            window = struct.unpack_from("L", self.event, 40)[0]
            root, ints = ctypes.c_ulong(), [ctypes.c_int() for _ in range(2)]
            uints = [ctypes.c_uint() for _ in range(4)]
            if not self.screen.x.XGetGeometry(self.screen.display, window, ctypes.byref(root),
                                              *(ctypes.byref(v) for v in ints + uints)):
                return received, "other", None
            return received, "map", (uints[0].value, uints[1].value, window)
        if kind == self.UNMAP_NOTIFY:
            return received, "unmap", struct.unpack_from("L", self.event, 40)[0]
        if kind == self.damage_notify:
            return received, "damage", struct.unpack_from("hhHH", self.event, 64)
        return received, "other", None


def read_skin(path):
    """A 24-bit bitmap file as rows of (r, g, b), top row first."""
    with open(path, "rb") as f:
        data = f.read()
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little", signed=True)
    height = int.from_bytes(data[22:26], "little", signed=True)
    if data[:2] != b"BM" or int.from_bytes(data[28:30], "little") != 24:
        raise SystemExit("bench_startup: %s is not a 24-bit bitmap file" % path)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        src = y if height < 0 else abs(height) - 1 - y
        row = data[offset + src * stride : offset + src * stride + width * 3]
        rows.append([(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]) for x in range(width)])
    return rows


def cpu_seconds(pid):
    """User plus system CPU time of a process so far, all its threads."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def rgb_at(frame, x, y):
    i = (y * WIDTH + x) * 4
    return frame[i + 2], frame[i + 1], frame[i]


class Program:
    FIGURES = ("mapped", "first pixels", "painted", "CPU")

    def __init__(self, name, exe):
        self.name = name
        self.exe = exe
        self.reference = None
        self.figures = {}  # (round, figure) -> seconds, per timed run; CPU up to the painted frame

    def record(self, round_name, **figures):
        for figure, seconds in figures.items():
            self.figures.setdefault((round_name, figure.replace("_", " ")), []).append(seconds)

    def copy_to(self, folder):
        """Runs a copy in a folder of its own: a rebuild during the benchmark cannot touch it."""
        os.makedirs(folder)
        self.exe = shutil.copy2(self.exe, folder)

    def start(self):
        # wine-run execs wine, whose loader becomes the program's process: its PID is ours to stop.
        return subprocess.Popen([WINE_RUN, self.exe], cwd=os.path.dirname(self.exe),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Bench:
    def __init__(self, screen):
        self.screen = screen
        self.left = (screen.size[0] - WIDTH) // 2
        self.top = (screen.size[1] - HEIGHT) // 2
        self.empty = None

    def frame(self):
        return self.screen.grab(self.left, self.top, WIDTH, HEIGHT)

    def wait_for(self, predicate, timeout, what):
        deadline = time.monotonic() + timeout
        while not predicate(self.frame()):
            if time.monotonic() > deadline:
                raise SystemExit("bench_startup: timed out waiting for %s" % what)
            time.sleep(0.02)

    def wait_empty(self):
        self.wait_for(lambda f: f == self.empty, 15, "the screen to be clear")

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(timeout=10)

    def settle(self, program):
        """Starts the program once, untimed; its frame once unchanged for a while is the reference."""
        self.wait_empty()
        process = program.start()
        try:
            deadline = time.monotonic() + 60
            last, since = None, time.monotonic()
            while True:
                if process.poll() is not None:
                    raise SystemExit("bench_startup: %s exited with %s" % (program.name, process.returncode))
                f = self.frame()
                now = time.monotonic()
                if f != last:
                    last, since = f, now
                elif f != self.empty and now - since >= SETTLE_S:
                    break
                if now > deadline:
                    raise SystemExit("bench_startup: %s never settled" % program.name)
                time.sleep(0.05)
            program.reference = last
        finally:
            self.stop(process)
        self.wait_empty()

    def inside(self, area):
        x, y, w, h = area
        return x < self.left + WIDTH and self.left < x + w and y < self.top + HEIGHT and self.top < y + h

    def timed_run(self, program, round_name, cold):
        self.wait_empty()
        if cold:
            end_wineserver()
        self.events.drain()
        start = time.perf_counter()
        process = program.start()
        mapped = first = painted = last_damage = None
        deadline = start + 60
        try:
            while painted is None:
                # A quiet spell reads the screen again: the last events may have come
                # while it was being read.
                event = self.events.next(min(deadline, time.perf_counter() + QUIET_S))
                if event is None and time.perf_counter() >= deadline:
                    raise SystemExit("bench_startup: %s did not reach its settled frame" % program.name)
                if event is not None:
                    received, kind, data = event
                    if kind == "map" and mapped is None and data[:2] == (WIDTH, HEIGHT):
                        mapped = received - start
                    elif kind == "damage" and self.inside(data):
                        first = first if first is not None else received - start
                        last_damage = received - start
                    if self.events.pending():
                        continue  # the screen is read once the burst is over
                if last_damage is not None and self.frame() == program.reference:
                    # The server took the picture after drawing everything its events so far
                    # reported, and the events that came before the picture were queued on the
                    # way: with none, the frame was whole at the last damage; with some, their
                    # drawing is in the picture, whole by the time it was read at the latest.
                    painted = last_damage if not self.events.queued() else time.perf_counter() - start
                    cpu = cpu_seconds(process.pid)
                if process.poll() is not None:
                    raise SystemExit("bench_startup: %s exited with %s" % (program.name, process.returncode))
        finally:
            self.stop(process)
        if mapped is None:
            raise SystemExit("bench_startup: %s painted without a %d x %d window being mapped"
                             % (program.name, WIDTH, HEIGHT))
        program.record(round_name, mapped=mapped, first_pixels=first, painted=painted, CPU=cpu)


def end_wineserver():
    """Ends the prefix's wineserver and every Wine process in it, and waits until it has gone."""
    for args in (["-k"], ["-w"]):
        subprocess.run(["wineserver"] + args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)


def check_bare(reference, skin):
    wrong = sum(1 for y in range(HEIGHT) for x in range(WIDTH) if rgb_at(reference, x, y) != skin[y][x])
    if wrong:
        raise SystemExit("bench_startup: the bare program's frame differs from its bitmap in %d pixels" % wrong)
    print("bare frame: the bitmap, all %d pixels" % (WIDTH * HEIGHT))


def check_launcher(reference, empty, skin):
    behind = rgb_at(empty, 0, 0)
    cut_wrong = face = face_skin = 0
    for y in range(HEIGHT):
        for x in range(WIDTH):
            seen = rgb_at(reference, x, y)
            if x == WIDTH - 1 or skin[y][x] == (255, 0, 255):
                cut_wrong += seen != behind
            else:
                face += 1
                face_skin += seen == skin[y][x]
    if cut_wrong:
        raise SystemExit("bench_startup: %d pixels outside the launcher's shape are not the background" % cut_wrong)
    print("launcher frame: shaped (cut pixels show the background); %d of %d face pixels are the skin's,"
          " the rest its controls" % (face_skin, face))
    if face_skin < face // 2:
        # Still a valid start to time, but not the launcher as it should look.
        print("warning: under half of the launcher's face is its skin; is its artwork missing?")


def ms(seconds):
    return "%7.1f ms" % (seconds * 1000)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "windows"))
    parser.add_argument("--runs", type=int, default=21, help="timed starts of each program, warm Wine")
    parser.add_argument("--cold-runs", type=int, default=21, help="timed starts of each program, cold Wine")
    parser.add_argument("--steps-runs", type=int, default=5, help="starts of bench_startup_steps, warm Wine")
    parser.add_argument("--before", help="an earlier build of Orvalis.exe, timed in the same alternation")
    options = parser.parse_args()
    global WIDTH, HEIGHT
    layout = launcher_layout(options.build)
    WIDTH, HEIGHT = layout["clientWidth"], layout["clientHeight"]
    for variable in ("DISPLAY", "WINEPREFIX"):
        if not os.environ.get(variable):
            raise SystemExit("bench_startup: %s is not set: run through scripts/bench" % variable)
    launcher = Program("Orvalis", os.path.join(options.build, "Orvalis.exe"))
    bare = Program("BarePopup", os.path.join(options.build, "bench", "BarePopup.exe"))
    keeper = Program("KeepDesktop", os.path.join(options.build, "bench", "KeepDesktop.exe"))
    steps = Program("bench_startup_steps", os.path.join(options.build, "bench", "bench_startup_steps.exe"))
    before = Program("Orvalis-before", os.path.abspath(options.before)) if options.before else None
    for program in filter(None, (launcher, bare, keeper, steps, before)):
        if not os.path.isfile(program.exe):
            raise SystemExit("bench_startup: %s has not been built" % program.exe)

    with tempfile.TemporaryDirectory(prefix="orvalis-bench-") as folder:
        for program in filter(None, (launcher, bare, keeper, steps, before)):
            program.copy_to(os.path.join(folder, program.name))
        run_all(options, launcher, bare, keeper, steps, before)


def run_all(options, launcher, bare, keeper, steps, before=None):
    subprocess.run(["xsetroot", "-solid", ROOT_COLOUR], check=True)
    # Keep the pointer off the launcher, so no button shows its hover picture.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    screen = Screen()
    bench = Bench(screen)
    time.sleep(0.2)
    bench.empty = bench.frame()
    bench.events = Events(screen)
    print("screen %dx%d, window at (%d, %d)" % (screen.size[0], screen.size[1], bench.left, bench.top))

    skin = read_skin(os.path.join(ROOT, "resources", "skin.bmp"))
    bench.settle(bare)
    check_bare(bare.reference, skin)
    bench.settle(launcher)
    check_launcher(launcher.reference, bench.empty, skin)
    if before:
        bench.settle(before)
        differ = sum(before.reference[i:i + 3] != launcher.reference[i:i + 3]
                     for i in range(0, len(launcher.reference), 4))
        print("the earlier build's frame: %d pixels differ from the launcher's" % differ)

    keeping = keeper.start()
    try:
        # The keeper joins the desktop before the first timed start.
        time.sleep(2)
        warm = measure(bench, launcher, bare, "warm Wine", False, options.runs, before)
        steps_against_x(bench, steps, options.steps_runs)
    finally:
        Bench.stop(keeping)
    cold = measure(bench, launcher, bare, "cold Wine", True, options.cold_runs, before)
    print()
    print("start-up target (map and painted frame <= 1.2x the bare program's median): warm Wine %s, cold Wine %s"
          % tuple("not measured" if m is None else "met" if m else "NOT met" for m in (warm, cold)))


def load():
    return "load %s" % " ".join("%.2f" % v for v in os.getloadavg())


def measure(bench, launcher, bare, round_name, cold, runs, before=None):
    """Alternating timed starts of the programs; prints the figures, returns whether the target holds."""
    print()
    print("%s: %d timed starts of each, alternating; %s" % (round_name, runs, load()))
    programs = [bare, launcher] + ([before] if before else [])
    for i in range(runs):
        # Each program goes first in turn.
        shift = i % len(programs)
        for program in programs[shift:] + programs[:shift]:
            bench.timed_run(program, round_name, cold)
            print("  run %2d  %-14s %s  (%s)" % (i + 1, program.name, "  ".join(
                "%s %s" % (figure, ms(program.figures[round_name, figure][-1])) for figure in Program.FIGURES),
                load()))
    met = True
    if not runs:
        return None
    print("%s, %s at the end:" % (round_name, load()))
    for figure in Program.FIGURES:
        values = [bench_figures(p, round_name, figure) for p in (launcher, bare)]
        ratio = values[0][0] / values[1][0]
        print("  %-12s  Orvalis median %s min %s;  BarePopup median %s min %s;  ratio median %.2fx, min %.2fx"
              % (figure, ms(values[0][0]), ms(values[0][1]), ms(values[1][0]), ms(values[1][1]), ratio,
                 values[0][1] / values[1][1]))
        if figure in ("mapped", "painted"):
            met = met and ratio <= 1.2
        if before:
            earlier = bench_figures(before, round_name, figure)
            print("  %-12s  earlier build median %s min %s;  ratio to BarePopup %.2fx;  Orvalis / earlier %.2fx"
                  % ("", ms(earlier[0]), ms(earlier[1]), earlier[0] / values[1][0], values[0][0] / earlier[0]))
    print("%s  Orvalis / BarePopup, map and painted frame by median (target <= 1.2x): %s"
          % (round_name, "met" if met else "NOT met"))
    return met


def steps_against_x(bench, steps, runs):
    """bench_startup_steps's own steps beside the X events of its window, on one clock (the launch).

    Its steps should end where its first frame reaches the screen: then every millisecond to the
    painted frame has a name. Also counts how often the whole face is sent, and when it first was."""
    print()
    print("bench_startup_steps against the X events of its window, %d starts; %s" % (runs, load()))
    for i in range(runs):
        bench.wait_empty()
        bench.events.drain()
        launched, start = time.time(), time.perf_counter()
        environment = dict(os.environ, ORVALIS_LAUNCHED_AT="%.6f" % launched)
        process = subprocess.Popen([WINE_RUN, steps.exe], cwd=os.path.dirname(steps.exe), stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, env=environment)
        window, mapped, damage, faces = None, None, [], []
        while True:
            event = bench.events.next(start + 60)
            if event is None:
                raise SystemExit("bench_startup: bench_startup_steps showed no window of the launcher's size")
            received, kind, data = event
            if kind == "map" and window is None and data[:2] == (WIDTH, HEIGHT):
                window, mapped = data[2], received - start
            elif kind == "unmap" and data == window:
                break
            elif kind == "damage" and window is not None and bench.inside(data):
                damage.append(received - start)
                if data[2] >= WIDTH - 2 and data[3] >= HEIGHT // 2:
                    faces.append(received - start)
        output = process.communicate(timeout=30)[0].decode(errors="replace").replace("\r", "")
        # The steps are the lines indented by two up to the total; their sum is the time from the launch.
        start_up = output.split("  in all")[0]
        ended = sum(float(m) for m in re.findall(r"^  \S.*?(-?[\d.]+) ms$", start_up, re.M)) / 1000
        print("  run %d  steps end %s after the launch;  X: mapped %s, first pixels %s, last pixels %s;"
              "  %d damage events, the whole face sent %d times%s  (%s)"
              % (i + 1, ms(ended), ms(mapped), ms(damage[0]), ms(damage[-1]), len(damage), len(faces),
                 ", first at " + ms(faces[0]) if faces else "", load()))


def bench_figures(program, round_name, figure):
    values = program.figures[round_name, figure]
    return statistics.median(values), min(values)


if __name__ == "__main__":
    main()
