"""Turns a hull's list of parts into its four pictures: hull, paint mask, rear flame and normal map.

Each public method of `Hull` is a kind of part in hulls.txt. Parts are given for the right half and mirrored.
"""
import math
import random

from geometry import *

LIGHT = (-0.45, -0.89)
INK = "#10151c"
TONES = {"dark": (72, 81, 94), "mid": (146, 157, 171), "light": (214, 221, 229), "paint": (232, 236, 240),
         "hide": (112, 62, 96), "shell": (176, 104, 104), "bone": (226, 205, 172),
         "night": (44, 48, 72), "slate": (92, 100, 138), "bronze": (168, 138, 92),
         "rock": (122, 110, 100), "crop": (96, 170, 92), "solar": (46, 84, 150), "amber": (226, 164, 60)}
GLOWS = {"blue": "#5cc8ff", "fire": "#ff9a3c", "green": "#9dff6a", "violet": "#c07bff", "red": "#ff4d42"}


def shade(tone, light):
    """Below 0 toward a cool black, above 0 toward white."""
    target = (255, 255, 255) if light > 0 else (14, 20, 32)
    return "#%02x%02x%02x" % tuple(round(a + (b - a) * min(abs(light), 1)) for a, b in zip(TONES[tone], target))


def normal(nx, ny):
    nz = math.sqrt(max(1 - nx * nx - ny * ny, 0))
    return "#%02x%02x%02x" % tuple(round(127.5 + 127.5 * value) for value in (nx, -ny, nz))


def path(points, closed=True):
    return "M" + " ".join(f"{round(x, 1):g},{round(y, 1):g}" for x, y in points) + ("z" if closed else "")


def filled(outline, fill, extra=""):
    return f'<path d="{outline}" fill="{fill}"{extra}/>'


def stroked(outline, colour, width, opacity=1.0):
    return f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" stroke-opacity="{opacity}"/>'


def sides(x):
    return [x, -x] if x else [0]


