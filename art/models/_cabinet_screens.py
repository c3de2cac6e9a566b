"""The pictures on the arcade cabinet's screen, as flat glowing meshes.

One unit is one cell of the game's grid, +X is the viewer's right and the origin is the middle of the screen. Words are
canvases with a `term`; a node with `digits` is where the game puts a number; a Tumbler is a piece for show.
"""
import math

from kit import GLOW, Mesh
from kit.palette import CREAM, INK, MUSTARD, TEAL, TOMATO

WIDTH, HEIGHT = 27.9, 22.5
LAYER = 0.02
NIGHT, DUSK, DEEP_TEAL, CRUST, SYRUP, BATTER = "#1B1C30", "#23253C", "#238A7E", "#D98E3F", "#9C4A1E", "#FBD98B"
# The middle of the grid's bottom left cell.
GRID_ORIGIN = (-4.5, -10.0)


def depth(layer):
    """Higher layers lie nearer to the viewer."""
    return -layer * LAYER


class Picture:
    """A mesh painted back to front from convex shapes, each on the layer it names."""

    def __init__(self, origin=(0, 0)):
        self.mesh = Mesh(GLOW)
        self.origin = origin

    def shape(self, points, color, layer):
        """`points` run anticlockwise."""
        corners = [(x - self.origin[0], y - self.origin[1], depth(layer)) for x, y in reversed(points)]
        self.mesh.polygons(corners, [range(len(corners))], color=color)
        return self

    def box(self, x, y, width, height, color, layer, radius=0):
        points = []
        steps = 1 if not radius else 3 if radius < 0.3 else 4 if radius < 1 else 6
        for quarter, (right, up) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
            for step in range(steps):
                angle = math.radians(90 * (quarter + step / max(steps - 1, 1)))
                points.append((x + right * (width / 2 - radius) + radius * math.cos(angle),
                               y + up * (height / 2 - radius) + radius * math.sin(angle)))
        return self.shape(points, color, layer)

    def sunburst(self, centre, colors):
        """Fills the screen with rays from `centre` to even steps along its edge."""
        corners = [(right * WIDTH / 2, up * HEIGHT / 2) for right, up in ((1, -1), (1, 1), (-1, 1), (-1, -1))]
        rim = [(a[0] + (b[0] - a[0]) * step / 5, a[1] + (b[1] - a[1]) * step / 5)
               for a, b in zip(corners, corners[1:] + corners[:1]) for step in range(5)]
        for i, point in enumerate(rim):
            self.shape([centre, point, rim[(i + 1) % len(rim)]], colors[i % 2], 0)
        return self

    def checks(self, left, right, count, rows):
        """The diner's floor, along the bottom of the screen."""
        size = (right - left) / count
        self.box((left + right) / 2, -HEIGHT / 2 + rows * size / 2, right - left, rows * size, CREAM, 1)
        for row in range(rows):
            for column in range(row % 2, count, 2):
                self.box(left + (column + 0.5) * size, -HEIGHT / 2 + (row + 0.5) * size, size, size, INK, 2)
        return self

    def pancakes(self, x, y, scale, layer=3):
        """The game's mascot, on a plate whose foot is at (x, y). It is 12 wide and 8 high before scaling."""
        def part(dx, dy, width, height, color, above, radius=0):
            self.box(x + dx * scale, y + dy * scale, width * scale, height * scale, color, layer + above,
                     radius * scale)

        part(0, 0.3, 7, 0.6, "#B8C2CC", 0)
        part(0, 0.85, 12, 0.8, "#FFFFFF", 1, 0.39)
        for dx, dy in ((0, 2.15), (0.25, 3.95), (-0.15, 5.75)):
            part(dx, dy, 9.6, 1.8, CRUST, 0, 0.85)
            part(dx, dy, 9.3, 0.8, BATTER, 1, 0.39)
        part(-0.15, 6.3, 7.6, 1, SYRUP, 2, 0.49)
        for dx, length in ((-3.3, 2.2), (0.4, 1.2), (3, 3.2)):
            part(dx, 6.3 - length / 2, 0.9, length, SYRUP, 2, 0.44)
        part(-0.15, 7.3, 2.4, 1.2, "#FFF0A0", 1, 0.3)
        for dx in (-1.4, 1.4):
            part(dx, 4, 0.7, 1.1, INK, 2, 0.34)
        return self.smile(x, y + 3.5 * scale, 0.75 * scale, layer + 2)

    def smile(self, x, y, radius, layer):
        angles = (math.pi * (1 + step / 7) for step in range(8))
        return self.shape([(x + radius * math.cos(a), y + radius * math.sin(a)) for a in angles], INK, layer)

    def milkshake(self, x, y):
        self.shape([(x - 0.8, y), (x + 0.8, y), (x + 1.3, y + 3), (x - 1.3, y + 3)], "#FF9DB5", 4)
        self.shape([(x + 0.3, y + 3), (x + 0.65, y + 3), (x + 1.45, y + 4.9), (x + 1.1, y + 5)], MUSTARD, 3)
        self.box(x, y + 3.15, 3, 0.8, CREAM, 5, 0.39).box(x, y + 3.7, 1.9, 0.9, CREAM, 5, 0.44)
        self.box(x - 0.1, y + 4.4, 0.8, 0.8, TOMATO, 6, 0.39)
        for dx in (-0.45, 0.45):
            self.box(x + dx, y + 1.8, 0.3, 0.5, INK, 5, 0.14)
        return self.smile(x, y + 1.3, 0.36, 5)

    def banner(self, y, width, height, color, layer):
        self.box(0, y - 0.3, width + 0.7, height + 0.7, INK, layer, 1.3)
        self.box(0, y, width + 0.7, height + 0.7, CREAM, layer + 1, 1.3)
        return self.box(0, y, width, height, color, layer + 2, 1)

    def words(self, node, term, x, y, size, color, layer=8):
        """`size` is the room for them; the letters are as high as it allows."""
        node.child("Words", at=self.place(x, y, layer), canvas=list(size), term=f"Interface_ARCADE_{term}", ink=color)

    def number(self, node, name, x, y, digits, height, color=CREAM):
        node.child(name, at=self.place(x, y, 8), digits=digits, height=height, ink=color)

    def place(self, x, y, layer):
        return x - self.origin[0], y - self.origin[1], depth(layer)


