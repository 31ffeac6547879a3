#!/usr/bin/env python3
"""Draws the island scene's pictures as SVG: a building for every building key, the ground under
them per region, bridges, skies and background pieces, the sea, the docking ship's parts and the
interface signs of the island screen. Run it after changing a drawing; the SVG files it writes
under assets/art/island are the art the game loads.

Style (see the art guide): flat shapes, a 2-unit dark outline, one soft shadow at most, the
project palette. Building pictures stand on their bottom edge (pivot at the bottom centre), which
is the island's walking surface."""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art", "island")

INK = "#1b2a3a"
LIGHT = "#fff6e0"
PARCH = "#f3e4c0"
WOOD_D, WOOD, WOOD_L = "#8a5a36", "#b07a4b", "#d9b27c"
FRAME = "#6b4527"
ACCENT = "#c9472b"
GOOD = "#3f9a4a"
WARN = "#d8902f"
SAND, GRASS, FOREST, ROCK = "#e8d39a", "#7fb55b", "#4f8a3c", "#8d7b6a"
DEEP, OPEN, SHALLOW, FOAM = "#1f5f8b", "#2f86b5", "#6cc3d5", "#d9f2f5"
REGIONS = ["#7fb55b", "#d0644a", "#e3c14b", "#7cc6e6"]
SLATE = "#4d5d6e"
STONE_L = "#b3a595"
GLASS = SHALLOW
GOLD = "#e3c14b"


def mix(a, b, t):
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(pa, pb))


def dark(c, t=0.25):
    return mix(c, INK, t)


def lite(c, t=0.3):
    return mix(c, LIGHT, t)


class Svg:
    def __init__(self, w, h, pivot="0.5 0", comment=""):
        self.w, self.h, self.pivot, self.comment = w, h, pivot, comment
        self.parts = []

    def add(self, s):
        self.parts.append(s)
        return self

    def save(self, name):
        os.makedirs(os.path.dirname(os.path.join(ROOT, name)), exist_ok=True)
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g"' % (
            self.w, self.h, self.w, self.h)
        if self.pivot:
            head += ' data-pivot="%s"' % self.pivot
        body = [head + ">"]
        if self.comment:
            body.append("  <!-- %s -->" % self.comment)
        body += ["  " + p for p in self.parts]
        body.append("</svg>")
        with open(os.path.join(ROOT, name + ".svg"), "w") as f:
            f.write("\n".join(body) + "\n")


def stroke(width=2):
    return 'stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (INK, width)


def rect(x, y, w, h, fill, sw=2, rx=0):
    r = ' rx="%g"' % rx if rx else ""
    return '<rect x="%g" y="%g" width="%g" height="%g"%s fill="%s" %s/>' % (x, y, w, h, r, fill, stroke(sw))


def poly(points, fill, sw=2):
    return '<path d="M%s Z" fill="%s" %s/>' % (" L".join("%g %g" % p for p in points), fill, stroke(sw))


def path(d, fill, sw=2):
    return '<path d="%s" fill="%s" %s/>' % (d, fill, stroke(sw))


def line(x1, y1, x2, y2, color=INK, w=2):
    return '<path d="M%g %g L%g %g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (x1, y1, x2, y2, color, w)


def circle(cx, cy, r, fill, sw=2):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, stroke(sw))


def ellipse(cx, cy, rx, ry, fill, sw=2):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s/>' % (cx, cy, rx, ry, fill, stroke(sw))


def shadow(w, h, rx=None):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="4" fill="%s" opacity="0.22"/>' % (w / 2, h - 3, rx or w * 0.42, INK)


# ---- building pieces ----

def window(x, y, w=14, h=14, fill=GLASS):
    return [rect(x, y, w, h, fill), line(x + w / 2, y + 1, x + w / 2, y + h - 1, INK, 1.2)]


def door(x, y, w=18, h=26, fill=WOOD_D):
    return [path("M%g %g V%g A%g %g 0 0 1 %g %g V%g Z" % (x, y + h, y + w / 2, w / 2, w / 2, x + w, y + w / 2, y + h),
                 fill), circle(x + w - 5, y + h * 0.6, 1.3, GOLD, 1)]


def gable_roof(x, y, w, peak, fill, over=6):
    return poly([(x - over, y), (x + w / 2, y - peak), (x + w + over, y)], fill)


def flat_roof(x, y, w, h, fill, over=4):
    return rect(x - over, y - h, w + 2 * over, h, fill)


def house(x, base, w, h, wall=PARCH, roof=ACCENT, peak=28, doorx=None, windows=True):
    top = base - h
    out = [rect(x, top, w, h, wall), gable_roof(x, top, w, peak, roof)]
    if doorx is not None:
        out += door(x + doorx, base - 26)
    if windows:
        spots = [x + 8, x + w - 22] if w > 60 else [x + w / 2 - 7]
        for wx in spots:
            if doorx is None or abs((wx + 7) - (x + doorx + 9)) > 16:
                out += window(wx, top + 10)
    return out


def sign(cx, cy, r, fill, inner):
    return [line(cx, cy - r - 8, cx, cy - r, FRAME, 2), circle(cx, cy, r, fill)] + inner


def tree(cx, base, h, fill=FOREST, trunk=WOOD_D, kind="round"):
    out = [rect(cx - 3, base - h * 0.35, 6, h * 0.35, trunk)]
    if kind == "pine":
        out.append(poly([(cx, base - h), (cx + h * 0.28, base - h * 0.45), (cx + h * 0.18, base - h * 0.45),
                         (cx + h * 0.34, base - h * 0.25), (cx - h * 0.34, base - h * 0.25),
                         (cx - h * 0.18, base - h * 0.45), (cx - h * 0.28, base - h * 0.45)], fill))
    else:
        out.append(circle(cx, base - h * 0.62, h * 0.36, fill))
    return out


def rocks(x, base, w, h, fill=ROCK):
    return [path("M%g %g L%g %g L%g %g L%g %g L%g %g L%g %g Z" % (
        x, base, x + w * 0.12, base - h * 0.6, x + w * 0.35, base - h, x + w * 0.62, base - h * 0.82,
        x + w * 0.88, base - h * 0.5, x + w, base), fill)]


