#!/usr/bin/python3
"""Writes the animated onboarding's vector animation (Lottie / bodymovin JSON) to Animations/animatedBenefits.json.

The scene, 375 x 812 points at 60 frames a second, runs 240 frames (4.0 s) and is played once:
  frames   0-36   an avatar card pops up at the top, sparkles around it twinkle for the whole run
  frames  24-48   the title "Your AI photo studio" rises into place
  frames  48-114  three benefit rows slide in from the right, one after the other
  frames 130-160  the continue button (yellow pill with "Continue") pops in; the screen's transparent continue button
                  lies over it and takes touches once the play has finished. Its frame in the scene: centre
                  (187.5, 744), 315 x 56.
Texts are glyph outlines of the bundled Golos Text fonts (the player draws no text layers), taken from cairo's text
paths with fontconfig limited to the Fonts folder. Run by hand after a change; the JSON is committed.

Usage: make_animation.py OUTPUT_FILE
"""

import json
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FONTS = os.path.normpath(os.path.join(HERE, '..', 'Fonts'))

# Fontconfig must see only the bundled fonts before cairo first asks it for one.
_config_folder = tempfile.mkdtemp()
with open(os.path.join(_config_folder, 'fonts.conf'), 'w', encoding='utf-8') as _config:
    _config.write(f'<?xml version="1.0"?><fontconfig><dir>{FONTS}</dir>'
                  f'<cachedir>{_config_folder}</cachedir></fontconfig>')
os.environ['FONTCONFIG_FILE'] = os.path.join(_config_folder, 'fonts.conf')

import cairo  # noqa: E402  (after the fontconfig set-up above)

sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from draw_images import DARK, LIGHT, PURPLE, WHITE, YELLOW, rgb, rounded_rect, sparkle  # noqa: E402

WIDTH, HEIGHT, FPS, FRAMES = 375, 812, 60, 240
EASE_OUT = {'i': {'x': [0.2], 'y': [1]}, 'o': {'x': [0.3], 'y': [0]}}
FONT_FILES = {  # family and weight as cairo asks fontconfig, and the file that must answer
    ('Golos Text', cairo.FONT_WEIGHT_BOLD): 'golos-text-latin-700-normal.woff',
    ('Golos Text Medium', cairo.FONT_WEIGHT_NORMAL): 'golos-text-latin-500-normal.woff',
    ('Golos Text SemiBold', cairo.FONT_WEIGHT_NORMAL): 'golos-text-latin-600-normal.woff',
}


def colour(hex_text):
    return [round(c, 4) for c in rgb(hex_text)] + [1]


def static(value):
    return {'a': 0, 'k': value}


def animated(keys):
    """Keyframes [(frame, value), ...] eased out between each pair."""
    frames = [{'t': t, 's': v, 'e': keys[i + 1][1], **EASE_OUT} for i, (t, v) in enumerate(keys[:-1])]
    return {'a': 1, 'k': frames + [{'t': keys[-1][0]}]}


def lottie_paths(build):
    """Runs build(ctx) on a scratch cairo context and returns its path as Lottie path shapes."""
    ctx = cairo.Context(cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None))
    build(ctx)
    shapes, current = [], None

    def finish(closed):
        if current and len(current['v']) > 1:
            if closed and math.dist(current['v'][0], current['v'][-1]) < 1e-3:
                current['i'][0] = current['i'].pop()
                current['v'].pop()
                current['o'].pop()
            shapes.append({'ty': 'sh', 'ks': static({**current, 'c': closed})})

    for kind, points in ctx.copy_path():
        if kind == cairo.PATH_MOVE_TO:
            finish(False)
            current = {'v': [points], 'i': [(0, 0)], 'o': [(0, 0)]}
        elif kind == cairo.PATH_LINE_TO:
            current['v'].append(points)
            current['i'].append((0, 0))
            current['o'].append((0, 0))
        elif kind == cairo.PATH_CURVE_TO:
            x1, y1, x2, y2, x3, y3 = points
            last_x, last_y = current['v'][-1]
            current['o'][-1] = (x1 - last_x, y1 - last_y)
            current['v'].append((x3, y3))
            current['i'].append((x2 - x3, y2 - y3))
            current['o'].append((0, 0))
        else:
            finish(True)
            current = None
    finish(False)
    for shape in shapes:
        for key in ('v', 'i', 'o'):
            shape['ks']['k'][key] = [[round(x, 2), round(y, 2)] for x, y in shape['ks']['k'][key]]
    return shapes


