"""Where the benchmarks click and look: the window's controls in client coordinates, and the
window's client area on a bare X server, typed from the window's layout description."""

# The client area's top-left corner on the screen (no window manager, so no frame).
WINDOW = (5, 2)
PANEL = {1: (8, 8), 2: (448, 8), 3: (8, 352), 4: (448, 352)}

# Team 1's controls, relative to its panel; the other teams' stand at the same places in theirs.
PANEL_CONTROLS = {
    "total": ((368, 32), (49, 45)),  # Edit10
    "contest1": ((280, 72), (41, 37)),  # Edit11
    "plus5": ((192, 88), (57, 25)),  # Button112, "+5 балл"
    "ok1": ((336, 88), (33, 25)),  # Button11
    "caption": ((0, 0), (200, 30)),  # where the panel's caption is drawn
    "background": ((20, 200), (1, 1)),  # bare panel, left of the contest 3 title
}

SIDE_CONTROLS = {
    "edt1": ((888, 40), (117, 21)),
    "edt2": ((888, 72), (117, 21)),
    "edt3": ((888, 104), (117, 21)),
    "edt4": ((888, 136), (117, 21)),
    "btn1": ((896, 168), (101, 25)),  # "Начать"
    "btn2": ((885, 288), (92, 25)),  # gauge 1 "Старт"
    "btn5": ((984, 288), (25, 25)),  # gauge 1 "S", its stop
    "btn4": ((885, 536), (92, 25)),  # gauge 3 "Старт"
    "btn9": ((888, 632), (113, 33)),  # "Результат"
}

# Gauge 3's marker row: from the left tick at 885 to the right one at 1005, 5 pixels high.
GAUGE3_ROW = ((885, 525), (123, 5))

MONEY_GREEN = (192, 220, 192)
WHITE = (255, 255, 255)
RED = (255, 0, 0)
MAROON = (128, 0, 0)


def rect(name, team=None):
    """(left, top, width, height) on the screen."""
    if team is None:
        (x, y), (w, h) = SIDE_CONTROLS[name]
        ox, oy = WINDOW
    else:
        (x, y), (w, h) = PANEL_CONTROLS[name]
        ox, oy = WINDOW[0] + PANEL[team][0], WINDOW[1] + PANEL[team][1]
    return ox + x, oy + y, w, h


def centre(name, team=None):
    x, y, w, h = rect(name, team)
    return x + w // 2, y + h // 2


def gauge3_row():
    (x, y), (w, h) = GAUGE3_ROW
    return WINDOW[0] + x, WINDOW[1] + y, w, h