def cave(cx, base, w, h, fill=INK):
    return [path("M%g %g V%g A%g %g 0 0 1 %g %g V%g Z" % (cx - w / 2, base, base - h + w / 2, w / 2, w / 2,
                                                         cx + w / 2, base - h + w / 2, base), fill),
            line(cx - w / 2 - 2, base - h + w / 2, cx - w / 2 - 2, base, WOOD, 4),
            line(cx + w / 2 + 2, base - h + w / 2, cx + w / 2 + 2, base, WOOD, 4),
            line(cx - w / 2 - 4, base - h + w / 2 - 2, cx + w / 2 + 4, base - h + w / 2 - 2, WOOD, 4)]


def crate(x, y, s=12, fill=WOOD):
    return [rect(x, y, s, s, fill, 1.5), line(x + 1.5, y + 1.5, x + s - 1.5, y + s - 1.5, dark(fill), 1.2)]


def crystals(cx, base, s, fill):
    return [poly([(cx - s, base), (cx - s * 0.6, base - s * 1.6), (cx - s * 0.2, base)], fill, 1.5),
            poly([(cx - s * 0.3, base), (cx, base - s * 2.2), (cx + s * 0.4, base)], lite(fill), 1.5),
            poly([(cx + s * 0.2, base), (cx + s * 0.7, base - s * 1.3), (cx + s, base)], fill, 1.5)]


def crops(x, base, w, rows, color, stalk):
    out = []
    step = w / rows
    for i in range(rows):
        cx = x + step * (i + 0.5)
        out.append(line(cx, base, cx, base - 16, stalk, 2.5))
        out.append(ellipse(cx, base - 20, 4, 7, color, 1.5))
    return out


def bushes(x, base, w, n, color, fruit=None):
    out = []
    step = w / n
    for i in range(n):
        cx = x + step * (i + 0.5)
        out.append(ellipse(cx, base - 9, step * 0.52, 10, color, 1.8))
        if fruit:
            out += [circle(cx - 4, base - 12, 2.2, fruit, 1), circle(cx + 3, base - 8, 2.2, fruit, 1)]
    return out


def columns(x, base, w, h, n, fill=LIGHT):
    out = []
    step = w / n
    for i in range(n):
        cx = x + step * (i + 0.5)
        out.append(rect(cx - 4, base - h, 8, h, fill, 1.5))
    return out


def statue(cx, base, kind, restored):
    body = STONE_L if restored else ROCK
    out = [rect(cx - 24, base - 30, 48, 30, SLATE), rect(cx - 28, base - 36, 56, 8, STONE_L)]
    top = base - 36
    out += [path("M%g %g L%g %g L%g %g L%g %g Z" % (cx - 12, top, cx - 9, top - 56, cx + 9, top - 56, cx + 12, top),
                 body), circle(cx, top - 66, 11, body)]
    emblem = {"explorer": (poly([(cx + 10, top - 46), (cx + 30, top - 58), (cx + 12, top - 40)], body, 1.5)),
              "merchant": circle(cx + 16, top - 44, 7, GOLD if restored else body, 1.5),
              "builder": rect(cx + 10, top - 56, 6, 22, body, 1.5),
              "musician": path("M%g %g q10 -12 20 0 v10 h-20 Z" % (cx + 8, top - 40), body, 1.5)}
    out.append(emblem[kind])
    if not restored:
        out += [line(cx - 6, top - 30, cx + 4, top - 18, INK, 1.5), line(cx + 2, top - 62, cx - 4, top - 52, INK, 1.5)]
    return out


def draw_building(name, w, h, parts, comment):
    svg = Svg(w, h, comment=comment)
    svg.add(shadow(w, h))
    for p in parts:
        svg.add(p)
    svg.save("buildings/" + name)


