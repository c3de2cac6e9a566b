"""Where recipes put their results and their scratch files."""
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
OUT = Path(__file__).resolve().parents[1] / "out"


def writable(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
