"""Every effect template of content/ has child effects that end it, so that it goes back to its pool.

An effect is an object carrying a pooled or a simple effect handler (`PoolableGFXHandler`,
`PoolableGFXLineHandler`, `SimpleGFXHandler`) or an effect object (`GFXOnce`, `GFXLoop`,
`GFXLineRenderer`). It finishes once every child effect it played has ended, and a child ends when its
object is deactivated. So an effect needs at least one child effect (a `CvEffect` kind on its own
object or below it), and every child must be able to end: on its own object or an object above it
(below the effect) some child kind deactivates that object, by itself or when the effect stops:

  kind               ends by itself                          ends when the effect stops
  CvEffectObject     no                                      yes
  CvEffectShuriken   when its particle system does not loop  yes
  CvCurveAnimation   unless it repeats or AutoDisable is off yes
  CvAnimationEffect  no                                      no
  CvLineRenderer     when its followed target goes           yes (it hides its line and its object)
  LineGfx (no child) after its time to live (TimeToLive, 0 for the frame after it shows)
  CvEffectInfo (no child, with stages) no                    yes (after its last stage; a pooled effect stops it)

A line is counted as no ender: most are played at fixed points and never stopped, so their object needs
a kind that ends it by itself (a curve). A curve with AutoDisable off is counted as none either: it is
made to hold its last frame, so an effect played and never stopped would keep it out for good. A child
on an object that nothing deactivates keeps its effect out of its pool for good.
"""
import _common

OWNERS = {"PoolableGFXHandler", "PoolableGFXLineHandler", "SimpleGFXHandler", "GFXOnce", "GFXLoop", "GFXLineRenderer"}
CHILD_KINDS = {"CvEffectObject", "CvEffectShuriken", "CvCurveAnimation", "CvAnimationEffect", "CvLineRenderer"}

# Shipped effects still to be given their ending children (template file, effect object); none now.
STILL_OPEN = {
    "effects": (
    ),
}


def _ending(obj):
    """Whether a child kind on this object deactivates it (by itself or when the effect stops)."""
    comps = {c.get("type"): c.get("fields", {}) or {} for c in _common.components(obj)}
    if "CvEffectObject" in comps or "CvEffectShuriken" in comps or "LineGfx" in comps:
        return True
    if comps.get("CvEffectInfo", {}).get("Stages"):
        return True
    curve = comps.get("CvCurveAnimation")
    return curve is not None and curve.get("AutoDisable", True) is not False


def check(root):
    pending = {(path, name) for path, name in STILL_OPEN.get("effects", ())}
    gaps = []
    seen = set()
    for path, objects in _common.templates(root):
        by_name = {o.get("name"): o for o in objects}
        parents = {o.get("name"): o.get("parent") for o in objects}
        children = _common.children_of(objects)
        for obj in objects:
            owner = [t for t in _common.component_types(obj) if t in OWNERS]
            if not owner:
                continue
            name = obj.get("name")
            seen.add((path, name))
            if (path, name) in pending:
                continue
            where = f"{path}: the effect {name} ({owner[0]})"
            kids = [n for n in [name] + _common.below(name, children)
                    if any(t in CHILD_KINDS for t in _common.component_types(by_name.get(n, {})))]
            if not kids:
                gaps.append(f"{where} has no child effect, so it never ends and never goes back to its pool")
                continue
            for kid in kids:
                chain, at = [], kid
                while at is not None and at != name:
                    chain.append(at)
                    at = parents.get(at)
                if kid == name:
                    chain.append(name)
                if not any(_ending(by_name.get(n, {})) for n in chain):
                    gaps.append(f"{where}: its child {kid} is on an object no child effect deactivates, so the effect never ends")
    for path, name in sorted(pending - seen):
        gaps.append(f"scripts/reach/effects_end.py: {path} {name} is listed as pending but is no effect of content/")
    return gaps