def buildings():
    B = {}
    # Trade and town.
    w, h = 150, 104
    B["velmora_market"] = (w, h, [rect(20, 50, 110, 54, WOOD_L)] + [
        path("M%g 32 h22 v18 q-11 8 -22 0 Z" % (14 + 22 * i), ACCENT if i % 2 == 0 else LIGHT) for i in range(6)] + [
        line(18, 32, 18, 104, FRAME, 4), line(132, 32, 132, 104, FRAME, 4), rect(14, 24, 122, 10, FRAME),
        rect(26, 74, 98, 10, WOOD)] + crate(34, 62, 12, GOOD) + crate(50, 62, 12, WARN) + crate(104, 62, 12, ACCENT) +
        [circle(82, 68, 6, ACCENT, 1.5), circle(92, 69, 5, GOLD, 1.5)],
        "The bazaar: a stall under a striped awning with goods on the counter.")
    w, h = 170, 150
    B["velmora_tradeguild"] = (w, h, [rect(22, 62, 126, 88, PARCH), poly([(14, 62), (85, 26), (156, 62)], SLATE),
                                       rect(14, 58, 142, 8, STONE_L)] + columns(28, 150, 114, 80, 5) +
                               door(76, 124, 18, 26) + [line(85, 26, 85, 4, FRAME, 2),
                                                        poly([(86, 4), (106, 10), (86, 16)], ACCENT, 1.5)],
                               "The trade guild hall: a columned hall under a slate pediment, its pennant flying.")
    w, h = 130, 112
    B["velmora_postoffice"] = (w, h, house(14, 112, 102, 62, PARCH, "#2f86b5", 30, doorx=42) +
                               [rect(96, 86, 16, 26, ACCENT, 1.5), rect(94, 80, 20, 8, dark(ACCENT), 1.5),
                                rect(40, 54, 50, 12, LIGHT, 1.5), line(40, 54, 65, 62, INK, 1.2),
                                line(90, 54, 65, 62, INK, 1.2)],
                               "The post office: a blue-roofed house with a letter over the door and a red postbox.")
    w, h = 160, 122
    B["velmora_tradepost"] = (w, h, house(18, 122, 124, 70, WOOD_L, ACCENT, 30, doorx=54) +
                              [line(80, 22, 80, 8, FRAME, 2), line(62, 10, 98, 10, FRAME, 2),
                               path("M58 10 l-6 12 h12 Z", GOLD, 1.5), path("M102 10 l-6 12 h12 Z", GOLD, 1.5)] +
                              crate(4, 108, 14) + crate(10, 94, 12, WARN) + crate(142, 108, 14, GOOD),
                              "The trade post: a timber house with a pair of scales on its roof and crates outside.")
    w, h = 150, 112
    B["velmora_storage"] = (w, h, [rect(16, 46, 118, 66, "#a8452f"), poly([(8, 46), (75, 14), (142, 46)], FRAME),
                                   rect(50, 62, 50, 50, WOOD_D), line(50, 62, 100, 112, WOOD_L, 2),
                                   line(100, 62, 50, 112, WOOD_L, 2), rect(66, 28, 18, 14, WOOD_L, 1.5)],
                            "The storage barn: a red barn with a great crossed door.")
    w, h = 120, 100
    B["velmora_house"] = (w, h, house(14, 100, 92, 56, PARCH, ACCENT, 28, doorx=37) + [rect(76, 14, 12, 22, STONE_L, 1.5)],
                          "A cottage with a red roof and a chimney.")
    w, h = 150, 122
    B["velmora_tavern"] = (w, h, house(16, 122, 118, 72, WOOD_L, FRAME, 30, doorx=50) +
                           sign(124, 70, 11, PARCH, [rect(118, 64, 10, 12, GOLD, 1.2), path("M128 66 q5 0 5 5 q0 5 -5 5", "none", 1.2)]),
                           "The tavern: a timber house with a mug on its hanging sign.")
    w, h = 160, 142
    B["velmora_inn"] = (w, h, [rect(18, 54, 124, 88, PARCH), gable_roof(18, 54, 124, 34, "#2f86b5"),
                               rect(14, 96, 132, 6, WOOD)] + window(28, 64) + window(118, 64) + window(72, 64) +
                        window(28, 110) + window(118, 110) + door(71, 116) +
                        sign(146, 84, 10, PARCH, [rect(139, 82, 14, 6, ACCENT, 1.2), rect(139, 78, 5, 4, LIGHT, 1)]),
                        "The inn: two storeys under a blue roof, a bed on its sign.")
    w, h = 160, 142
    B["velmora_bank"] = (w, h, [rect(20, 66, 120, 76, LIGHT), poly([(12, 66), (80, 30), (148, 66)], STONE_L),
                                rect(12, 62, 136, 8, ROCK)] + columns(26, 142, 108, 70, 4, PARCH) + door(71, 116) +
                         [circle(80, 48, 9, GOLD, 1.5), line(80, 43, 80, 53, dark(GOLD), 1.5)],
                         "The bank: a white stone building with columns and a gold coin in its pediment.")
    w, h = 150, 122
    B["velmora_caravan_office"] = (w, h, house(16, 122, 118, 68, PARCH, GOOD, 30, doorx=50) +
                                   [circle(75, 40, 9, WOOD_L, 1.5)] +
                                   [line(75 + 12 * c, 40 + 12 * s, 75 - 12 * c, 40 - 12 * s, FRAME, 2)
                                    for c, s in ((1, 0), (0, 1), (0.7, 0.7), (0.7, -0.7))] +
                                   [line(134, 122, 134, 40, FRAME, 2), poly([(135, 40), (150, 46), (135, 52)], WARN, 1.5)],
                                   "The caravan office: a green-roofed office with a ship's wheel on its gable and a flag.")
    w, h = 150, 122
    B["velmora_wisemen"] = (w, h, [poly([(16, 122), (75, 24), (134, 122)], "#8b6fb0"),
                                   poly([(54, 122), (75, 70), (96, 122)], INK), line(75, 24, 75, 8, FRAME, 2),
                                   circle(75, 8, 4, GOLD, 1.5), line(22, 122, 22, 74, FRAME, 2),
                                   ellipse(22, 70, 5, 7, WARN, 1.5), line(128, 122, 128, 74, FRAME, 2),
                                   ellipse(128, 70, 5, 7, WARN, 1.5), path("M40 90 q35 -14 70 0", "none", 2)],
                            "The sages' tent: a purple tent between two lanterns.")

    # Production.
    w, h = 160, 100
    B["velmora_lumbermill"] = (w, h, [rect(18, 46, 96, 54, WOOD), flat_roof(18, 46, 96, 10, FRAME),
                                      circle(94, 70, 16, LIGHT), circle(94, 70, 5, ROCK, 1.5)] +
                               [ellipse(128 + 0 * i, 92 - 8 * i, 18, 5, WOOD_L, 1.5) for i in range(3)] + door(34, 74),
                               "The lumber mill: a timber shed with its round saw and a stack of logs.")
    w, h = 140, 112
    B["velmora_lumberjack"] = (w, h, house(30, 112, 70, 48, WOOD_L, FRAME, 22, doorx=26, windows=False) +
                               tree(14, 112, 70, FOREST, WOOD_D, "pine") + tree(122, 112, 86, FOREST, WOOD_D, "pine") +
                               [ellipse(110, 108, 9, 4, WOOD_L, 1.5), line(108, 104, 116, 94, ROCK, 2)],
                               "The lumberjack's cabin between two pines, an axe in a stump.")
    w, h = 160, 132
    B["velmora_forest"] = (w, h, tree(24, 132, 96, FOREST, WOOD_D, "pine") + tree(62, 132, 124, GRASS, WOOD_D, "round") +
                           tree(100, 132, 108, FOREST, WOOD_D, "pine") + tree(136, 132, 90, GRASS, WOOD_D, "round"),
                           "A wood of pines and broad trees.")
    w, h = 150, 92
    B["velmora_stone"] = (w, h, rocks(8, 92, 134, 82, ROCK) + [rect(52, 58, 40, 34, STONE_L, 1.5)] +
                          crate(22, 80, 12, STONE_L) + crate(112, 80, 12, STONE_L),
                          "A stone outcrop with a quarried face and cut blocks.")
    w, h = 150, 100
    B["velmora_gems"] = (w, h, rocks(6, 100, 138, 92, ROCK) + cave(75, 100, 30, 46) + crystals(30, 100, 10, "#8b6fb0") +
                         crystals(120, 100, 9, SHALLOW), "A rocky hill with a cave mouth and gem crystals.")
    w, h = 150, 100
    B["velmora_iron"] = (w, h, rocks(6, 100, 138, 90, dark(ROCK, 0.15)) + cave(70, 100, 30, 48) +
                         [circle(112, 78, 5, "#a8452f", 1.5), circle(122, 86, 4, "#a8452f", 1.5), line(40, 98, 100, 98, ROCK, 3),
                          rect(96, 82, 20, 12, FRAME, 1.5)],
                         "An iron mine: a dark cave in rusty rock, a cart on its rails.")
    w, h = 150, 112
    B["velmora_apples"] = (w, h, tree(30, 112, 96, GRASS) + tree(75, 112, 110, GRASS) + tree(120, 112, 92, GRASS) +
                           [circle(24, 60, 3.5, ACCENT, 1), circle(38, 52, 3.5, ACCENT, 1), circle(70, 44, 3.5, ACCENT, 1),
                            circle(84, 58, 3.5, ACCENT, 1), circle(114, 62, 3.5, ACCENT, 1), circle(126, 54, 3.5, ACCENT, 1)],
                           "An apple orchard of three trees with red apples.")
    w, h = 140, 112
    B["velmora_apple_garden"] = (w, h, house(52, 112, 72, 46, WOOD_L, GOOD, 22, doorx=27, windows=False) +
                                 tree(24, 112, 84, GRASS) + [circle(18, 64, 3.5, ACCENT, 1), circle(30, 58, 3.5, ACCENT, 1)] +
                                 [path("M96 112 l4 -14 h14 l4 14 Z", WOOD, 1.5), circle(103, 96, 3.5, ACCENT, 1),
                                  circle(111, 96, 3.5, ACCENT, 1)],
                                 "The apple picker's hut beside a tree, a basket of apples at the door.")
    w, h = 130, 112
    B["velmora_oven"] = (w, h, house(14, 112, 80, 52, PARCH, ACCENT, 24, doorx=12) +
                         [path("M92 112 V86 A18 18 0 0 1 128 86 V112 Z", STONE_L), path("M102 112 V96 A8 8 0 0 1 118 96 V112 Z", WARN, 1.5),
                          rect(70, 16, 12, 28, STONE_L, 1.5)],
                         "The bakery: a cottage with a round brick oven glowing beside it.")
    w, h = 140, 112
    B["velmora_forge"] = (w, h, [rect(18, 54, 104, 58, ROCK), flat_roof(18, 54, 104, 10, SLATE), rect(92, 14, 16, 32, dark(ROCK), 1.5),
                                 circle(98, 8, 6, "#b3b3b3", 1), path("M34 112 V82 A14 14 0 0 1 62 82 V112 Z", WARN, 1.5),
                                 path("M76 100 h30 v-6 h-8 v-6 h-14 v6 h-8 Z", SLATE, 1.5)],
                          "The forge: a stone smithy with a glowing hearth, an anvil and a smoking chimney.")
    w, h = 162, 112
    B["velmora_stone_quarry"] = (w, h, rocks(60, 112, 98, 92, ROCK) + [rect(84, 70, 40, 42, STONE_L, 1.5)] +
                                 [line(22, 112, 22, 22, WOOD_D, 4), line(22, 24, 70, 24, WOOD_D, 3), line(66, 24, 66, 54, INK, 1.2),
                                  rect(58, 54, 16, 12, STONE_L, 1.5)] + crate(30, 98, 14, STONE_L) + crate(44, 100, 12, STONE_L),
                                 "The stone quarry: a cut rock face, a crane lifting a block and blocks ready to ship.")
    w, h = 162, 122
    B["velmora_iron_quarry"] = (w, h, rocks(70, 122, 88, 70, dark(ROCK, 0.15)) + cave(112, 122, 26, 40) +
                                [line(22, 122, 34, 30, WOOD_D, 4), line(62, 122, 50, 30, WOOD_D, 4), line(26, 90, 58, 90, WOOD_D, 3),
                                 line(30, 60, 54, 60, WOOD_D, 3), circle(42, 28, 10, SLATE), circle(42, 28, 3, INK, 1),
                                 rect(64, 104, 22, 14, FRAME, 1.5), circle(70, 120, 3, INK, 1), circle(80, 120, 3, INK, 1),
                                 circle(72, 100, 4, "#a8452f", 1.2), circle(80, 101, 3.5, "#a8452f", 1.2)],
                                "The iron quarry: a winding tower over the shaft and a cart of rusty ore.")
    w, h = 162, 112
    B["velmora_gem_quarry"] = (w, h, rocks(8, 112, 146, 100, ROCK) + cave(81, 112, 32, 52) + crystals(34, 112, 12, "#8b6fb0") +
                               crystals(130, 112, 11, SHALLOW) + [line(102, 66, 102, 58, FRAME, 2), ellipse(102, 70, 4, 5, WARN, 1.2)],
                               "The gem quarry: a lantern-lit cave among great crystals.")
    w, h = 140, 112
    B["velmora_tool_workshop"] = (w, h, house(14, 112, 112, 62, WOOD_L, SLATE, 28, doorx=47) +
                                  sign(70, 38, 10, PARCH, [line(64, 32, 76, 44, ROCK, 3), line(76, 32, 64, 44, WOOD_D, 3)]),
                                  "The tool workshop: a workshop with crossed hammer and saw on its gable.")
    w, h = 120, 162
    B["velmora_alchemist"] = (w, h, [rect(30, 48, 60, 114, "#8b6fb0"), poly([(22, 48), (60, 6), (98, 48)], INK),
                                     circle(60, 80, 10, GLASS)] + door(51, 136) +
                              sign(100, 110, 10, PARCH, [path("M96 104 h8 v4 l4 10 h-16 l4 -10 Z", GOOD, 1.2)]) +
                              [circle(60, 4, 4, GOOD, 1)],
                              "The alchemist's tower: a purple tower with a round window and a flask sign.")
    w, h = 150, 52
    B["velmora_sandpit"] = (w, h, [path("M6 52 Q40 8 80 24 Q112 4 144 52 Z", SAND), line(96, 50, 110, 22, WOOD, 3),
                                   path("M106 20 l8 -2 l2 8 l-8 2 Z", ROCK, 1.2)],
                            "Dunes of sand with a shovel stuck in them.")
    w, h = 150, 82
    B["velmora_sand_digging"] = (w, h, [path("M6 82 Q30 40 60 54 Q90 30 144 82 Z", SAND), rect(70, 30, 50, 8, WOOD, 1.5),
                                        line(74, 38, 68, 82, WOOD_D, 3), line(116, 38, 122, 82, WOOD_D, 3),
                                        rect(80, 38, 30, 14, "#b3b3b3", 1.5)],
                                 "The sand diggings: dunes with a sieve on its wooden frame.")
    w, h = 160, 52
    B["velmora_wheat_field"] = (w, h, [rect(6, 40, 148, 12, WOOD, 1.5)] + crops(10, 42, 140, 9, GOLD, "#c9a23a"),
                                "A field of ripe wheat in rows.")
    w, h = 160, 132
    B["velmora_wheat_farm"] = (w, h, house(16, 132, 86, 56, PARCH, ACCENT, 26, doorx=34) +
                               [rect(114, 42, 34, 90, LIGHT), path("M114 42 A17 14 0 0 1 148 42 Z", ACCENT),
                                line(114, 72, 148, 72, INK, 1.2)] + crops(20, 132, 20, 2, GOLD, "#c9a23a"),
                               "The farm: a farmhouse and its tall grain silo.")
    w, h = 130, 172
    B["velmora_windmill"] = (w, h, [path("M44 172 L52 70 H78 L86 172 Z", PARCH), poly([(48, 72), (65, 44), (82, 72)], FRAME),
                                    circle(65, 62, 5, WOOD_D, 1.5)] +
                             [poly([(65, 62), (65 + dx, 62 + dy), (65 + dx + ex, 62 + dy + ey), (65 + ex, 62 + ey)], LIGHT, 1.5)
                              for dx, dy, ex, ey in ((0, -56, 12, 0), (56, 0, 0, 12), (0, 56, -12, 0), (-56, 0, 0, -12))] +
                             door(56, 146),
                             "The windmill with its four white sails.")
    w, h = 150, 62
    B["velmora_spice_isle"] = (w, h, bushes(6, 62, 138, 6, "#4f8a3c", "#c9472b") + [rect(6, 56, 138, 6, WOOD, 1.2)],
                               "Spice bushes hung with red pods.")
    w, h = 140, 112
    B["velmora_spice_gatherer"] = (w, h, house(10, 112, 78, 50, WOOD_L, ACCENT, 24, doorx=30, windows=False) +
                                   [line(98, 112, 98, 66, WOOD_D, 3), line(132, 112, 132, 66, WOOD_D, 3), line(94, 68, 136, 68, WOOD_D, 3)] +
                                   [ellipse(104 + 9 * i, 78, 3, 8, ACCENT if i % 2 == 0 else WARN, 1) for i in range(4)],
                                   "The spice gatherer's hut with spices drying on a rack.")
    w, h = 150, 62
    B["velmora_tea_isle"] = (w, h, [path("M6 62 h138 v-12 h-138 Z", WOOD_D, 1.2)] + bushes(6, 52, 138, 7, GOOD) +
                             [path("M6 62 Q75 40 144 62", "none", 1.5)],
                             "Terraces of tea bushes.")
    w, h = 140, 112
    B["velmora_tea_gatherer"] = (w, h, house(10, 112, 78, 50, PARCH, GOOD, 24, doorx=30, windows=False) +
                                 [path("M98 112 l4 -20 h22 l4 20 Z", WOOD_L, 1.5), path("M100 92 h26", "none", 1.5),
                                  ellipse(112, 90, 10, 4, GOOD, 1.2)],
                                 "The tea gatherer's hut with a basket of fresh leaves.")
    w, h = 150, 112
    B["velmora_fueldepot"] = (w, h, [rect(14, 42, 44, 70, "#9fb1c2", 2, 8), rect(66, 30, 44, 82, "#9fb1c2", 2, 8),
                                     rect(118, 62, 24, 50, SLATE, 1.5), line(58, 60, 66, 60, SLATE, 4), line(110, 80, 118, 80, SLATE, 4),
                                     path("M82 58 l8 -14 h-6 l4 -10 l-10 16 h6 Z", GOLD, 1.5),
                                     path("M30 66 l6 -10 h-4 l3 -8 l-8 12 h5 Z", GOLD, 1.2)],
                              "The fuel depot: battery tanks marked with lightning, joined by pipes.")
    w, h = 110, 162
    B["velmora_watertower"] = (w, h, [line(24, 162, 34, 70, WOOD_D, 4), line(86, 162, 76, 70, WOOD_D, 4),
                                      line(30, 120, 80, 120, WOOD_D, 3), line(28, 140, 82, 100, WOOD, 2),
                                      rect(18, 32, 74, 42, WOOD, 2, 6), poly([(14, 34), (55, 8), (96, 34)], SLATE),
                                      line(22, 46, 88, 46, FRAME, 1.5), line(22, 60, 88, 60, FRAME, 1.5),
                                      path("M55 80 q-5 8 0 12 q5 -4 0 -12", SHALLOW, 1.2)],
                               "The water tower: a wooden tank on stilts.")

    # Ships and sea.
    w, h = 182, 122
    B["velmora_shipshop"] = (w, h, [rect(14, 40, 90, 82, WOOD_L), gable_roof(14, 40, 90, 30, ACCENT)] + door(50, 96) +
                             [path("M104 122 L178 122 L170 96 H112 Z", WOOD), line(140, 96, 140, 46, FRAME, 3),
                              line(112, 100, 168, 100, WOOD_D, 1.5)] + window(26, 52) + window(78, 52),
                             "The shipyard: a boathouse and a hull being built on the slipway.")
    w, h = 162, 122
    B["velmora_ship_workshop"] = (w, h, house(14, 122, 100, 64, PARCH, "#2f86b5", 28, doorx=41) +
                                  [line(134, 122, 134, 20, WOOD_D, 4), line(134, 22, 100, 22, WOOD_D, 3),
                                   line(104, 22, 104, 44, INK, 1.2), rect(98, 44, 12, 10, ROCK, 1.2)] +
                                  sign(64, 40, 10, PARCH, [circle(64, 40, 5, SLATE, 1.5)]),
                                  "The module workshop: a workshop with a gear sign and a hoist.")
    w, h = 162, 132
    B["velmora_special_workshop"] = (w, h, house(14, 132, 110, 72, LIGHT, "#8b6fb0", 32, doorx=46) +
                                     sign(69, 40, 11, GOLD, [circle(69, 40, 5, "#8b6fb0", 1.5)]) +
                                     [line(140, 132, 140, 60, FRAME, 3), circle(140, 56, 6, WARN, 1.5)],
                                     "The special workshop: a fine workshop under a purple roof with a golden gear.")
    w, h = 152, 122
    B["velmora_ora_workshop"] = (w, h, [rect(22, 62, 108, 60, WOOD_L), line(22, 62, 130, 62, WOOD_D, 2)] +
                                 [line(20 + 22 * i, 122, 20 + 22 * i, 36, WOOD_D, 3) for i in range(6)] +
                                 [line(16, 40, 136, 40, WOOD_D, 3), line(16, 80, 136, 80, WOOD, 2)] + crate(56, 108, 14) +
                                 crate(74, 108, 14, STONE_L),
                                 "Ora's workshop site: a wall going up inside its scaffolding.")
    w, h = 162, 52
    B["velmora_lake_island"] = (w, h, [ellipse(81, 40, 74, 12, OPEN), ellipse(81, 38, 56, 7, SHALLOW, 1.2)] +
                                [line(16 + 6 * i, 40, 14 + 6 * i, 12 + 4 * (i % 2), GOOD, 2) for i in range(4)] +
                                [path("M92 36 q10 -8 20 0 q-10 8 -20 0 l-6 -4 v8 Z", WARN, 1.2)],
                                "A lake with reeds and a leaping fish.")
    w, h = 202, 62
    B["velmora_hugefish"] = (w, h, rocks(4, 62, 46, 54, ROCK) + rocks(152, 62, 46, 48, ROCK) +
                             [ellipse(101, 52, 66, 10, DEEP), path("M80 50 q20 -36 44 0", dark(OPEN), 2),
                              ellipse(101, 50, 50, 4, OPEN, 1.2)],
                             "A deep cove between rocks, where the great fish lives.")
    w, h = 202, 102
    B["velmora_shipwreck"] = (w, h, [path("M12 102 L30 60 L170 72 L190 102 Z", WOOD_D), line(30, 76, 176, 86, WOOD, 2),
                                     line(100, 68, 116, 14, FRAME, 4), path("M116 16 l30 14 l-26 10 Z", dark(PARCH, 0.2), 1.5),
                                     line(60, 66, 50, 40, FRAME, 3)] + rocks(150, 102, 46, 30, ROCK),
                              "A wrecked ship run aground, its mast leaning.")

    # Story places.
    w, h = 202, 192
    B["velmora_giants"] = (w, h, [path("M20 192 Q16 110 60 96 Q70 40 104 30 Q146 28 150 84 Q186 100 182 192 Z", ROCK),
                                  ellipse(84, 70, 6, 4, INK, 1), ellipse(124, 70, 6, 4, INK, 1), path("M92 100 q12 8 26 0", "none", 2),
                                  path("M40 192 q10 -40 40 -46", "none", 2), path("M164 192 q-10 -40 -40 -46", "none", 2)],
                           "The seated giants: a great stone figure with its eyes closed.")
    w, h = 182, 162
    B["velmora_hands"] = (w, h, [path("M22 162 V86 q0 -10 8 -10 q8 0 8 10 V60 q0 -10 8 -10 q8 0 8 10 V56 q0 -10 8 -10 q8 0 8 10 V70 q0 -8 8 -8 q8 0 8 8 V162 Z", ROCK),
                                 path("M160 162 V86 q0 -10 -8 -10 q-8 0 -8 10 V60 q0 -10 -8 -10 q-8 0 -8 10 V56 q0 -10 -8 -10 q-8 0 -8 10 V70 q0 -8 -8 -8 q-8 0 -8 8 V162 Z", ROCK),
                                 circle(91, 96, 8, WARN, 1.5), path("M88 90 l4 -6 l0 6 l4 0 l-4 10 l0 -6 Z", GOLD, 1)],
                          "The giant hands, two stone hands rising from the ground around a spark.")
    w, h = 142, 182
    B["velmora_hub_statue"] = (w, h, [rect(12, 150, 118, 32, STONE_L), rect(22, 140, 98, 12, ROCK)] + statue(71, 140, "explorer", True)[2:] +
                               [line(14, 182, 14, 128, FRAME, 2), ellipse(14, 124, 4, 6, WARN, 1.2),
                                line(128, 182, 128, 128, FRAME, 2), ellipse(128, 124, 4, 6, WARN, 1.2)],
                               "The statue of the trade hub on its plaza, between two lamps.")
    for kind in ("explorer", "merchant", "builder", "musician"):
        B["velmora_griette_" + kind] = (102, 152, statue(51, 152, kind, False),
                                        "One of Griette's four statues, weathered and cracked, waiting to be restored.")
    w, h = 102, 202
    B["velmora_lighthouse"] = (w, h, [path("M30 202 L38 60 H64 L72 202 Z", LIGHT)] +
                               [path("M%g %g L%g %g H%g L%g %g Z" % (38 - 8 * (t / 142), 60 + t, 38 - 8 * ((t + 20) / 142), 80 + t,
                                                                    64 + 8 * ((t + 20) / 142), 64 + 8 * (t / 142), 60 + t), ACCENT, 1.5)
                                for t in (20, 60, 100)] +
                               [rect(34, 34, 34, 26, GOLD), poly([(28, 34), (51, 10), (74, 34)], ACCENT), rect(28, 56, 46, 6, SLATE, 1.5)] +
                               door(42, 176, 18, 26),
                               "The lighthouse: a striped tower with its lamp room.")
    w, h = 122, 142
    B["velmora_carrot"] = (w, h, [path("M61 142 L38 40 Q61 22 84 40 Z", "#e8863a"), line(50, 70, 58, 72, dark("#e8863a"), 1.5),
                                  line(62, 100, 70, 102, dark("#e8863a"), 1.5), path("M61 30 q-18 -20 -12 -30 q10 8 12 22 q2 -18 14 -22 q2 14 -14 30", GOOD),
                                  path("M48 56 q4 4 8 0", "none", 1.5), path("M66 56 q4 4 8 0", "none", 1.5), ellipse(118 / 2, 136, 40, 6, WOOD_D, 1.5)],
                           "The great singing carrot, asleep in its patch.")
    w, h = 202, 152
    B["velmora_botanical"] = (w, h, [path("M20 152 V90 A81 70 0 0 1 182 90 V152 Z", lite(GLASS, 0.2)),
                                     line(101, 20, 101, 152, INK, 1.5), path("M40 152 V92 A61 56 0 0 1 162 92", "none", 1.5),
                                     line(20, 110, 182, 110, INK, 1.5), rect(14, 140, 174, 12, STONE_L)] +
                              tree(60, 140, 50, GRASS) + tree(142, 140, 44, FOREST),
                              "The botanical garden: a great glass house with trees inside.")
    w, h = 202, 122
    B["velmora_mansion"] = (w, h, [rect(24, 50, 154, 72, PARCH), poly([(16, 50), (101, 12), (186, 50)], SLATE)] +
                            window(40, 64) + window(72, 64) + window(118, 64) + window(150, 64) + door(92, 96),
                            "The mansion, as the build menu shows it.")
    B["unknown_building"] = (122, 62, crate(30, 36, 24, WOOD) + crate(58, 30, 30, WOOD_L) + crate(44, 12, 20, WOOD),
                    "A pile of crates, standing in for a building that has no picture.")
    for name, (w, h, parts, comment) in B.items():
        draw_building(name, w, h, parts, comment)
    return B


