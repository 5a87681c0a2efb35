#!/usr/bin/python3
"""Draws the app's images with cairo into Images/<name>@3x.png (pixel size = point size x 3).

Usage: draw_images.py --list          prints the image names, one a line
       draw_images.py OUTPUT_FOLDER   draws every image into that folder

All drawing is in points on a canvas scaled by 3, in the interface's palette. Point sizes:

| image | points | where it shows |
|---|---|---|
| avatarsSelected ... enhanceNotSelected | 24 x 24 | icon of a tab tile; white when chosen, grey otherwise |
| tabBarSelected | 80 x 60 | background of the chosen tab tile (the tile clips it to radius 10) |
| goodMark, badMark | 24 x 24 | mark beside the good and the bad example row |
| firstGood ... lastBad | 96 x 96 | example selfies, three to a row |
| settingsSelectedMark, settingsUnselectedMark | 24 x 24 | check of an option row (gender, quiz) |
| settingsSelectedStyles, settingsUnselectedStyles | 20 x 20 | check over a style tile's picture |
| firstPeriod ... lastPeriod | 120 x 120 | waiting-screen ring, a quarter more filled at each period |
| enhanceSlider | 50 x 50 | round handle of the before/after comparer (its natural size is the handle's size) |
| Buttons | 350 x 90 | glow behind the dark onboarding's continue control (a 60-point-high pill) |
| launchScreen | 375 x 812 | the launch screen, shown scaled to fill |
| onboardBackground | 375 x 812 | the dark onboarding's first step, behind its texts, shown scaled to fill |
| onboardPortrait | 240 x 300 | the dark onboarding's second step: one portrait card, shrunk to 0.55 in place |
| onboardPortraits | 300 x 240 | the dark onboarding's second step: a card of three portraits, grown into place |
"""

import math
import os
import sys

import cairo

SCALE = 3

YELLOW = 'FFE100'
PURPLE = 'DC87F0'
DARK = '1E1E1E'
BLACK = '0D0D0D'
GREY = '8F8F8F'
LIGHT = 'F4F4F4'
SILVER = 'C7C7C7'
WHITE = 'FFFFFF'


def rgb(hex_text):
    return tuple(int(hex_text[i:i + 2], 16) / 255 for i in (0, 2, 4))


def mix(a, b, t):
    """The colour t of the way from a to b, as a hex text."""
    return ''.join(f"{round((x + (y - x) * t) * 255):02X}" for x, y in zip(rgb(a), rgb(b)))


def paint(ctx, colour, alpha=1.0):
    ctx.set_source_rgba(*rgb(colour), alpha)


def rounded_rect(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def sparkle(ctx, cx, cy, size):
    """A four-pointed star with concave sides, as a closed path."""
    tips = [(0, -size), (size, 0), (0, size), (-size, 0)]
    ctx.move_to(cx + tips[0][0], cy + tips[0][1])
    for i in range(4):
        (ax, ay), (bx, by) = tips[i], tips[(i + 1) % 4]
        cxp, cyp = cx + (ax + bx) * 0.12, cy + (ay + by) * 0.12
        ctx.curve_to(cxp, cyp, cxp, cyp, cx + bx, cy + by)
    ctx.close_path()


def stroke_style(ctx, width):
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)


def check_mark(ctx, cx, cy, size, colour, width):
    ctx.move_to(cx - size * 0.45, cy + size * 0.02)
    ctx.line_to(cx - size * 0.12, cy + size * 0.33)
    ctx.line_to(cx + size * 0.45, cy - size * 0.3)
    stroke_style(ctx, width)
    paint(ctx, colour)
    ctx.stroke()


# Tab icons: one outline drawing in a 24-point box; the chosen state is white with a yellow accent, the other grey.

def icon_avatars(ctx, line, accent):
    ctx.arc(11, 8.5, 4, 0, 2 * math.pi)
    ctx.move_to(3.5, 20.5)
    ctx.curve_to(4.5, 15, 7.5, 13.5, 11, 13.5)
    ctx.curve_to(14.5, 13.5, 17.5, 15, 18.5, 20.5)
    paint(ctx, line)
    ctx.stroke()
    sparkle(ctx, 19.5, 5, 3)
    paint(ctx, accent)
    ctx.fill()


def icon_search(ctx, line, accent):
    ctx.arc(10.5, 10.5, 6.5, 0, 2 * math.pi)
    ctx.move_to(15.3, 15.3)
    ctx.line_to(20.5, 20.5)
    paint(ctx, line)
    ctx.stroke()
    sparkle(ctx, 10.5, 10.5, 3)
    paint(ctx, accent)
    ctx.fill()


