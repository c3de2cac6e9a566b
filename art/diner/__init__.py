"""The restaurant and its street: `plan` holds the measurements, `rooms` and `outdoors` build on them with
`furniture`, `decor` and `scenery`, `anchors` names places, `baking` lights the result and `survey` checks that it can
be walked. The recipe is models/restaurant.py."""