def tumblers(screen, top):
    for side, phases in ((-1, (0, 0.33, 0.67)), (1, (0.15, 0.48, 0.82))):
        for phase in phases:
            screen.child("Tumbler", at=(side * 11.1, top, depth(0.5)), bottom=-11, phase=phase)


def start_screen(parent):
    picture = Picture().sunburst((0, -4), (TEAL, DEEP_TEAL)).checks(-WIDTH / 2, WIDTH / 2, 22, 2)
    picture.pancakes(0, -8.7, 1.3).banner(6.7, 22, 5.4, TOMATO, 3)
    screen = parent.child("StartScreen", picture.mesh)
    picture.words(screen, "TITLE", 0, 6.7, (20.5, 4.8), CREAM)
    tumblers(screen, 6)


def side_card(picture, field, x, top, height, term, color):
    picture.box(x, top - height / 2, 7.2, height, NIGHT, 1, 0.7)
    picture.box(x, top - 0.75, 7.2, 1.5, color, 2, 0.7).box(x, top - 1.35, 7.2, 1.3, color, 2)
    picture.words(field, term, x, top - 1, (6.6, 1.9), INK if color == MUSTARD else CREAM)


def play_field(parent):
    picture = Picture(GRID_ORIGIN).sunburst((0, -4), (TEAL, DEEP_TEAL))
    picture.checks(-WIDTH / 2, -5.2, 7, 1).checks(5.2, WIDTH / 2, 7, 1).pancakes(-9.5, -10, 0.58).milkshake(9.5, -10)
    field = parent.child("PlayField", at=(*GRID_ORIGIN, depth(10)), hidden=True)
    # Blocks lie in the field's own plane, in front of all that is painted here.
    board = field.child("Board", picture.mesh, at=(0, 0, -depth(10)))
    for x, counter, holder in ((-9.5, "SCORE", "HOLD"), (9.5, "LEVEL", "NEXT")):
        side_card(picture, board, x, 10.4, 4.6, counter, MUSTARD)
        side_card(picture, board, x, 5.1, 7.8, holder, TOMATO)
    picture.number(board, "Score", -9.5, 7.15, 6, 1.5)
    picture.number(board, "Level", 9.5, 7.15, 2, 2)

    lanes = Picture()
    for column in range(10):
        lanes.box((column - 4.5) / 10, 0, 0.1, 1, (NIGHT, DUSK)[column % 2], 0)
    field.child("GridBG", lanes.mesh, at=(0, 0, -depth(3)))
    field.child("GridBorder", Picture().box(0, 0, 1, 1, CREAM, 0).mesh, at=(0, 0, -depth(5)))


def notice(parent, name, term, y, size, colors):
    picture = Picture().banner(y, *size, colors[0], 12)
    node = parent.child(name, picture.mesh, hidden=True)
    picture.words(node, term, 0, y, (size[0] - 1.2, size[1] - 0.5), colors[1], 16)


def high_scores(parent):
    picture = Picture().sunburst((0, -4), (TEAL, DEEP_TEAL)).checks(-WIDTH / 2, WIDTH / 2, 22, 2)
    picture.banner(8.3, 22, 3.4, TOMATO, 3)
    screen = parent.child("HighscoreScreen", picture.mesh, hidden=True)
    picture.words(screen, "HIGH_SCORES", 0, 8.3, (20.5, 3.1), CREAM)
    for place, medal in enumerate((MUSTARD, "#D5DCE3", "#E0A069", CREAM, CREAM), 1):
        y = 7.05 - 2.8 * place
        picture.box(0, y, 14.6, 2.45, NIGHT, 1, 1.2).box(-6.05, y, 2.5, 2.45, medal, 2, 1.2)
        picture.number(screen, f"Rank{place}", -6.05, y, 1, 1.7, INK)
        picture.number(screen, f"HiScore{place}", 1, y, 6, 1.9)
    tumblers(screen, 8)


def screens(screen_node):
    """Puts every screen of the game on the cabinet's canvas node."""
    container = screen_node.child("GameContainer", scale=screen_node.extras["canvas"][1] / HEIGHT)
    start_screen(container)
    play_field(container)
    high_scores(container)
    notice(container, "GameOver", "GAME_OVER", 0.6, (18, 4.2), (TOMATO, CREAM))
    notice(container, "NewHighScore", "NEW_HIGH_SCORE", -4.6, (18, 3), (MUSTARD, INK))