# ---- the ground, bridges, sea and sky ----

def ground():
    for i, top in enumerate(REGIONS):
        s = Svg(160, 64, "0.5 1", "The island under a building, its top in the region's colour; it hangs from its top edge.")
        s.add(path("M2 6 Q80 0 158 6 L146 34 Q120 58 92 62 Q66 64 48 56 Q22 44 10 28 Z", ROCK))
        s.add(path("M2 6 Q80 0 158 6 L154 16 Q80 12 6 16 Z", top))
        s.add(path("M30 30 L44 40 M110 34 L124 26 M70 46 L84 50", "none", 1.5))
        s.save("ground_%d" % i)


def bridges():
    for i, accent in enumerate(REGIONS):
        s = Svg(60, 24, "0.5 0.5", "A rope bridge between two buildings, its posts in the region's colour.")
        s.add(path("M0 10 Q30 18 60 10", "none", 2))
        for k in range(6):
            x = 3 + k * 9.4
            s.add(rect(x, 10 + 3 * (1 - abs(k - 2.5) / 2.5), 8, 5, WOOD_L, 1.5))
        s.add(rect(1, 2, 5, 20, accent, 1.5))
        s.add(rect(54, 2, 5, 20, accent, 1.5))
        s.add(path("M4 4 Q30 12 56 4", "none", 1.5))
        s.save("bridge_%d" % i)
    # The plain bridge laid during a visit, plank by plank.
    for frame in range(3):
        s = Svg(60, 24, "0.5 0.5", "The plain bridge being laid: %d of 4 steps." % (frame + 1))
        s.add(rect(1, 2, 5, 20, REGIONS[0], 1.5))
        if frame >= 1:
            s.add(rect(54, 2, 5, 20, REGIONS[0], 1.5))
            s.add(path("M0 10 Q30 18 60 10", "none", 2))
        for k in range(2 * (frame + 1)):
            x = 3 + k * 9.4
            s.add(rect(x, 10 + 3 * (1 - abs(k - 2.5) / 2.5), 8, 5, WOOD_L, 1.5))
        s.save("bridge_build_%d" % frame)


