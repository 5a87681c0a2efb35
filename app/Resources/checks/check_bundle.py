#!/usr/bin/python3
"""Checks the built resource bundle: every image the screens name decodes as a PNG at three times its point size,
every video is a short portrait H.264 MP4 under its exact name, every font file of the manifest carries the PostScript
name the manifest gives and every font name the screens use has a file, and the vector animation is there.

Usage: check_bundle.py BUNDLE_FOLDER SCRIPTS_FOLDER
"""

import hashlib
import json
import os
import subprocess
import sys
import unittest

import cairo

BUNDLE = SCRIPTS = ''

# The names the screens ask for, exactly as written there.
IMAGES = ['avatarsSelected', 'avatarsNotSelected', 'searchSelected', 'searchNotSelected', 'wallpapersSelected',
          'wallpapersNotSelected', 'enhanceSelected', 'enhanceNotSelected', 'tabBarSelected', 'goodMark', 'badMark',
          'firstGood', 'firstBad', 'secondGood', 'secondBad', 'lastGood', 'lastBad', 'settingsSelectedMark',
          'settingsUnselectedMark', 'settingsSelectedStyles', 'settingsUnselectedStyles', 'firstPeriod',
          'secondPeriod', 'thirdPeriod', 'lastPeriod', 'enhanceSlider', 'Buttons', 'launchScreen',
          'onboardBackground', 'onboardPortrait', 'onboardPortraits']
VIDEOS = ['welcomeVideo.mp4', 'stSecondVideo.MP4', 'maSecondVideo.MP4', 'elSecondVideo.MP4']
FONTS = ['GolosText-Regular', 'GolosText-Medium', 'GolosText-DemiBold', 'GolosText-SemiBold', 'GolosText-Bold',
         'RobotoMono-Regular', 'RobotoMono-Medium', 'Syncopate-Bold']


class ImagesTest(unittest.TestCase):
    def test_every_named_image_decodes_at_three_times_its_point_size(self):
        sys.path.insert(0, SCRIPTS)
        from draw_images import IMAGES as drawn
        self.assertEqual(sorted(drawn), sorted(IMAGES))
        for name in IMAGES:
            with self.subTest(name):
                (width, height), _ = drawn[name]
                surface = cairo.ImageSurface.create_from_png(os.path.join(BUNDLE, 'Images', f'{name}@3x.png'))
                self.assertEqual((surface.get_width(), surface.get_height()), (width * 3, height * 3))
                alpha = surface.get_data()[3::4]
                self.assertTrue(any(alpha), 'the image is fully transparent')


class VideosTest(unittest.TestCase):
    def probe(self, path):
        output = subprocess.run(['ffprobe', '-v', 'error', '-print_format', 'json', '-show_format', '-show_streams',
                                 path], check=True, capture_output=True, text=True).stdout
        return json.loads(output)

    def test_videos_are_short_portrait_h264_mp4_under_their_exact_names(self):
        self.assertEqual(sorted(os.listdir(os.path.join(BUNDLE, 'Videos'))), sorted(VIDEOS))
        for name in VIDEOS:
            with self.subTest(name):
                path = os.path.join(BUNDLE, 'Videos', name)
                info = self.probe(path)
                self.assertIn('mp4', info['format']['format_name'])
                self.assertTrue(3 <= float(info['format']['duration']) <= 6)
                self.assertLess(os.path.getsize(path), 1_000_000)
                video = [s for s in info['streams'] if s['codec_type'] == 'video']
                self.assertEqual(len(video), 1)
                self.assertEqual(video[0]['codec_name'], 'h264')
                self.assertGreater(video[0]['height'], video[0]['width'])

    def test_welcome_video_has_sound(self):
        info = self.probe(os.path.join(BUNDLE, 'Videos', 'welcomeVideo.mp4'))
        self.assertIn('audio', [s['codec_type'] for s in info['streams']])

    def test_videos_differ(self):
        digests = set()
        for name in VIDEOS:
            with open(os.path.join(BUNDLE, 'Videos', name), 'rb') as file:
                digests.add(hashlib.sha256(file.read()).hexdigest())
        self.assertEqual(len(digests), len(VIDEOS))


class FontsTest(unittest.TestCase):
    def test_manifest_names_match_the_files_and_cover_every_font_name(self):
        provided = []
        with open(os.path.join(BUNDLE, 'Fonts', 'fonts.txt'), encoding='utf-8') as manifest:
            for line in manifest:
                fields = line.split()
                if fields and not line.startswith('#'):
                    file, name, *also_named = fields
                    with self.subTest(file):
                        found = subprocess.run(['fc-scan', '--format', '%{postscriptname}',
                                                os.path.join(BUNDLE, 'Fonts', file)],
                                               check=True, capture_output=True, text=True).stdout
                        self.assertEqual(found, name)
                    provided += [name, *also_named]
        self.assertEqual(sorted(provided), sorted(FONTS))


class AnimationTest(unittest.TestCase):
    def test_animation_is_bundled(self):
        with open(os.path.join(BUNDLE, 'Animations', 'animatedBenefits.json'), encoding='utf-8') as file:
            animation = json.load(file)
        self.assertTrue(animation['layers'])


if __name__ == '__main__':
    BUNDLE, SCRIPTS = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