class Hull:
    def __init__(self, name, size, fine, glow):
        """`size` is the picture's longer side in drawing units; `fine` scales lines, bevels and panels."""
        self.name, self.size, self.fine, self.glow_colour = name, size, fine, GLOWS[glow]
        self.picture, self.mask, self.normals, self.gradients = [], [], [], {}
        self.outline, self.nozzles = [], []
        self.painted = False

    def _gradient(self, *stops, kind='linearGradient x2="1"'):
        body = "".join(f'<stop offset="{offset}" stop-color="{colour}"' + (f' stop-opacity="{rest[0]}"/>' if rest else "/>")
                       for offset, colour, *rest in stops)
        tag = kind.split()[0]
        return f"url(#g{self.gradients.setdefault((kind, body, tag), len(self.gradients))})"

    def _solid(self, polygon, fill, tone, slope=None, shadow=True):
        outline = path(polygon)
        if shadow and self.outline:
            self.picture.append(stroked(outline, INK, 3.2 * self.fine, 0.28))
        self.picture.append(filled(outline, fill, f' stroke="{INK}" stroke-width="{0.7 * self.fine:.2f}"'))
        self.mask.append(filled(outline, "#fff" if tone == "paint" else "#000"))
        self.normals.append(filled(outline, slope or normal(0, 0)))
        self.outline += polygon
        self.painted |= tone == "paint"

    def _bevelled(self, tone, polygon, bevel, panels=True):
        left, top, right, bottom = bounds(polygon)
        perimeter = sum(math.dist(a, b) for a, b in edges(polygon))
        bevel = min(bevel * self.fine, area(polygon) / perimeter * 0.75)
        if left == -right:
            fill = self._gradient((0, shade(tone, -0.06)), (0.499, shade(tone, 0.2)), (0.5, shade(tone, -0.07)), (1, shade(tone, -0.2)))
            slope = self._gradient((0, normal(-0.3, 0)), (0.499, normal(-0.12, 0)), (0.5, normal(0.12, 0)), (1, normal(0.3, 0)))
        else:
            fill, slope = self._gradient((0, shade(tone, 0.1)), (1, shade(tone, -0.17)), kind='linearGradient x2="0.3" y2="1"'), None
        self._solid(polygon, fill, tone, slope)

        # Facets that face the same way share a path, which keeps the files small and quick to draw.
        inner, facets = inset(polygon, bevel), {}
        for (a, b), (c, d) in zip(edges(inset(polygon, 0.3 * self.fine)), edges(inner)):
            nx, ny = outward(a, b)
            facets.setdefault(round(math.atan2(ny, nx) / math.tau * 12) % 12, []).append(path([a, b, d, c]))
        for direction, quads in facets.items():
            nx, ny = math.cos(direction * math.tau / 12), math.sin(direction * math.tau / 12)
            self.picture.append(filled("".join(quads), shade(tone, 0.42 * (nx * LIGHT[0] + ny * LIGHT[1]) - 0.1)))
            self.normals.append(filled("".join(quads), normal(0.7 * nx, 0.7 * ny)))
        if panels:
            self._panel_lines(inner, tone)

    def _panel_lines(self, face, tone):
        left, top, right, bottom = bounds(face)
        flip = -1 if right <= 0 else 1
        half = [(max(x * flip, 0), y) for x, y in face]
        copies = (1, -1) if left < 0 < right else (flip,)
        rng, pitch, lines, hatches = random.Random(f"{self.name}{top:.0f}{bottom:.0f}"), 11 * self.fine, [], []
        y = top + pitch * rng.uniform(0.7, 1.1)
        while y < bottom - pitch * 0.4:
            step = pitch * rng.uniform(0.7, 1.4)
            for start, end in spans(half, y):
                lines.append([(start, y), (end, y)])
                x = start + pitch * rng.uniform(0.3, 0.9)
                while x < end - pitch * 0.2:
                    if inside(half, x, y + step):
                        lines.append([(x, y), (x, y + step)])
                    hatch = box(x + pitch * 0.3, y + step * 0.25, pitch * rng.uniform(0.2, 0.4), step * rng.uniform(0.2, 0.5))
                    if rng.random() < 0.45 and all(inside(half, *corner) for corner in hatch):
                        hatches.append(hatch)
                    x += pitch * rng.uniform(0.7, 1.3)
            y += step

        def placed(shapes, closed):
            return "".join(path([(x * side, y) for x, y in shape], closed) for shape in shapes for side in copies)
        if lines:
            self.picture.append(stroked(placed(lines, False), shade(tone, -0.6), 0.42 * self.fine, 0.55))
        if hatches:
            self.picture.append(filled(placed(hatches, True), shade(tone, -0.55), ' fill-opacity="0.4"'))

    def _cylinder(self, tone, polygon):
        fill = self._gradient((0, shade(tone, -0.25)), (0.3, shade(tone, 0.4)), (0.6, shade(tone, -0.08)), (1, shade(tone, -0.55)))
        self._solid(polygon, fill, tone, self._gradient((0, normal(-0.85, 0)), (0.5, normal(0, 0)), (1, normal(0.85, 0))))

    def _dome(self, tone, polygon):
        fill = self._gradient((0, shade(tone, 0.35)), (0.5, shade(tone, 0)), (1, shade(tone, -0.55)), kind='radialGradient cx="0.42" cy="0.33" r="0.7"')
        self._solid(polygon, fill, tone, self._gradient((0, normal(-0.7, 0)), (0.5, normal(0, 0)), (1, normal(0.7, 0))))

    def _detail(self, polygon, fill):
        self.picture.append(filled(path(polygon), fill))
        self.mask.append(filled(path(polygon), "#000"))

    # Structure

    def plate(self, tone, *points):
        for polygon in both_sides(list(points)):
            self._bevelled(tone, polygon, 2.3)

    def curve(self, tone, *points):
        for polygon in both_sides(list(points)):
            self._bevelled(tone, rounded(polygon), 2.3)

    def block(self, tone, x, y, width, height):
        for side in sides(x):
            self._bevelled(tone, box(side, y, width, height, min(width, height) * 0.18), 1.8)

    def pod(self, tone, x, top, bottom, width):
        nose, half = min(width, (bottom - top) / 3), width / 2
        profile = [(half * math.sin(step * math.pi / 10), top + nose * (1 - math.cos(step * math.pi / 10))) for step in range(1, 6)]
        profile += [(half, bottom - half * 0.6), (half * 0.7, bottom)]
        for side in sides(x):
            self._cylinder(tone, [(side + dx, y) for dx, y in [(0, top)] + profile + mirrored(profile)])
            bands = (top + nose, (top + nose + bottom) / 2, bottom - half * 0.6)
            self.picture.append(stroked("".join(path([(side - half, y), (side + half, y)], False) for y in bands), INK, 0.5 * self.fine, 0.5))

    def disc(self, tone, x, y, radius):
        for side in sides(x):
            self._bevelled(tone, circle(side, y, radius, 24), 2, panels=False)

    def dome(self, tone, x, y, radius):
        for side in sides(x):
            self._dome(tone, circle(side, y, radius, 24))

    def truss(self, x, top, bottom, width):
        bays = max(round((bottom - top) / width), 1)
        for side in sides(x):
            frame = box(side, top, width, bottom - top)
            self._solid(frame, shade("dark", -0.5), "dark", shadow=False)
            for start in (1, -1):
                zigzag = [(side + start * (-1) ** n * width / 2, top + (bottom - top) * n / bays) for n in range(bays + 1)]
                self.picture.append(stroked(path(zigzag, False), shade("mid", -0.1), 0.9 * self.fine))
            self.picture.append(stroked(path(frame), shade("mid", 0.1), 1.1 * self.fine))

    def crates(self, x, y, width, height, columns, rows):
        rng, wide, high = random.Random(self.name + str(y)), width / columns, height / rows
        for row in range(int(rows)):
            for column in range(int(columns)):
                tone, centre = rng.choice(["paint", "paint", "light", "mid"]), x - width / 2 + wide * (column + 0.5)
                for side in ([centre, -centre] if x else [centre]):
                    self._bevelled(tone, box(side, y + high * row, wide - 0.7, high - 0.7), 1.1, panels=False)
                    ribs = (path([(side - wide * 0.3, rib), (side + wide * 0.3, rib)], False)
                            for rib in (y + high * (row + share) for share in (0.28, 0.48, 0.68)))
                    self.picture.append(stroked("".join(ribs), INK, 0.5 * self.fine, 0.4))

    def arc(self, tone, inner, outer, start, end):
        """A piece of a ring round the origin, between two angles in degrees from straight down."""
        steps = max(int((end - start) / 5), 1)
        angles = [math.radians(start + (end - start) * step / steps) for step in range(steps + 1)]
        rim = [(outer * math.sin(angle), outer * math.cos(angle)) for angle in angles]
        hollow = [(inner * math.sin(angle), inner * math.cos(angle)) for angle in reversed(angles)] if inner else [(0, 0)]
        for polygon in both_sides(rim + hollow):
            self._bevelled(tone, polygon, 2, panels=False)

    def rock(self, x, y, radius):
        """The one part that is not mirrored."""
        rng = random.Random(self.name + str(radius))
        lumps = [(x + (px - x) * reach, y + (py - y) * reach)
                 for (px, py), reach in ((point, rng.uniform(0.84, 1)) for point in circle(x, y, radius, 15))]
        self._bevelled("rock", lumps, radius * 0.55, panels=False)
        for cx, cy in circle(x, y, radius * 0.62, 7):
            size = radius * rng.uniform(0.05, 0.13)
            self._detail(circle(cx + size * 0.15, cy + size * 0.25, size, 9), shade("rock", 0.15))
            self._detail(circle(cx, cy, size, 9), shade("rock", -0.4))

    # Fittings

    def engine(self, x, y, width):
        for side in sides(x):
            half, length = width / 2, width * 0.9
            self._cylinder("dark", [(side - half * 0.75, y - length * 1.6), (side + half * 0.75, y - length * 1.6), (side + half * 0.75, y - length * 0.7),
                                    (side + half, y), (side - half, y), (side - half * 0.75, y - length * 0.7)])
            self._detail(box(side, y - width * 0.17, width * 0.84, width * 0.14), self.glow_colour)
        self.thrust(x, y, width)

    def thrust(self, x, y, width):
        """A flame without a nozzle."""
        self.nozzles.append((x, y, width))

    def gun(self, x, tip, base):
        width = 2.1 * self.fine
        for side in sides(x):
            self._cylinder("mid", box(side, tip, width, base - tip))
            self._cylinder("dark", box(side, tip, width * 1.45, width * 1.6))
            self._cylinder("dark", box(side, tip + (base - tip) * 0.55, width * 1.8, (base - tip) * 0.45, width * 0.4))

    def turret(self, x, y, radius):
        self.disc("dark", x, y, radius)
        for side in sides(x):
            for offset in (-0.3, 0.3):
                self._solid(box(side + offset * radius, y - radius * 2, radius * 0.24, radius * 2), shade("dark", 0.15), "dark", shadow=False)
        self.block("light", x, y - radius * 0.6, radius * 1.25, radius * 1.3)

    def drill(self, x, tip, base, width):
        for side in sides(x):
            self._cylinder("bronze", [(side, tip), (side + width / 2, base), (side - width / 2, base)])
            turns = (path([(side - width / 2 * t, tip + (base - tip) * t), (side + width / 2 * (t - 0.1), tip + (base - tip) * (t - 0.1))], False)
                     for t in (0.3, 0.45, 0.6, 0.75, 0.9))
            self.picture.append(stroked("".join(turns), INK, 1.1 * self.fine, 0.7))

    def glass(self, *points):
        fill = self._gradient((0, "#c9f1ff"), (0.35, "#3fa7e0"), (1, "#0d2f57"), kind='linearGradient x2="0.6" y2="1"')
        for polygon in both_sides(list(points)):
            self._solid(rounded(polygon, 1), fill, "glass")

    def vent(self, x, y, width, height):
        slats = max(round(height / (2.2 * self.fine)), 2)
        for side in sides(x):
            self._detail(box(side, y, width, height), shade("dark", -0.55))
            rows = (path([(side - width * 0.4, row), (side + width * 0.4, row)], False) for row in (y + height * (n + 0.5) / slats for n in range(slats)))
            self.picture.append(stroked("".join(rows), shade("mid", -0.1), 0.8 * self.fine))

    def stripe(self, *points):
        for polygon in both_sides(list(points)):
            self.picture.append(filled(path(polygon), shade("paint", 0.3), f' fill-opacity="0.75" stroke="{INK}" stroke-opacity="0.4" stroke-width="{0.3 * self.fine:.2f}"'))
            self.mask.append(filled(path(polygon), "#fff"))
        self.painted = True

    def windows(self, x, top, bottom):
        count = round((bottom - top) / (3.4 * self.fine))
        for side in sides(x):
            self._detail(box(side, top - self.fine, 2.6 * self.fine, bottom - top + self.fine), shade("dark", -0.4))
            panes = (path(box(side, top + (bottom - top) * n / count, 1.4 * self.fine, 2 * self.fine)) for n in range(count))
            self.picture.append(filled("".join(panes), "#bfeaff"))

    def glow(self, x, y, radius):
        halo = self._gradient((0, "#fff"), (0.3, self.glow_colour), (0.5, self.glow_colour, 0.55), (1, self.glow_colour, 0), kind="radialGradient")
        for side in sides(x):
            self.picture.append(f'<circle cx="{side}" cy="{y}" r="{radius * 1.8:.1f}" fill="{halo}"/>')
            self.mask.append(f'<circle cx="{side}" cy="{y}" r="{radius}"/>')

    def seam(self, *points):
        outline = path(points, False) + path(mirrored(list(points)), False)
        self.picture += [stroked(outline, self.glow_colour, 3.2 * self.fine, 0.25), stroked(outline, self.glow_colour, 1.1 * self.fine)]

    def field(self, y, width, height):
        """A sheet of light across the centre line."""
        fill = self._gradient((0, "#fff", 0.95), (0.25, self.glow_colour, 0.75), (1, self.glow_colour, 0), kind="radialGradient")
        self.picture.append(f'<ellipse cy="{y}" rx="{width / 2}" ry="{height / 2}" fill="{fill}"/>')

    # What grows

    def flesh(self, tone, *points):
        for polygon in both_sides(list(points)):
            self._dome(tone, rounded(polygon))

    def limb(self, tone, width, *points):
        for polygon in both_sides(tapered(rounded(list(points), 2, closed=False), width)):
            self._bevelled(tone, polygon, 3, panels=False)

    # The pictures

    def brake(self, across, along):
        """Puts a braking thruster under everything else, where the game roots the front flames."""
        _, top, half_width, bottom = bounds(self.outline)
        x, y, width = abs(across) * half_width, (top + bottom) / 2 + along * (bottom - top) / 2, 4.6 * self.fine ** 0.6
        layers = self.picture, self.mask, self.normals
        self.picture, self.mask, self.normals = [], [], []
        self.plate("dark", (0, y + width * 1.1), (x, y + width * 0.8), (x, y + width * 1.9), (0, y + width * 2.8))
        for side in sides(x):
            self._cylinder("mid", box(side, y - width * 0.2, width, width * 2.4, width * 0.2))
            self._detail(box(side, y - width * 0.1, width * 0.7, width * 0.35), INK)
        self.picture, self.mask, self.normals = (new + old for new, old in zip((self.picture, self.mask, self.normals), layers))

    def _svg(self, body, right_edge=None, extra_length=0.0):
        left, top, right, bottom = bounds(self.outline)
        half_width = max(right, -left)
        margin = 0.35 * self.fine
        top, half_width, bottom = top - margin, half_width + margin, bottom + margin
        scale = self.size / max(2 * half_width, bottom - top)
        width, height = half_width + (half_width if right_edge is None else right_edge), bottom - top + extra_length
        body = "\n".join(body)
        defs = "".join(f'<{kind} id="g{number}">{stops}</{tag}>' for (kind, stops, tag), number in self.gradients.items() if f"#g{number})" in body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * scale:.0f}" height="{height * scale:.0f}" preserveAspectRatio="none" '
                f'viewBox="{-half_width:.2f} {top:.2f} {width:.2f} {height:.2f}" stroke-linejoin="round">\n<defs>{defs}</defs>\n{body}\n</svg>\n')

    def hull_svg(self):
        return self._svg(self.picture)

    def normals_svg(self):
        return self._svg(self.normals)

    def paint_svg(self):
        sheet = path(box(0, -50, 300, 200))
        return self._svg(['<mask id="paint">', *self.mask, "</mask>", filled(sheet, "#fff", ' mask="url(#paint)"')])

    def flame_svg(self):
        flames, stern = [], bounds(self.outline)[3]
        reach = stern
        for x, y, width in self.nozzles:
            for length, girth, colour, opacity in ((4.4, 0.68, self.glow_colour, 0.5), (3.3, 0.46, self.glow_colour, 1), (2, 0.3, "#fff", 1)):
                fill = self._gradient((0, colour, opacity), (0.35, colour, opacity * 0.8), (1, colour, 0), kind='linearGradient x2="0" y2="1"')
                half, tip = width * girth, y + width * length
                flames.append(filled(f"M{-x - half * 0.8:.1f},{y - 0.4:.1f}Q{-x - half * 1.5:.1f},{y + width * 0.9:.1f} {-x},{tip:.1f}"
                                     f"Q{-x + half * 1.5:.1f},{y + width * 0.9:.1f} {-x + half * 0.8:.1f},{y - 0.4:.1f}z", fill))
                reach = max(reach, tip)
        return self._svg(flames, 0, reach - stern)
