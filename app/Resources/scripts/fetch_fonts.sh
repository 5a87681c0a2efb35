#!/usr/bin/env bash
# Fetches the app's fonts from the npm registry: the fontsource packages, pinned by version and by the checksum of the
# packed archive. Copies the Latin files of the weights the screens use, untouched, with each package's licence into
# Fonts/, and writes Fonts/fonts.txt with each file's PostScript name as fc-scan reads it (and the other names the
# screens use for it). Run by hand when a version
# changes; the fetched files are committed, so a build needs no network.
set -euo pipefail
fonts=$(cd "$(dirname "$0")/../Fonts" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# package, version, sha256 of the packed archive, name of the copied licence, weights
packages=(
  "@fontsource/golos-text 5.3.0 7cb2c7e7937dabca661af46083f2297649be8abf9a268464096c1e3f512ccc57 LICENSE-GolosText.txt 400 500 600 700"
  "@fontsource/roboto-mono 5.3.0 9825f59e72dab7ef3f96e6af79407d97844ba50927ae57f2c9c60199daa9ef62 LICENSE-RobotoMono.txt 400 500"
  "@fontsource/syncopate 5.3.0 2a8380af9d57c5f517b6866bd8fc2856b661936b23b727d7d2f36fa9e60772f1 LICENSE-Syncopate.txt 700"
)
# The names the screens use for a file that carries another PostScript name: the titles' "GolosText-DemiBold" is the
# package's 600 weight, "GolosText-SemiBold".
declare -A also_named=([GolosText-SemiBold]=GolosText-DemiBold)

rm -f "$fonts"/*.woff "$fonts"/LICENSE-*.txt
for entry in "${packages[@]}"; do
  read -r package version sha256 licence weights <<<"$entry"
  slug=${package#@fontsource/}
  archive=$(cd "$work" && npm pack --silent "$package@$version")
  echo "$sha256  $work/$archive" | sha256sum --check --quiet
  mkdir "$work/$slug"
  tar -xzf "$work/$archive" -C "$work/$slug"
  cp "$work/$slug/package/LICENSE" "$fonts/$licence"
  for weight in $weights; do
    cp "$work/$slug/package/files/$slug-latin-$weight-normal.woff" "$fonts/"
  done
done

{
  echo "# Font files of the bundle, the PostScript name each carries (read with fc-scan by scripts/fetch_fonts.sh), and the"
  echo "# further names the screens use for it."
  echo "# file	PostScript name	[also named ...]"
  for file in "$fonts"/*.woff; do
    name=$(fc-scan --format '%{postscriptname}' "$file")
    echo "$(basename "$file")	$name${also_named[$name]:+	${also_named[$name]}}"
  done
} >"$fonts/fonts.txt"
cat "$fonts/fonts.txt"
