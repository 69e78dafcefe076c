#!/bin/sh
# Builds the Debian package from a build tree, unpacks it into a scratch
# folder and runs the unpacked command on a conversion.
set -eu
build=$1
scratch=$build/package-test
rm -rf "$scratch"
mkdir -p "$scratch"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" || {
  cat "$scratch/cpack.log"
  exit 1
}
deb=$(ls "$scratch"/*.deb)
dpkg-deb -f "$deb" Package Version Section Maintainer Depends
dpkg-deb -x "$deb" "$scratch/root"

test -f "$scratch/root/usr/share/man/man1/tarvex.1"
out=$("$scratch/root/usr/bin/tarvex" 255 =16)
if [ "$out" != "255 base 10 = FF base 16" ]; then
  echo "unpacked command printed: $out" >&2
  exit 1
fi
echo "unpacked command: $out"
