#!/usr/bin/python3
"""Compares what the X screen shows of the program's main window, its
resting welcome popup and, when given, the message box with their skins:
the see-through labels must show the skin that lies beneath them, and the
rounded-off corners of the first two what lies behind the window; the
popup's title is on the screen; and just outside each window the screen
shows what lies behind it (no shadow or glow of a window manager). Places
are given in device pixels (main=X,Y popup=X,Y box=X,Y); before=PNG is the
screen before the windows looked at appeared (a desktop's background need not
be one colour); KESTARA_SCALE is the screen's scale factor.
Prints every mismatch and exits 1 on any."""
import os
import sys

from PIL import Image, ImageGrab

# Points of the windows' see-through labels where no text is drawn.
MAIN_LABEL_POINTS = [(333, 9), (333, 22), (300, 22), (161, 22)]  # 标签1
POPUP_LABEL_POINTS = [(240, 6), (243, 21), (200, 21)]  # 标题内容
BOX_LABEL_POINTS = [(200, 4), (290, 17), (250, 10)]  # 标题
MAIN_SIZE = (601, 451)
POPUP_SIZE = (325, 262)
BOX_SIZE = (352, 125)
# The popup's title label, where "欢迎使用" is drawn from its left edge.
POPUP_TITLE_AREA = (30, 5, 110, 23)
# Distances outside a window's edges where a shadow would show, in device
# pixels, and how far a channel may stray there: mutter dithers its
# background anew as it repaints, by one step; a shadow darkens by more.
OUTSIDE = (2, 6, 12)
DITHER = 1


def main():
    media = sys.argv[1]
    given = dict(a.split("=", 1) for a in sys.argv[2:])
    before = Image.open(given.pop("before")).convert("RGB")
    places = dict((name, parse(place)) for name, place in given.items())
    scale = int(os.environ.get("KESTARA_SCALE", "1"))
    screen = ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).convert("RGB")
    failures = []

    def skin(name):
        return Image.open(os.path.join(media, name)).convert("RGB")

    def shown(window_at, x, y):
        """The screen at the centre of the window's logical pixel (x, y)."""
        return screen.getpixel(at(window_at, x, y))

    def check(what, got, want):
        print(f"{what}: {got}" + ("" if got == want else f", expected {want}"))
        if got != want:
            failures.append(what)

    def labels(what, place, picture, points):
        for x, y in points:
            check(f"{what} at {x},{y}", shown(place, x, y), picture.getpixel((x, y)))

    def at(window_at, x, y):
        """The screen pixel at the centre of the window's logical pixel (x, y)."""
        return window_at[0] + x * scale + scale // 2, window_at[1] + y * scale + scale // 2

    # Behind the windows lies the desktop as it was before they came; the
    # popup may lie over the main window's skin.
    def root(sx, sy):
        return before.getpixel((sx, sy))

    main_at = places["main"]
    main_skin = skin("main_background.gif")

    def behind(sx, sy):
        """What lies behind the popup at screen pixel (sx, sy)."""
        mx, my = (sx - main_at[0]) // scale, (sy - main_at[1]) // scale
        if 0 <= mx < MAIN_SIZE[0] and 0 <= my < MAIN_SIZE[1]:
            return main_skin.getpixel((mx % main_skin.width, my % main_skin.height))
        return root(sx, sy)

    labels("main window label", main_at, main_skin, MAIN_LABEL_POINTS)
    w, h = MAIN_SIZE
    for x, y in [(0, 0), (w - 1, 0), (0, h - 1)]:
        check(f"main window corner {x},{y}", shown(main_at, x, y), root(*at(main_at, x, y)))

    if "popup" in places:
        popup_at = places["popup"]
        labels("popup label", popup_at, skin("popup_background.gif"), POPUP_LABEL_POINTS)

        def behind_popup(x, y):
            return behind(*at(popup_at, x, y))

        w, h = POPUP_SIZE
        for x, y in [(0, 0), (w - 1, 0)]:
            check(f"popup corner {x},{y}", shown(popup_at, x, y), behind_popup(x, y))
    if "box" in places:
        labels("message box title", places["box"], skin("msgbox_background.gif"), BOX_LABEL_POINTS)

    def covered(sx, sy, place, size):
        return place[0] <= sx < place[0] + size[0] * scale and place[1] <= sy < place[1] + size[1] * scale

    def around(what, place, size, want, under=()):
        """Points just outside the window, but for those under the windows above it."""
        w, h = size[0] * scale, size[1] * scale
        x, y = place
        for d in OUTSIDE:
            for f in (0.25, 0.5):
                for sx, sy in [(x + int(w * f), y - d), (x + int(w * f), y + h - 1 + d),
                               (x - d, y + int(h * f)), (x + w - 1 + d, y + int(h * f))]:
                    if any(covered(sx, sy, *above) for above in under):
                        continue
                    if 0 <= sx < screen.width and 0 <= sy < screen.height:
                        got, expected = screen.getpixel((sx, sy)), want(sx, sy)
                        if all(abs(g - e) <= DITHER for g, e in zip(got, expected)):
                            expected = got
                        check(f"{d} px outside the {what} at {sx},{sy}", got, expected)

    # On a small screen the popup lies over the main window.
    around("main window", main_at, MAIN_SIZE, root, [(places["popup"], POPUP_SIZE)] if "popup" in places else [])
    if "popup" in places:
        around("popup", places["popup"], POPUP_SIZE, behind)
        x0, y0, x1, y1 = POPUP_TITLE_AREA
        title_skin = skin("popup_background.gif")
        drawn = sum(1 for y in range(y0, y1) for x in range(x0, x1)
                    if shown(places["popup"], x, y) != title_skin.getpixel((x, y)))
        print(f"popup title: {drawn} pixels drawn over the skin")
        if drawn < 40:
            failures.append("the popup's title is not on the screen")
    if "box" in places:
        around("message box", places["box"], BOX_SIZE, root)
    if failures:
        print("mismatches: " + ", ".join(failures))
        return 1
    return 0


def parse(place):
    x, y = place.split(",")
    return int(x), int(y)


if __name__ == "__main__":
    sys.exit(main())
