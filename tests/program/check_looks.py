#!/usr/bin/python3
"""Compares what the X screen shows of the program's main window, its
resting welcome popup and, when given, the message box with their skins:
the see-through labels must show the skin that lies beneath them, and the
rounded-off corners of the first two what lies behind the window. Places
are given in device pixels (main=X,Y popup=X,Y box=X,Y); KESTARA_SCALE is the screen's scale factor.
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


def main():
    media = sys.argv[1]
    places = dict((name, parse(place)) for name, place in (a.split("=") for a in sys.argv[2:]))
    scale = int(os.environ.get("KESTARA_SCALE", "1"))
    screen = ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).convert("RGB")
    failures = []

    def skin(name):
        return Image.open(os.path.join(media, name)).convert("RGB")

    def shown(window_at, x, y):
        """The screen at the centre of the window's logical pixel (x, y)."""
        return screen.getpixel((window_at[0] + x * scale + scale // 2, window_at[1] + y * scale + scale // 2))

    def check(what, got, want):
        print(f"{what}: {got}" + ("" if got == want else f", expected {want}"))
        if got != want:
            failures.append(what)

    def labels(what, at, picture, points):
        for x, y in points:
            check(f"{what} at {x},{y}", shown(at, x, y), picture.getpixel((x, y)))

    main_at = places["main"]
    main_skin = skin("main_background.gif")
    labels("main window label", main_at, main_skin, MAIN_LABEL_POINTS)
    # Behind the windows lies the root, one colour, as just left of the
    # main window; the popup may lie over the main window's skin.
    root = screen.getpixel((main_at[0] - 3 * scale, main_at[1] + scale))
    w, h = MAIN_SIZE
    for x, y in [(0, 0), (w - 1, 0), (0, h - 1)]:
        check(f"main window corner {x},{y}", shown(main_at, x, y), root)

    if "popup" in places:
        popup_at = places["popup"]
        labels("popup label", popup_at, skin("popup_background.gif"), POPUP_LABEL_POINTS)

        def behind_popup(x, y):
            sx, sy = popup_at[0] + x * scale, popup_at[1] + y * scale
            mx, my = (sx - main_at[0]) // scale, (sy - main_at[1]) // scale
            if 0 <= mx < MAIN_SIZE[0] and 0 <= my < MAIN_SIZE[1]:
                return main_skin.getpixel((mx % main_skin.width, my % main_skin.height))
            return root

        w, h = POPUP_SIZE
        for x, y in [(0, 0), (w - 1, 0)]:
            check(f"popup corner {x},{y}", shown(popup_at, x, y), behind_popup(x, y))
    if "box" in places:
        labels("message box title", places["box"], skin("msgbox_background.gif"), BOX_LABEL_POINTS)
    if failures:
        print("mismatches: " + ", ".join(failures))
        return 1
    return 0


def parse(place):
    x, y = place.split(",")
    return int(x), int(y)


if __name__ == "__main__":
    sys.exit(main())
