"""The restaurant and its street: `plan` holds the measurements, `rooms` and `outdoors` build on them with
`furniture` and `decor`, and `lighting` bakes the result. The recipe is models/restaurant.py."""