def skies():
    zones = {"default": ("#9fd8e8", "#d9f2f5"), "giants": ("#2f3752", "#5a6180"), "red": ("#4899ac", "#e0a093"),
             "yellow": ("#dfa093", "#fbefc1"), "lightblue": ("#809ea2", "#e5e3bf")}
    for name, (top, low) in zones.items():
        # Only the lower sky is drawn: above it the camera's clear colour is the sky (set to the
        # same colour per zone), which spares filling the whole screen twice.
        s = Svg(960, 260, "0.5 0.8077", "The lower sky behind the island (%s), following the camera." % name)
        s.add('<rect x="0" y="20" width="960" height="240" fill="%s" opacity="0.55"/>' % low)
        s.add('<rect x="0" y="100" width="960" height="160" fill="%s" opacity="0.55"/>' % low)
        if name == "giants":
            s.add('<circle cx="760" cy="44" r="34" fill="%s" opacity="0.7"/>' % "#c7cbe0")
        else:
            s.add('<circle cx="760" cy="44" r="40" fill="%s" opacity="0.85"/>' % LIGHT)
        s.save("sky_" + name)


def backdrop():
    for k, (w, h) in enumerate(((220, 34), (300, 42))):
        s = Svg(w, h, "0.5 0", "Faraway hills on the horizon.")
        s.add('<path d="M0 %g Q%g %g %g %g Q%g %g %g %g Z" fill="%s" opacity="0.55"/>' % (
            h, w * 0.3, -h * 0.2, w * 0.55, h * 0.5, w * 0.8, 0, w, h, mix(DEEP, LIGHT, 0.45)))
        s.save("bg_horizon_%d" % k)
    for k, (w, h) in enumerate(((60, 26), (90, 34), (120, 40))):
        s = Svg(w, h, "0.5 0", "A distant islet.")
        s.add('<path d="M0 %g Q%g %g %g %g Q%g %g %g %g Z" fill="%s"/>' % (
            h, w * 0.25, h * 0.1, w * 0.5, h * 0.2, w * 0.8, -h * 0.1, w, h, mix(FOREST, LIGHT, 0.5)))
        s.add('<rect x="%g" y="%g" width="%g" height="3" fill="%s" opacity="0.6"/>' % (w * 0.05, h - 3, w * 0.9, FOAM))
        s.save("bg_islet_%d" % k)
    for k, (w, h) in enumerate(((90, 30), (130, 40), (170, 46))):
        s = Svg(w, h, "0.5 0.5", "A cloud.")
        s.add('<path d="M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" fill="%s" opacity="0.92"/>' % (
            w * 0.06, h * 0.92, 0, h * 0.5, w * 0.22, h * 0.45, w * 0.3, 0, w * 0.55, h * 0.25,
            w * 0.78, h * 0.05, w * 0.86, h * 0.5, w, h * 0.7, w * 0.94, h * 0.92, LIGHT))
        s.save("bg_cloud_%d" % k)
        low = Svg(w, h, "0.5 0.5", "A low cloud drifting over the sea.")
        low.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.8"/>' % (w / 2, h * 0.6, w / 2, h * 0.38, FOAM))
        low.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.9"/>' % (w * 0.4, h * 0.45, w * 0.28, h * 0.3, LIGHT))
        low.save("cloud_low_%d" % k)
        storm = Svg(w, h, "0.5 0.5", "A heavy cloud of the storm around the giants and the far zones.")
        storm.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w / 2, h * 0.6, w / 2, h * 0.4, "#d6d9e6"))
        storm.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.35, h * 0.42, w * 0.25, h * 0.3, "#eceef5"))
        storm.save("cloud_storm_%d" % k)
    s = Svg(1000, 220, "0.5 1", "The sea below the island, hanging from its top edge at the water line.")
    s.add('<rect x="0" y="0" width="1000" height="220" fill="%s"/>' % OPEN)
    s.add('<rect x="0" y="40" width="1000" height="180" fill="%s"/>' % DEEP)
    s.add('<rect x="0" y="0" width="1000" height="6" fill="%s"/>' % SHALLOW)
    for k in range(12):
        s.add('<path d="M%g 20 q10 -6 20 0" fill="none" stroke="%s" stroke-width="2" opacity="0.7"/>' % (40 + 80 * k, FOAM))
    s.save("sea_band")
    s = Svg(960, 420, "0.5 0.5", "Rain over the giants' island.")
    s.add('<rect x="0" y="0" width="960" height="420" fill="%s" opacity="0.25"/>' % INK)
    for k in range(40):
        x = (k * 97) % 960
        y = (k * 53) % 380
        s.add('<path d="M%g %g l-8 22" stroke="%s" stroke-width="1.5" opacity="0.5"/>' % (x, y, FOAM))
    s.save("storm_overlay")


