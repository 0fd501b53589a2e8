#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
"""The coil test as a screen-reader user does it, through the real AT-SPI bus.

The program runs under its own Xvfb with its own session bus and
accessibility bus. The keyboard alone (keys sent to the window) moves to the
coil-test page, types the five readings and presses Enter; the six results
are then read by their names, as a screen reader reads them, and the reveal
must have announced each of them. A spin edit must read as a spin button
with its value and range. Finally no hidden tab may be showing or pressable. Exits 77 (skipped) only when the buses cannot be started.

usage: test_at_spi_coil_test.py PROGRAM
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
INNER = "TOLVIK_ATSPI_INNER"
PATIENCE = 90  # seconds for any one step; generous for a loaded machine

READINGS = [
    ("Напруга на котушці, змінний струм, В", "100"),
    ("Струм котушки, змінний струм, А", "0,8"),
    ("Частота змінного струму, Гц", "50"),
    ("Напруга на котушці, постійний струм, В", "12"),
    ("Струм котушки, постійний струм, А", "0,6"),
]
RESULTS = ["Zк=125 Ом", "Rк=20 Ом", "Xк=123,39 Ом", "Lк=0,3928 Гн",
           "cos(fi)к=0,16.", "Cр=25,8мкФ"]
HIDDEN_TABS = ["Настройка"] + ["Графік %d: сторінка графіка" % g for g in range(1, 5)]


def skip(why):
    print("SKIP:", why)
    sys.exit(SKIP)


def fail(why):
    print("FAIL:", why)
    sys.exit(1)


def wait_for(what, test, timeout=PATIENCE, pump=None):
    end = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        result = test()
        if result:
            return result
        if time.monotonic() > end:
            fail("timed out waiting for " + what)
        time.sleep(0.1)


def outer():
    """Runs the test again inside a session bus of its own."""
    if not shutil.which("dbus-run-session"):
        skip("dbus-run-session is not installed")
    with tempfile.TemporaryDirectory() as scratch:
        marker = os.path.join(scratch, "inside")
        env = dict(os.environ, **{INNER: marker})
        code = subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
        if not os.path.exists(marker):
            skip("the session bus could not be started (dbus-run-session: %d)" % code)
        return code


def start_xvfb():
    if not shutil.which("Xvfb"):
        skip("Xvfb is not installed")
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        skip("Xvfb could not start")
    return xvfb, ":" + number.decode()


def start_accessibility_bus(env):
    launcher = "/usr/libexec/at-spi-bus-launcher"
    if not os.path.exists(launcher):
        skip("at-spi2-core is not installed")
    bus = subprocess.Popen([launcher, "--launch-immediately"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        probe = subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               env=env, capture_output=True, text=True)
        if probe.returncode == 0 and "unix:" in probe.stdout:
            return bus
        if bus.poll() is not None:
            break
        time.sleep(0.2)
    bus.kill()
    skip("the accessibility bus could not be started")


def inner(program):
    open(os.environ[INNER], "w").close()
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    processes = [xvfb]
    data = tempfile.mkdtemp(prefix="tolvik-at-spi-")
    try:
        processes.append(start_accessibility_bus(env))
        os.environ["DISPLAY"] = display
        import pyatspi  # after the bus exists: libatspi finds it when loaded
        from gi.repository import GLib

        # A data folder of its own: the program is ended as a crash ends it,
        # and its automatic copy must offer no restoring to the next start.
        app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       XDG_DATA_HOME=data)
        tolvik = subprocess.Popen([program], env=app_env)
        processes.append(tolvik)
        walk(pyatspi, GLib, tolvik, env)
    finally:
        for p in reversed(processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(data, ignore_errors=True)
    print("PASS")
    return 0


def find(node, match, depth=0, showing_only=False):
    """Depth-first search of the accessible tree."""
    import pyatspi
    if node is None or depth > 30:
        return None
    try:
        if showing_only and not node.getState().contains(pyatspi.STATE_SHOWING):
            return None
        if match(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), match, depth + 1, showing_only)
            if found is not None:
                return found
    except Exception:  # an object that went away while we looked
        return None
    return None


def walk(pyatspi, GLib, tolvik, env):
    desktop = pyatspi.Registry.getDesktop(0)

    def application():
        if tolvik.poll() is not None:
            fail("the program ended early (%s)" % tolvik.returncode)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Tolvik":
                return app
        return None

    app = wait_for("the program on the accessibility bus", application)
    frame = wait_for("the main window", lambda: find(
        app, lambda n: n.getRole() == pyatspi.ROLE_FRAME))

    # Announcements of new texts, heard while the reveal writes them.
    announced = []

    def heard(event):
        try:
            announced.append(event.source.name)
        except Exception:
            pass
    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
    context = GLib.MainContext.default()

    def pump():
        while context.pending():
            context.iteration(False)

    def named(name, role=None):
        return lambda: find(frame, lambda n: n.name == name and
                            (role is None or n.getRole() == role))

    def focused(node):
        return node.getState().contains(pyatspi.STATE_FOCUSED)

    # Keys go to the program's window, as from the student's keyboard.
    window = wait_for("the window on the X display", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(tolvik.pid)],
        env=env, capture_output=True, text=True).stdout.split())[0]

    def keys(*names):
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
        subprocess.run(["xdotool", "key", "--delay", "50"] + list(names), env=env, check=True)

    def type_text(text):
        subprocess.run(["xdotool", "type", "--delay", "50", text], env=env, check=True)

    tabs = wait_for("the tab strip", named("Вкладки сторінок", pyatspi.ROLE_PAGE_TAB_LIST))
    coil_tab = wait_for("the coil-test tab", named("Випробування котушки", pyatspi.ROLE_PAGE_TAB))
    # The tab strip has the focus at start: the right arrow goes to the coil test.
    keys("Right")
    wait_for("the coil-test page", lambda: coil_tab.getState().contains(pyatspi.STATE_SELECTED))

    # Tab through the instructions to the first reading, then type each one.
    keys("Tab", "Tab")
    for index, (name, text) in enumerate(READINGS):
        field = wait_for(name, named(name, pyatspi.ROLE_TEXT))
        if index > 0:
            keys("Tab")
        wait_for("the focus in " + name, lambda: focused(field))
        keys("ctrl+a")
        type_text(text)
        wait_for("the text of " + name, lambda: field.queryText().getText(0, -1) == text)
    pump()
    announced.clear()
    keys("Return")

    # The six results, read by their names once the reveal has written them.
    page = wait_for("the coil-test page", named("Випробування котушки", pyatspi.ROLE_PANEL))
    group = wait_for("the results", lambda: find(
        page, lambda n: n.name == "Параметри котушки:" and n.getRole() == pyatspi.ROLE_PANEL))

    def results():
        names = [group.getChildAtIndex(i).name for i in range(group.childCount)]
        return names if names == RESULTS else None
    wait_for("the six results", results, pump=pump)
    wait_for("the reveal announced", lambda: all(r in announced for r in RESULTS), pump=pump)

    # The circuit page's spin edits are spin buttons with a value and a range.
    spin = wait_for("the input voltage", named("Вхідна напруга, В", pyatspi.ROLE_SPIN_BUTTON))
    value = spin.queryValue()
    if (value.currentValue, value.minimumValue, value.maximumValue) != (100, 5, 200):
        fail("the input voltage reads %s of %s..%s" % (
            value.currentValue, value.minimumValue, value.maximumValue))

    # No hidden tab shows or can be pressed.
    by_name = {}
    for i in range(tabs.childCount):
        tab = tabs.getChildAtIndex(i)
        by_name[tab.name] = tab
    for name in HIDDEN_TABS:
        tab = by_name.get(name)
        if tab is None:
            fail("no tab " + name)
        if tab.getState().contains(pyatspi.STATE_SHOWING):
            fail(name + " is showing")
        try:
            action = tab.queryAction()
        except NotImplementedError:
            continue
        if action.nActions != 0:
            fail(name + " offers an action")
        for i in range(3):
            try:
                action.doAction(i)
            except Exception:
                pass
    time.sleep(0.5)
    if not coil_tab.getState().contains(pyatspi.STATE_SELECTED):
        fail("a hidden tab was pressed")
    settings = find(frame, lambda n: n.name == "Настройка" and n.getRole() == pyatspi.ROLE_PANEL)
    if settings is not None:
        fail("the settings page can be reached")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    if INNER not in os.environ:
        sys.exit(outer())
    sys.exit(inner(os.path.abspath(sys.argv[1])))
