# The program's menu items as the toolkit tells assistive technology about them.
#   menu_items.py PROGRAM            one line "ROLE<TAB>NAME" per item of the menu bar, in order
#                                    ("menu item", "check menu item", ...)
#   menu_items.py PROGRAM NAME       succeeds while an item of that name is on the screen
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


ITEM_ROLES = ("menu item", "check menu item", "radio menu item")


def items(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is None:
            continue
        if child.get_role_name() in ITEM_ROLES:
            yield child
        yield from items(child)


def application(name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == name:
            return app
    return None


def main(program, shown=None):
    app = application(program)
    if app is None:
        return 1
    if shown is not None:
        return 0 if any(item.get_name() == shown and
                        item.get_state_set().contains(Atspi.StateType.SHOWING)
                        for item in items(app)) else 1
    for item in items(app):
        print(f"{item.get_role_name()}\t{item.get_name()}")
    return 0


sys.exit(main(*sys.argv[1:3]))
