# The spread window as the toolkit tells assistive technology about it.
#   spread_a11y.py PROGRAM canvas         "X Y W H" of the spread canvas on the screen, then its
#                                         description on a line of its own
#   spread_a11y.py PROGRAM tooltip        the tip the spread shows now (fails if none)
#   spread_a11y.py PROGRAM labels TITLE   the texts of the window TITLE, one a line
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

SPREAD = "Tarot spread"


def application(name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == name:
            return app
    return None


def nodes(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is None:
            continue
        yield child
        yield from nodes(child)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def canvas(app):
    for node in nodes(app):
        if node.get_name() == SPREAD and showing(node):
            box = node.get_extents(Atspi.CoordType.SCREEN)
            print(box.x, box.y, box.width, box.height)
            print(node.get_description())
            return 0
    return 1


def tooltip(app):
    # GTK keeps tool tip windows out of the tree; the drawing area inside the spread's scrolled
    # window describes itself by the tip it shows now.
    for node in nodes(app):
        if node.get_name() == SPREAD and showing(node):
            for child in nodes(node):
                if child.get_description():
                    print(child.get_description())
                    return 0
    return 1


def labels(app, title):
    for window in (app.get_child_at_index(i) for i in range(app.get_child_count())):
        if window is not None and window.get_name() == title and showing(window):
            for node in nodes(window):
                if node.get_role_name() == "label" and node.get_name():
                    print(node.get_name())
            return 0
    return 1


def main(program, what, *rest):
    app = application(program)
    if app is None:
        return 1
    if what == "canvas":
        return canvas(app)
    if what == "tooltip":
        return tooltip(app)
    return labels(app, *rest)


sys.exit(main(*sys.argv[1:]))
