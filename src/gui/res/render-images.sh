#!/bin/sh
# Renders the drawings in svg/ into the PNG files in images/ that the program uses.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tool=$(mktemp -d)/RenderSvg
trap 'rm -rf "$(dirname "$tool")"' EXIT
# shellcheck disable=SC2046
g++ -std=c++20 -fPIC -o "$tool" "$here/tools/RenderSvg.cpp" $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
export QT_QPA_PLATFORM=offscreen
render() { "$tool" "$here/svg/$1.svg" "$here/images/$2.png" "$3" "$4"; }
render toolbar toolbar 680 32
render toolbar toolbar@2x 1360 64
render qm530 qm530 32 32
render qm530 qm530-64 64 64
# The device dialogs' weekday boxes.
for box in box-unticked box-ticked box-transferred box-under-mouse; do
    render "$box" "$box" 32 32
done
# The desktop icon in the hicolor sizes that the install target ships.
mkdir -p "$here/icons"
for size in 16 24 32 48 64 128 256; do
    "$tool" "$here/svg/qm530.svg" "$here/icons/qm530-$size.png" "$size" "$size"
done
