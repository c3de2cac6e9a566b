"""The change in the drawer, one file for each value in cents, and what customers pay with."""
from _money import BILLS, COINS, bill, card, coin
from kit import Mesh, Node, save


def payment():
    """Pinched at the origin, face up, reaching along +Z."""
    root, fan = Node("CustomerPayment"), Mesh()
    for level, (cents, turn) in enumerate(((100, -22), (500, 0), (1000, 22))):
        fan.add(Mesh().add(bill(cents), (0.06, 0, 0)), (0, level * 0.001, 0), (90, turn - 90, 0))
    root.child("Dollar_Bills", fan)
    root.child("Card_Payment", Mesh().add(card(), (0, 0, 0.045), (90, -90, 0)), hidden=True)
    return root


for values, shape in ((BILLS, bill), (COINS, coin)):
    for value in values:
        save(Node("Change", shape(value)), f"items/Change_{value}")
save(payment(), "items/CustomerPayment")
