# What the program's toolkit tells assistive technology (AT-SPI), for the end-to-end tests.
#   accessible.py items PROGRAM         one line "ROLE<TAB>NAME" per menu item, in order
#                                       ("menu item", "check menu item", ...)
#   accessible.py showing PROGRAM NAME  succeeds while a menu item of that name is on the screen
#   accessible.py focused PROGRAM       "ROLE<TAB>NAME" of the object with the keyboard focus
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

ITEM_ROLES = ("menu item", "check menu item", "radio menu item")


def descendants(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child
            yield from descendants(child)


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
    return 2


sys.exit(main(*sys.argv[1:4]))