def text_paths(text, family, weight, size, align='left'):
    """Glyph outlines of a text whose baseline starts at (0, 0), or is centred on x = 0."""
    def build(ctx):
        ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL, weight)
        ctx.set_font_size(size)
        x = -ctx.text_extents(text).x_advance / 2 if align == 'center' else 0
        ctx.move_to(x, 0)
        ctx.text_path(text)
    return lottie_paths(build)


def fill(hex_text, opacity=100):
    return {'ty': 'fl', 'c': static(colour(hex_text)), 'o': static(opacity), 'r': 1}


def gradient_fill(start, end, colours, radial=False):
    stops = []
    for position, (hex_text, _) in colours:
        stops += [position] + colour(hex_text)[:3]
    for position, (_, opacity) in colours:
        stops += [position, opacity]
    return {'ty': 'gf', 'o': static(100), 'r': 1, 't': 2 if radial else 1, 's': static(start), 'e': static(end),
            'g': {'p': len(colours), 'k': static(stops)}, 'h': static(0), 'a': static(0)}


def stroke(hex_text, width):
    return {'ty': 'st', 'c': static(colour(hex_text)), 'o': static(100), 'w': static(width), 'lc': 2, 'lj': 2,
            'ml': 4}


def group(*items, position=(0, 0), scale=None):
    transform = {'ty': 'tr', 'p': static(list(position)), 'a': static([0, 0]), 'r': static(0), 'o': static(100),
                 's': scale or static([100, 100]), 'sk': static(0), 'sa': static(0)}
    return {'ty': 'gr', 'it': [*items, transform]}


def rect(width, height, radius, centre=(0, 0)):
    return {'ty': 'rc', 'd': 1, 's': static([width, height]), 'p': static(list(centre)), 'r': static(radius)}


def ellipse(width, height, centre=(0, 0)):
    return {'ty': 'el', 'd': 1, 's': static([width, height]), 'p': static(list(centre))}


def layer(index, name, shapes, position, opacity=None, scale=None):
    return {'ddd': 0, 'ind': index, 'ty': 4, 'nm': name, 'sr': 1, 'ao': 0, 'ip': 0, 'op': FRAMES, 'st': 0, 'bm': 0,
            'ks': {'o': opacity or static(100), 'r': static(0), 'p': position, 'a': static([0, 0, 0]),
                   's': scale or static([100, 100, 100])},
            'shapes': shapes}


def appear(start, length=30):
    return animated([(start, [0]), (start + length, [100])])


def pop(start):
    return animated([(start, [60, 60, 100]), (start + 18, [106, 106, 100]), (start + 28, [100, 100, 100])])


def twinkle(offset):
    keys = [(t, [100, 100, 100] if (t - offset) % 60 == 0 else [55, 55, 100]) for t in range(offset, FRAMES, 30)]
    return animated([(0, [100, 100, 100])] + keys + [(FRAMES, [100, 100, 100])])


def star(size, hex_text):
    return group(*lottie_paths(lambda ctx: sparkle(ctx, 0, 0, size)), fill(hex_text))


def avatar_bust(scale):
    def shoulders(ctx):
        ctx.move_to(-56 * scale, 66 * scale)
        ctx.curve_to(-54 * scale, 30 * scale, -30 * scale, 18 * scale, 0, 18 * scale)
        ctx.curve_to(30 * scale, 18 * scale, 54 * scale, 30 * scale, 56 * scale, 66 * scale)
        ctx.close_path()
    return group(ellipse(60 * scale, 60 * scale, (0, -22 * scale)), *lottie_paths(shoulders), fill(DARK))


def row_icon(kind):
    if kind == 'avatars':
        return [group(avatar_bust(0.22), position=(0, 2)), group(rect(40, 40, 20), fill(YELLOW))]
    if kind == 'enhance':
        return [star(11, WHITE), group(rect(40, 40, 20), fill(PURPLE))]

    def frame(ctx):
        rounded_rect(ctx, -7, -10, 14, 20, 3)
        ctx.move_to(-4, 6)
        ctx.line_to(-1, 1.5)
        ctx.line_to(1.2, 4)
        ctx.line_to(4, 0.5)
    return [group(*lottie_paths(frame), stroke(YELLOW, 2)), group(rect(40, 40, 20), fill(DARK))]


