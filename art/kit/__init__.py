"""What every model recipe shares. All numbers are game coordinates: metres, +Y up, +Z forward, +X right.

    from kit import Clip, Mesh, Node, occlude, palette, preview, save

    crate = Node("crate", solid=[0, 0.2, 0, 0.4, 0.4, 0.4])
    crate.child("Body", Mesh().box((0.4, 0.4, 0.4), at=(0, 0.2, 0), color=palette.WOOD, bevel=0.02, drop="-y"))
    lid = crate.child("Lid", Mesh().cylinder(0.15, 0.02, color=palette.STEEL, gloss=1), at=(0, 0.4, 0))
    occlude(crate, floor=0)
    save(crate, "props/crate", [Clip("Open").rotate(lid, {0: (0, 0, 0), 0.3: (-80, 0, 0)})])
    preview(crate, "crate")
"""
from . import palette
from .glb import load, save
from .mesh import Mesh, circle, flat, rounded_rectangle
from .node import GLASS, GLOW, PALETTE, Clip, Material, Node
from .occlusion import occlude
from .paths import ASSETS, OUT
from .picture import contact_sheet, icon, preview, render
from .space import transform
