"""Polygon helpers. A polygon is a list of (x, y), y down."""
import math


def edges(polygon):
    return zip(polygon, polygon[1:] + polygon[:1])


def area(polygon):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in edges(polygon)) / 2


def mirrored(polygon):
    return [(-x, y) for x, y in reversed(polygon)]


def both_sides(half):
    """An outline that starts and ends on the centre line closes into one shape; any other stands on each side."""
    shapes = [half + mirrored(half[1:-1])] if half[0][0] == half[-1][0] == 0 else [half, mirrored(half)]
    return [shape if area(shape) > 0 else shape[::-1] for shape in shapes]


def rounded(points, passes=3, closed=True):
    """Cuts every corner, again and again. A point given twice stays sharp."""
    for _ in range(passes):
        pairs = edges(points) if closed else zip(points, points[1:])
        cut = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in pairs for t in (0.25, 0.75)]
        points = cut if closed else points[:1] + cut + points[-1:]
    return [a for a, b in edges(points) if math.dist(a, b) > 1e-6]


def outward(a, b):
    length = math.dist(a, b) or 1
    return (b[1] - a[1]) / length, (a[0] - b[0]) / length


def inset(polygon, distance):
    points = []
    for before, point, after in zip(polygon[-1:] + polygon, polygon, polygon[1:] + polygon[:1]):
        (ax, ay), (bx, by) = outward(before, point), outward(point, after)
        reach = distance / max(1 + ax * bx + ay * by, 0.25)
        points.append((point[0] - (ax + bx) * reach, point[1] - (ay + by) * reach))
    return points


def spans(polygon, y):
    """The stretches of a horizontal line that lie inside."""
    crossings = sorted(a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1])
                       for a, b in edges(polygon) if (a[1] <= y) != (b[1] <= y))
    return list(zip(crossings[::2], crossings[1::2]))


def inside(polygon, x, y):
    return any(left < x < right for left, right in spans(polygon, y))


def bounds(points):
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def box(x, y, width, height, corner=0.0):
    """Centred on x, from y down, with its corners cut."""
    left, right, bottom = x - width / 2, x + width / 2, y + height
    if not corner:
        return [(left, y), (right, y), (right, bottom), (left, bottom)]
    return [(left + corner, y), (right - corner, y), (right, y + corner), (right, bottom - corner),
            (right - corner, bottom), (left + corner, bottom), (left, bottom - corner), (left, y + corner)]


def circle(x, y, radius, sides=20):
    return [(x + radius * math.cos(math.tau * n / sides), y + radius * math.sin(math.tau * n / sides)) for n in range(sides)]


def tapered(spine, width):
    """The outline of a limb that narrows to a point along its spine."""
    left, right = [], []
    for number, (a, b) in enumerate(zip(spine, spine[1:])):
        (nx, ny), half = outward(a, b), width / 2 * (1 - number / (len(spine) - 1)) ** 0.8
        left.append((a[0] + nx * half, a[1] + ny * half))
        right.append((a[0] - nx * half, a[1] - ny * half))
    return left + spine[-1:] + right[::-1]
