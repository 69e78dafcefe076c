#!/bin/sh
# Builds the Debian package from a build tree, checks it with lintian
# (any E: or W: line fails), unpacks it into a scratch folder and runs the
# unpacked command on a conversion.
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

command -v lintian >/dev/null || {
  echo "lintian is needed: apt-get install lintian" >&2
  exit 1
}
status=0
lintian --allow-root "$deb" >"$scratch/lintian.log" 2>&1 || status=$?
if grep -E '^[EW]: ' "$scratch/lintian.log"; then
  echo "lintian found the faults above" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  cat "$scratch/lintian.log"
  echo "lintian could not check the package (status $status)" >&2
  exit 1
fi
echo "lintian: no E: or W: line"

dpkg-deb -x "$deb" "$scratch/root"
for file in usr/share/man/man1/tarvex.1.gz usr/share/doc/tarvex/copyright \
  usr/share/doc/tarvex/changelog.gz usr/share/bash-completion/completions/tarvex \
  usr/share/zsh/vendor-completions/_tarvex usr/share/fish/vendor_completions.d/tarvex.fish; do
  test -f "$scratch/root/$file" || {
    echo "the package lacks $file" >&2
    exit 1
  }
done
out=$("$scratch/root/usr/bin/tarvex" 255 =16)
if [ "$out" != "255 base 10 = FF base 16" ]; then
  echo "unpacked command printed: $out" >&2
  exit 1
fi
echo "unpacked command: $out"
