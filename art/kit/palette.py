"""The diner's colours. A colour is "#RRGGBB" or three numbers from 0 to 1, both in display space."""
import numpy as np

CREAM = "#FFF4DE"
TOMATO = "#E2483D"
MUSTARD = "#F6B93B"
TEAL = "#2A9D8F"
LETTUCE = "#6AB04C"
STEEL = "#B8C2CC"
INK = "#2B2D42"

WHITE = "#FFFFFF"
CHROME = "#DDE4EA"
DARK_STEEL = "#6F7A89"
WOOD = "#C98F56"
CARDBOARD = "#D2A46C"


def rgb(color):
    if isinstance(color, str):
        return np.array([int(color[i:i + 2], 16) / 255 for i in (1, 3, 5)])
    return np.array(color[:3], float)


def mix(a, b, amount):
    return rgb(a) + (rgb(b) - rgb(a)) * min(max(amount, 0), 1)


def shade(color, factor):
    return np.clip(rgb(color) * factor, 0, 1)


def to_linear(values):
    return np.where(values <= 0.04045, values / 12.92, ((values + 0.055) / 1.055) ** 2.4)


def to_display(values):
    return np.where(values <= 0.0031308, values * 12.92, 1.055 * values ** (1 / 2.4) - 0.055)