def ship_parts():
    s = Svg(44, 10, "0 0.5", "The gangway a docked ship lowers to the shore; it hangs from its ship end.")
    s.add(rect(1, 2, 42, 6, WOOD_L, 1.5))
    for k in range(4):
        s.add(line(6 + 10 * k, 2, 6 + 10 * k, 8, WOOD_D, 1.2))
    s.save("ship_gangway")
    s = Svg(8, 8, "0.5 0.5", "A fleck of spray behind a ship under way.")
    s.add('<circle cx="4" cy="4" r="3.5" fill="%s"/>' % FOAM)
    s.save("spray")
    s = Svg(10, 8, "0.5 0.5", "The turtle ship's open eye.")
    s.add(ellipse(5, 4, 4, 3, LIGHT, 1.2))
    s.add('<circle cx="6" cy="4" r="1.6" fill="%s"/>' % INK)
    s.save("turtle_eye")


def interface():
    s = Svg(48, 48, "0.3 0.9", "The tutorial's pointing hand.")
    s.add(path("M18 44 L8 26 Q6 20 12 20 L18 28 V6 Q18 2 22 2 Q26 2 26 6 V22 H40 Q44 22 44 28 L40 44 Z", LIGHT))
    s.save("nav_hand")
    s = Svg(420, 52, "", "The plate naming the building under the camera.")
    s.add(rect(2, 2, 416, 48, PARCH, 2, 12))
    s.add(rect(10, 8, 400, 36, "none", 1.5, 8))
    s.save("name_plate")


def items():
    for k, tint in enumerate((PARCH, lite(PARCH, 0.2), mix(PARCH, GOOD, 0.15))):
        s = Svg(96, 96, "", "An old scroll of notes (%s)." % "abc"[k])
        s.add(rect(20, 18, 56, 60, tint, 2, 4))
        s.add(rect(14, 12, 68, 12, WOOD_L, 2, 6))
        s.add(rect(14, 72, 68, 12, WOOD_L, 2, 6))
        for r in range(3):
            s.add(line(28, 34 + 12 * r, 68, 34 + 12 * r, INK, 1.2))
            s.add(circle(34 + 14 * ((r + k) % 3), 34 + 12 * r, 3, INK, 1))
        s.save("../items/scroll_%s" % "abc"[k])


if __name__ == "__main__":
    buildings()
    ground()
    bridges()
    skies()
    backdrop()
    ship_parts()
    interface()
    items()
