# What the program's toolkit tells assistive technology (AT-SPI), for the end-to-end tests.
#   accessible.py items PROGRAM         one line "ROLE<TAB>NAME" per menu item, in order
#                                       ("menu item", "check menu item", ...)
#   accessible.py showing PROGRAM NAME  succeeds while a menu item of that name is on the screen
#   accessible.py focused PROGRAM       "ROLE<TAB>NAME" of the object with the keyboard focus
#   accessible.py spread PROGRAM        "X Y W H" of the spread's client area on the screen, then
#                                       its description
#   accessible.py tip PROGRAM           the tip the spread shows now (GTK keeps tool tip windows
#                                       out of the tree; the scrolled window around the spread
#                                       describes itself by its tip)
#   accessible.py labels PROGRAM TITLE  the texts of the window TITLE, one a line
#   accessible.py entries PROGRAM LIST  "X Y W H<TAB>NAME" of each entry on show of the lists
#                                       named LIST (a pane's "Positions"), in order
#   accessible.py text PROGRAM NAME     the text of the edit line named NAME (a pane's "Question")
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

ITEM_ROLES = ("menu item", "check menu item", "radio menu item")
MENUS = ("menu bar", "menu")  # many nodes, none of them the spread's
SPREAD = "Tarot spread"


def descendants(node, skip=()):
    # A window that closes while it is walked leaves objects that answer with an error: passed by.
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    for index in range(count):
        try:
            child = node.get_child_at_index(index)
            role = child.get_role_name() if child is not None else None
        except GLib.Error:
            continue
        if child is not None:
            yield child
            if role not in skip:
                yield from descendants(child, skip)


def application(name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == name:
            return app
    return None


def has_state(node, state):
    return node.get_state_set().contains(state)


def main(command, program, name=None):
    app = application(program)
    if app is None:
        return 1
    if command == "items":
        for node in descendants(app):
            if node.get_role_name() in ITEM_ROLES:
                print(f"{node.get_role_name()}\t{node.get_name()}")
        return 0
    if command == "showing":
        return 0 if any(node.get_role_name() in ITEM_ROLES and node.get_name() == name and
                        has_state(node, Atspi.StateType.SHOWING)
                        for node in descendants(app)) else 1
    if command == "focused":
        for node in descendants(app):
            if has_state(node, Atspi.StateType.FOCUSED):
                print(f"{node.get_role_name()}\t{node.get_name()}")
                return 0
        return 1
    if command in ("spread", "tip"):
        for node in descendants(app, MENUS):
            if node.get_name() != SPREAD or not has_state(node, Atspi.StateType.SHOWING):
                continue
            if command == "spread":
                box = node.get_extents(Atspi.CoordType.SCREEN)
                print(box.x, box.y, box.width, box.height)
                print(node.get_description())
                return 0
            tip = node.get_parent().get_description()
            if tip:
                print(tip)
                return 0
        return 1
    if command == "labels":
        for window in descendants(app, MENUS):
            if window.get_name() == name and has_state(window, Atspi.StateType.SHOWING):
                for node in descendants(window):
                    if node.get_role_name() == "label" and node.get_name():
                        print(node.get_name())
                return 0
        return 1
    if command == "entries":
        found = False
        lists = [node for node in descendants(app, MENUS)
                 if node.get_name() == name and node.get_role_name() in ("table", "list")]
        for node in (cell for table in lists for cell in descendants(table)):
            if node.get_role_name() not in ("table cell", "list item") or not node.get_name():
                continue
            if not has_state(node, Atspi.StateType.SHOWING):
                continue
            box = node.get_extents(Atspi.CoordType.SCREEN)
            print(f"{box.x} {box.y} {box.width} {box.height}\t{node.get_name()}")
            found = True
        return 0 if found else 1
    if command == "text":
        for node in descendants(app, MENUS):
            if node.get_name() == name and node.get_role_name() == "text":
                print(Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)))
                return 0
        return 1
    return 2


sys.exit(main(*sys.argv[1:4]))