def benefit_row(index, kind, text, start, y):
    items = [group(*text_paths(text, 'Golos Text Medium', cairo.FONT_WEIGHT_NORMAL, 15), fill(DARK),
                   position=(-82, 6)),
             group(*row_icon(kind), position=(-125, 0)),
             group(rect(315, 64, 18), fill(LIGHT))]
    position = animated([(start, [247.5, y, 0]), (start + 30, [187.5, y, 0])])
    return layer(index, f'row {kind}', items, position, opacity=appear(start))


def scene():
    hero = [group(avatar_bust(1.2), position=(0, 14)),
            group(rect(220, 220, 36), gradient_fill([-110, -110], [110, 110], [(0, (YELLOW, 1)), (1, (PURPLE, 1))]))]
    background = [group(ellipse(460, 460), gradient_fill([0, 0], [230, 0], [(0, (PURPLE, 0.45)), (1, (PURPLE, 0))],
                                                         radial=True), position=(30, 150)),
                  group(ellipse(420, 420), gradient_fill([0, 0], [210, 0], [(0, (YELLOW, 0.5)), (1, (YELLOW, 0))],
                                                         radial=True), position=(350, 420)),
                  group(rect(WIDTH, HEIGHT, 0, (WIDTH / 2, HEIGHT / 2)), fill(WHITE))]
    button = [group(*text_paths('Continue', 'Golos Text SemiBold', cairo.FONT_WEIGHT_NORMAL, 17, 'center'),
                    fill(DARK), position=(0, 6)),
              group(rect(315, 56, 28), fill(YELLOW))]
    layers = [
        layer(1, 'continue button', button, static([187.5, 744, 0]), opacity=appear(130, 16), scale=pop(130)),
        benefit_row(2, 'avatars', 'Avatars from your selfies', 48, 520),
        benefit_row(3, 'enhance', 'Sharper photos in a tap', 66, 594),
        benefit_row(4, 'wallpapers', 'Wallpapers from a few words', 84, 668),
        layer(5, 'title', [group(*text_paths('Your AI photo studio', 'Golos Text', cairo.FONT_WEIGHT_BOLD, 30,
                                             'center'), fill(DARK))],
              animated([(24, [187.5, 462, 0]), (48, [187.5, 442, 0])]), opacity=appear(24, 24)),
        layer(6, 'sparkle white', [star(14, WHITE)], static([262, 158, 0]), opacity=appear(20, 12),
              scale=twinkle(30)),
        layer(7, 'sparkle purple', [star(11, PURPLE)], static([62, 120, 0]), opacity=appear(26, 12),
              scale=twinkle(45)),
        layer(8, 'sparkle yellow', [star(12, YELLOW)], static([318, 330, 0]), opacity=appear(32, 12),
              scale=twinkle(60)),
        layer(9, 'avatar card', hero, static([187.5, 236, 0]), opacity=appear(0, 16), scale=pop(0)),
        layer(10, 'background', background, static([0, 0, 0])),
    ]
    return {'v': '5.5.2', 'fr': FPS, 'ip': 0, 'op': FRAMES, 'w': WIDTH, 'h': HEIGHT, 'nm': 'animatedBenefits',
            'ddd': 0, 'assets': [], 'layers': layers}


def check_fonts():
    """Stops when fontconfig would answer a family with another file than the bundled one."""
    for (family, weight), expected in FONT_FILES.items():
        weight_name = 'bold' if weight == cairo.FONT_WEIGHT_BOLD else 'regular'
        found = subprocess.run(['fc-match', '-f', '%{file}', f'{family}:weight={weight_name}'], check=True,
                               capture_output=True, text=True).stdout
        if os.path.basename(found) != expected:
            sys.exit(f"{family} ({weight_name}) resolves to {found}, not {expected}")


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    check_fonts()
    with open(sys.argv[1], 'w', encoding='utf-8') as output:
        json.dump(scene(), output, separators=(',', ':'))
        output.write('\n')
