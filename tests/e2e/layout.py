"""Where the window's controls are, as the host sees them: positions and sizes in pixels.

Typed from the window's layout description, independently of the program's own tables, so a
misplaced control shows up as a click that lands elsewhere.
"""

PANEL_ORIGIN = {1: (8, 8), 2: (448, 8), 3: (8, 352), 4: (448, 352)}
PANEL_SIZE = (425, 337)

# Team 1's names; the other teams carry their own digit in place of the first 1.
PANEL_CONTROLS = {
    "Edit10": ((368, 32), (49, 45)),
    "Edit11": ((280, 72), (41, 37)),
    "Button111": ((120, 88), (57, 25)),
    "Button112": ((192, 88), (57, 25)),
    "Button11": ((336, 88), (33, 25)),
    "Edit12": ((280, 144), (41, 37)),
    "Button121": ((120, 160), (57, 25)),
    "Button122": ((192, 160), (57, 25)),
    "Button12": ((336, 160), (33, 25)),
    "Edit13": ((280, 216), (41, 37)),
    "Button131": ((120, 232), (57, 25)),
    "Button132": ((192, 232), (57, 25)),
    "Button13": ((336, 232), (33, 25)),
    "Edit14": ((280, 288), (41, 37)),
    "Button141": ((48, 304), (57, 25)),
    "Button142": ((120, 304), (57, 25)),
    "Button143": ((192, 304), (57, 25)),
    "Button14": ((336, 304), (33, 25)),
}

SIDE_CONTROLS = {
    "edt1": ((888, 40), (117, 21)),
    "edt2": ((888, 72), (117, 21)),
    "edt3": ((888, 104), (117, 21)),
    "edt4": ((888, 136), (117, 21)),
    "btn1": ((896, 168), (101, 25)),
    "btn2": ((885, 288), (92, 25)),
    "btn5": ((984, 288), (25, 25)),
    "btn3": ((885, 408), (92, 25)),
    "btn6": ((984, 408), (25, 25)),
    "btn4": ((885, 536), (92, 25)),
    "btn7": ((984, 536), (25, 25)),
    "btn9": ((888, 632), (113, 33)),
}

# The gauges' markers: 3 x 5, starting over the lower half of the left tick at x = 885.
MARKER_TOP = {1: 275, 2: 400, 3: 525}
MARKER_REST_LEFT = 885

# Delta of each scoring button, by contest and position from the left.
DELTAS = {1: [-1, 5], 2: [0, 10], 3: [-1, 1], 4: [0, 5, 15]}

MONEY_GREEN = (192, 220, 192)
WHITE = (255, 255, 255)
RED = (255, 0, 0)
MAROON = (128, 0, 0)


def rect(name):
    """(left, top, width, height) of a control in window client coordinates."""
    if name in SIDE_CONTROLS:
        (x, y), (w, h) = SIDE_CONTROLS[name]
        return x, y, w, h
    word = name.rstrip("0123456789")
    digits = name[len(word):]
    team = int(digits[0])
    (x, y), (w, h) = PANEL_CONTROLS[word + "1" + digits[1:]]
    px, py = PANEL_ORIGIN[team]
    return px + x, py + y, w, h


def centre(name):
    x, y, w, h = rect(name)
    return x + w // 2, y + h // 2


def scoring_button(team, contest, k):
    return f"Button{team}{contest}{k}"


def ok_button(team, contest):
    return f"Button{team}{contest}"


def contest_field(team, contest):
    return f"Edit{team}{contest}"


def total_field(team):
    return f"Edit{team}0"
