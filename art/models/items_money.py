"""The change in the drawer, one file for each value in cents, and what customers pay with."""
from _money import BILLS, COINS, bill, bill_back, card, coin
from kit import Mesh, Node, save


def payment():
    """Pinched at the origin, face up, reaching along +Z. The bills show their backs, which tell no value, for the
    amount is only drawn when the register takes it."""
    root, fan = Node("CustomerPayment"), Mesh()
    for level, turn in enumerate((-22, 0, 22)):
        fan.add(Mesh().add(bill_back(), (0.06, 0, 0)), (0, level * 0.001, 0), (90, turn - 90, 0))
    root.child("Dollar_Bills", fan)
    root.child("Card_Payment", Mesh().add(card(), (0, 0, 0.045), (90, -90, 0)), hidden=True)
    return root


for values, shape in ((BILLS, bill), (COINS, coin)):
    for value in values:
        save(Node("Change", shape(value)), f"items/Change_{value}")
save(payment(), "items/CustomerPayment")
