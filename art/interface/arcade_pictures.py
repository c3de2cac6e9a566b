"""The cabinet's digit strip (0 to 9 in equal cells) and its block, both white for tinting."""
from _svg import WHITE, line, path, rect, save

CELL = 48

# Strokes of each digit in a cell of 48 by 64.
DIGITS = [
    "M16 10H32L37 15V49L32 54H16L11 49V15Z",
    "M15 18L25 10V54M14 54H36",
    "M11 15L16 10H32L37 15V26L11 42V54H37",
    "M11 10H32L37 15V26L31 31H20H31L37 36V49L32 54H11",
    "M11 10V36H37M35 10V54",
    "M37 10H11V29H32L37 34V49L32 54H11",
    "M33 10H16L11 15V49L16 54H32L37 49V35L32 30H11",
    "M11 10H37V20L22 40V54",
    "M16 10H32L37 15V26L32 31H16L11 26V15ZM16 31H32L37 36V49L32 54H16L11 49V36Z",
    "M15 54H32L37 49V15L32 10H16L11 15V29L16 34H37",
]

save("arcade/digits", CELL * len(DIGITS), 64,
     *(line(strokes, 8, transform=f"translate({CELL * i} 0)") for i, strokes in enumerate(DIGITS)))
save("arcade/block", 64, 64, rect(0, 0, 64, 64, fill="#606060"), rect(2, 2, 60, 60, 9, fill="#A8A8A8"),
     path("M2 11Q2 2 11 2H53Q57 2 59 5L5 59Q2 57 2 53Z"), rect(9, 9, 46, 46, 6, fill="#E4E4E4"),
     line("M17 25V17H25", 4, WHITE))
