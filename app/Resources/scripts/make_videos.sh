#!/usr/bin/env bash
# Makes the four onboarding videos with ffmpeg from synthetic sources in the interface's palette: portrait 360 x 640,
# 30 frames a second, H.264 in MP4, each a few hundred kilobytes at most. Names and extensions are the ones the
# screens ask for, case included.
#   welcomeVideo.mp4   5 s, with sound: drifting radial glow, the app's name fading in (full-screen video onboarding)
#   stSecondVideo.MP4  4 s: yellow cells of the game of life on dark (carousel card 1)
#   maSecondVideo.MP4  4 s: turning spiral of purple, dark and yellow (carousel card 2)
#   elSecondVideo.MP4  4 s: Sierpinski carpet tinted by a purple-to-yellow gradient (carousel card 3)
# Usage: make_videos.sh OUTPUT_FOLDER FONT_FILE
set -euo pipefail
out=$1
font=$2
mkdir -p "$out"

encode=(-c:v libx264 -profile:v high -pix_fmt yuv420p -crf 30 -movflags +faststart -map_metadata -1
        -fflags +bitexact -flags:v +bitexact)
ffmpeg=(ffmpeg -hide_banner -loglevel error -nostdin -y)

"${ffmpeg[@]}" \
  -f lavfi -i "gradients=s=360x640:r=30:d=5:c0=0x0D0D0D:c1=0xDC87F0:c2=0xFFE100:c3=0x1E1E1E:n=4:speed=0.015:type=radial:seed=7,drawtext=fontfile='$font':text=Orvelle:fontsize=64:fontcolor=white:x=(w-text_w)/2:y=(h-text_h)/2:alpha='min(1,max(0,(t-0.8)/1.2))'" \
  -f lavfi -i "sine=f=523.25:d=5" -f lavfi -i "sine=f=659.25:d=5" \
  -filter_complex "[1][2]amix=inputs=2,volume=0.3,afade=t=in:d=0.5,afade=t=out:st=4.2:d=0.8[a]" \
  -map 0:v -map "[a]" -t 5 "${encode[@]}" -c:a aac -b:a 48k "$out/welcomeVideo.mp4"

"${ffmpeg[@]}" \
  -f lavfi -i "life=s=60x108:r=10:ratio=0.2:seed=11:mold=0:life_color=0xFFE100:death_color=0x1E1E1E,scale=360:648:flags=neighbor,crop=360:640,fps=30" \
  -t 4 "${encode[@]}" "$out/stSecondVideo.MP4"

"${ffmpeg[@]}" \
  -f lavfi -i "gradients=s=360x640:r=30:d=4:c0=0xDC87F0:c1=0x1E1E1E:c2=0xFFE100:c3=0x0D0D0D:n=4:speed=0.03:type=spiral:seed=3" \
  -t 4 "${encode[@]}" "$out/maSecondVideo.MP4"

"${ffmpeg[@]}" \
  -f lavfi -i "sierpinski=s=360x640:r=30:type=carpet:seed=5:jump=1" \
  -f lavfi -i "gradients=s=360x640:r=30:d=4:c0=0xDC87F0:c1=0xFFE100:speed=0.05:seed=9" \
  -filter_complex "[0]format=gbrp,lutrgb=r=val*0.9+20:g=val*0.9+20:b=val*0.9+20[s];[1]format=gbrp[g];[s][g]blend=all_mode=multiply" \
  -t 4 "${encode[@]}" "$out/elSecondVideo.MP4"