def icon_wallpapers(ctx, line, accent):
    rounded_rect(ctx, 6, 2.5, 12, 19, 2.5)
    ctx.move_to(8.5, 17)
    ctx.line_to(11, 13.5)
    ctx.line_to(12.8, 15.5)
    ctx.line_to(14.3, 13.8)
    ctx.line_to(15.5, 15.5)
    paint(ctx, line)
    ctx.stroke()
    ctx.arc(14, 7.5, 1.7, 0, 2 * math.pi)
    paint(ctx, accent)
    ctx.fill()


def icon_enhance(ctx, line, accent):
    ctx.move_to(4, 20)
    ctx.line_to(13.5, 10.5)
    paint(ctx, line)
    ctx.stroke()
    sparkle(ctx, 17, 7, 4.5)
    sparkle(ctx, 7.5, 5.5, 2.2)
    sparkle(ctx, 19.5, 16, 2)
    paint(ctx, accent)
    ctx.fill()


def tab_icon(draw, selected):
    def image(ctx):
        stroke_style(ctx, 2.2 if selected else 1.8)
        draw(ctx, WHITE if selected else GREY, YELLOW if selected else GREY)
    return image


def tab_bar_selected(ctx):
    gradient = cairo.LinearGradient(0, 0, 80, 60)
    gradient.add_color_stop_rgb(0, *rgb(PURPLE))
    gradient.add_color_stop_rgb(1, *rgb(mix(PURPLE, DARK, 0.45)))
    rounded_rect(ctx, 0, 0, 80, 60, 10)
    ctx.set_source(gradient)
    ctx.fill_preserve()
    shine = cairo.LinearGradient(0, 0, 0, 30)
    shine.add_color_stop_rgba(0, 1, 1, 1, 0.22)
    shine.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(shine)
    ctx.fill()


# Marks

def disc(ctx, cx, cy, r, colour, alpha=1.0):
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    paint(ctx, colour, alpha)
    ctx.fill()


def outlined_disc(ctx, cx, cy, r, colour, alpha, outline):
    """A disc with a 1.5-point outline centred on its edge."""
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    paint(ctx, colour, alpha)
    ctx.fill_preserve()
    ctx.set_line_width(1.5)
    paint(ctx, outline)
    ctx.stroke()


def good_mark(ctx):
    disc(ctx, 12, 12, 11, YELLOW)
    check_mark(ctx, 12, 12, 11, DARK, 2.4)


def bad_mark(ctx):
    disc(ctx, 12, 12, 11, DARK)
    ctx.move_to(8.5, 8.5)
    ctx.line_to(15.5, 15.5)
    ctx.move_to(15.5, 8.5)
    ctx.line_to(8.5, 15.5)
    stroke_style(ctx, 2.4)
    paint(ctx, WHITE)
    ctx.stroke()


def settings_selected_mark(ctx):
    disc(ctx, 12, 12, 11, DARK)
    check_mark(ctx, 12, 12, 11, WHITE, 2.2)


def settings_unselected_mark(ctx):
    outlined_disc(ctx, 12, 12, 10.25, WHITE, 1.0, SILVER)


def settings_selected_styles(ctx):
    disc(ctx, 10, 10, 9.5, YELLOW)
    check_mark(ctx, 10, 10, 9.5, DARK, 2)


def settings_unselected_styles(ctx):
    outlined_disc(ctx, 10, 10, 8.75, WHITE, 0.2, WHITE)


# Example selfies: our own simple portraits in a 96-point square.

SKINS = ['F2C7A5', 'C98B5E', '8D5A3B', 'F5D6BE']
HAIRS = ['3B2A20', '1E1E1E', 'D9A441', '6B3E26']


def person(ctx, cx, cy, skin, hair, shirt, long_hair=False, tilt=0.0, sunglasses=False):
    """A head-and-shoulders portrait whose head is centred at (cx, cy), about 34 points wide."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(tilt)
    if long_hair:
        ctx.move_to(-20, 24)
        ctx.curve_to(-24, 0, -22, -26, 0, -26)
        ctx.curve_to(22, -26, 24, 0, 20, 24)
        ctx.close_path()
        paint(ctx, hair)
        ctx.fill()
    ctx.move_to(-34, 60)
    ctx.curve_to(-33, 32, -20, 26, 0, 26)
    ctx.curve_to(20, 26, 33, 32, 34, 60)
    ctx.close_path()
    paint(ctx, shirt)
    ctx.fill()
    ctx.rectangle(-7, 10, 14, 18)
    paint(ctx, mix(skin, DARK, 0.12))
    ctx.fill()
    ctx.save()
    ctx.scale(17, 21)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    paint(ctx, skin)
    ctx.fill()
    ctx.move_to(-17.5, -2)
    ctx.curve_to(-19, -20, -8, -25, 2, -24)
    ctx.curve_to(12, -23, 19, -16, 17.5, -2)
    ctx.curve_to(12, -12, 2, -14, -8, -11)
    ctx.curve_to(-12, -9, -15, -6, -17.5, -2)
    ctx.close_path()
    paint(ctx, hair)
    ctx.fill()
    if sunglasses:
        for x in (-12.5, 1.5):
            rounded_rect(ctx, x, -4.5, 11, 7.5, 3)
        paint(ctx, BLACK)
        ctx.fill()
        ctx.move_to(-1.5, -2)
        ctx.line_to(1.5, -2)
        stroke_style(ctx, 1.4)
        ctx.stroke()
        ctx.move_to(-10.5, -3)
        ctx.line_to(-7, -3)
        paint(ctx, WHITE, 0.5)
        stroke_style(ctx, 1)
        ctx.stroke()
    else:
        for x in (-6.5, 6.5):
            disc(ctx, x, -1, 1.9, DARK)
        ctx.move_to(-9.5, -6.5)
        ctx.line_to(-4, -7.2)
        ctx.move_to(4, -7.2)
        ctx.line_to(9.5, -6.5)
        paint(ctx, mix(hair, DARK, 0.3))
        stroke_style(ctx, 1.3)
        ctx.stroke()
        for x in (-10, 10):
            disc(ctx, x, 6, 3, PURPLE, 0.3)
    ctx.move_to(-5.5, 9.5)
    ctx.curve_to(-2.5, 13, 2.5, 13, 5.5, 9.5)
    paint(ctx, mix(skin, DARK, 0.55))
    stroke_style(ctx, 1.4)
    ctx.stroke()
    ctx.restore()


def selfie(background, draw_people, blur=False):
    def image(ctx):
        rounded_rect(ctx, 0, 0, 96, 96, 14)
        ctx.clip()
        paint(ctx, background)
        ctx.paint()
        if not blur:
            draw_people(ctx)
            return
        # Out of focus: draw small, then scale up with bilinear filtering, twice and slightly apart (camera shake).
        small = cairo.ImageSurface(cairo.FORMAT_ARGB32, 16, 16)
        small_ctx = cairo.Context(small)
        small_ctx.scale(16 / 96, 16 / 96)
        draw_people(small_ctx)
        for dx, alpha in ((-2.5, 0.55), (2.5, 0.8)):
            ctx.save()
            ctx.translate(dx, 0)
            ctx.scale(96 / 16, 96 / 16)
            pattern = cairo.SurfacePattern(small)
            pattern.set_filter(cairo.FILTER_BILINEAR)
            ctx.set_source(pattern)
            ctx.paint_with_alpha(alpha)
            ctx.restore()
    return image


def group(ctx):
    for cx, cy, size, skin, hair, shirt in ((24, 44, 0.62, SKINS[1], HAIRS[1], PURPLE),
                                            (72, 44, 0.62, SKINS[3], HAIRS[2], GREY),
                                            (48, 50, 0.7, SKINS[0], HAIRS[0], YELLOW)):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(size, size)
        person(ctx, 0, 0, skin, hair, shirt, long_hair=hair == HAIRS[2])
        ctx.restore()


EXAMPLES = {
    'firstGood': selfie(mix(YELLOW, WHITE, 0.7), lambda c: person(c, 48, 42, SKINS[0], HAIRS[0], DARK)),
    'secondGood': selfie(mix(PURPLE, WHITE, 0.7),
                         lambda c: person(c, 48, 42, SKINS[2], HAIRS[1], YELLOW, tilt=-0.08)),
    'lastGood': selfie(LIGHT, lambda c: person(c, 48, 42, SKINS[3], HAIRS[3], PURPLE, long_hair=True)),
    'firstBad': selfie(mix(GREY, WHITE, 0.6), group),
    'secondBad': selfie(mix(YELLOW, WHITE, 0.55),
                        lambda c: person(c, 48, 42, SKINS[1], HAIRS[2], DARK, long_hair=True, sunglasses=True)),
    'lastBad': selfie(mix(PURPLE, WHITE, 0.55), lambda c: person(c, 48, 42, SKINS[0], HAIRS[1], GREY),
                      blur=True),
}


def period(fraction, spark):
    def image(ctx):
        ctx.set_line_width(8)
        ctx.arc(60, 60, 52, 0, 2 * math.pi)
        paint(ctx, WHITE, 0.12)
        ctx.stroke()
        end = -math.pi / 2 + fraction * 2 * math.pi
        ctx.arc(60, 60, 52, -math.pi / 2, end)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        paint(ctx, YELLOW)
        ctx.stroke()
        tip_x, tip_y = 60 + 52 * math.cos(end), 60 + 52 * math.sin(end)
        glow = cairo.RadialGradient(tip_x, tip_y, 0, tip_x, tip_y, 12)
        glow.add_color_stop_rgba(0, *rgb(YELLOW), 0.6)
        glow.add_color_stop_rgba(1, *rgb(YELLOW), 0)
        ctx.set_source(glow)
        ctx.arc(tip_x, tip_y, 12, 0, 2 * math.pi)
        ctx.fill()
        sparkle(ctx, 60, 60, spark)
        paint(ctx, PURPLE)
        ctx.fill()
    return image


def enhance_slider(ctx):
    for r, alpha in ((24.5, 0.06), (23.5, 0.1), (22.5, 0.14)):
        disc(ctx, 25, 25.5, r, BLACK, alpha)
    disc(ctx, 25, 25, 21, WHITE)
    ctx.arc(25, 25, 20, 0, 2 * math.pi)
    ctx.set_line_width(2)
    paint(ctx, YELLOW)
    ctx.stroke()
    for tip, back in ((16, 21), (34, 29)):
        ctx.move_to(back, 19.5)
        ctx.line_to(tip, 25)
        ctx.line_to(back, 30.5)
    stroke_style(ctx, 2.4)
    paint(ctx, DARK)
    ctx.stroke()


def buttons(ctx):
    def pill_gradient(alpha):
        gradient = cairo.LinearGradient(0, 0, 350, 0)
        gradient.add_color_stop_rgba(0, *rgb(PURPLE), alpha)
        gradient.add_color_stop_rgba(1, *rgb(YELLOW), alpha)
        return gradient
    for inset in range(1, 15):
        rounded_rect(ctx, inset, inset, 350 - 2 * inset, 90 - 2 * inset, 45 - inset)
        ctx.set_source(pill_gradient(0.05))
        ctx.fill()
    rounded_rect(ctx, 15, 15, 320, 60, 30)
    ctx.set_source(pill_gradient(1))
    ctx.fill()


def launch_screen(ctx):
    paint(ctx, BLACK)
    ctx.paint()
    for x, y, r, colour, alpha in ((60, 180, 280, PURPLE, 0.35), (330, 690, 260, YELLOW, 0.22)):
        glow = cairo.RadialGradient(x, y, 0, x, y, r)
        glow.add_color_stop_rgba(0, *rgb(colour), alpha)
        glow.add_color_stop_rgba(1, *rgb(colour), 0)
        ctx.set_source(glow)
        ctx.paint()
    tile = cairo.LinearGradient(139.5, 358, 235.5, 454)
    tile.add_color_stop_rgb(0, *rgb(YELLOW))
    tile.add_color_stop_rgb(1, *rgb(PURPLE))
    rounded_rect(ctx, 139.5, 358, 96, 96, 26)
    ctx.set_source(tile)
    ctx.fill()
    disc(ctx, 187.5, 398, 13, DARK)
    ctx.move_to(163.5, 440)
    ctx.curve_to(165, 424, 175, 417, 187.5, 417)
    ctx.curve_to(200, 417, 210, 424, 211.5, 440)
    ctx.close_path()
    ctx.fill()
    sparkle(ctx, 214, 380, 8)
    paint(ctx, WHITE)
    ctx.fill()


def onboard_background(ctx):
    """Night sky in the palette: two soft glows, scattered stars and one large sparkle above the texts."""
    paint(ctx, BLACK)
    ctx.paint()
    for x, y, r, colour, alpha in ((300, 160, 300, PURPLE, 0.4), (40, 520, 280, YELLOW, 0.16)):
        glow = cairo.RadialGradient(x, y, 0, x, y, r)
        glow.add_color_stop_rgba(0, *rgb(colour), alpha)
        glow.add_color_stop_rgba(1, *rgb(colour), 0)
        ctx.set_source(glow)
        ctx.paint()
    for index in range(60):
        x = (index * 97.3) % 375
        y = (index * 53.9 + (index % 7) * 31) % 520
        disc(ctx, x, y, 0.6 + (index % 3) * 0.4, WHITE, 0.35 + (index % 4) * 0.15)
    sparkle(ctx, 260, 250, 22)
    paint(ctx, YELLOW)
    ctx.fill()
    sparkle(ctx, 110, 330, 12)
    paint(ctx, WHITE, 0.8)
    ctx.fill()


def portrait_card(width, height, background, draw_people):
    def image(ctx):
        rounded_rect(ctx, 0, 0, width, height, 24)
        ctx.clip()
        glow = cairo.LinearGradient(0, 0, width, height)
        glow.add_color_stop_rgb(0, *rgb(background))
        glow.add_color_stop_rgb(1, *rgb(DARK))
        ctx.set_source(glow)
        ctx.paint()
        draw_people(ctx)
    return image


def one_portrait(ctx):
    ctx.save()
    ctx.translate(120, 168)
    ctx.scale(2.6, 2.6)
    person(ctx, 0, -8, SKINS[3], HAIRS[2], YELLOW, long_hair=True)
    ctx.restore()


def three_portraits(ctx):
    for cx, cy, size, skin, hair, shirt in ((70, 120, 1.5, SKINS[1], HAIRS[3], YELLOW),
                                            (230, 120, 1.5, SKINS[0], HAIRS[1], LIGHT),
                                            (150, 132, 1.8, SKINS[2], HAIRS[2], PURPLE)):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(size, size)
        person(ctx, 0, 0, skin, hair, shirt, long_hair=hair != HAIRS[1])
        ctx.restore()


IMAGES = {
    'avatarsSelected': ((24, 24), tab_icon(icon_avatars, True)),
    'avatarsNotSelected': ((24, 24), tab_icon(icon_avatars, False)),
    'searchSelected': ((24, 24), tab_icon(icon_search, True)),
    'searchNotSelected': ((24, 24), tab_icon(icon_search, False)),
    'wallpapersSelected': ((24, 24), tab_icon(icon_wallpapers, True)),
    'wallpapersNotSelected': ((24, 24), tab_icon(icon_wallpapers, False)),
    'enhanceSelected': ((24, 24), tab_icon(icon_enhance, True)),
    'enhanceNotSelected': ((24, 24), tab_icon(icon_enhance, False)),
    'tabBarSelected': ((80, 60), tab_bar_selected),
    'goodMark': ((24, 24), good_mark),
    'badMark': ((24, 24), bad_mark),
    **{name: ((96, 96), draw) for name, draw in EXAMPLES.items()},
    'settingsSelectedMark': ((24, 24), settings_selected_mark),
    'settingsUnselectedMark': ((24, 24), settings_unselected_mark),
    'settingsSelectedStyles': ((20, 20), settings_selected_styles),
    'settingsUnselectedStyles': ((20, 20), settings_unselected_styles),
    'firstPeriod': ((120, 120), period(0.25, 9)),
    'secondPeriod': ((120, 120), period(0.5, 13)),
    'thirdPeriod': ((120, 120), period(0.75, 17)),
    'lastPeriod': ((120, 120), period(0.95, 21)),
    'enhanceSlider': ((50, 50), enhance_slider),
    'Buttons': ((350, 90), buttons),
    'launchScreen': ((375, 812), launch_screen),
    'onboardBackground': ((375, 812), onboard_background),
    'onboardPortrait': ((240, 300), portrait_card(240, 300, PURPLE, one_portrait)),
    'onboardPortraits': ((300, 240), portrait_card(300, 240, mix(PURPLE, YELLOW, 0.5), three_portraits)),
}


def draw(folder):
    os.makedirs(folder, exist_ok=True)
    for name, ((width, height), drawing) in IMAGES.items():
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width * SCALE, height * SCALE)
        ctx = cairo.Context(surface)
        ctx.scale(SCALE, SCALE)
        drawing(ctx)
        surface.write_to_png(os.path.join(folder, f"{name}@3x.png"))


if __name__ == '__main__':
    if sys.argv[1:] == ['--list']:
        print('\n'.join(IMAGES))
    elif len(sys.argv) == 2:
        draw(sys.argv[1])
    else:
        sys.exit(__doc__)
