#!/bin/sh
# Builds the Debian package, the static binary and the WebAssembly module
# twice, from two clones
# of the last commit in two different folders, with SOURCE_DATE_EPOCH left
# to the builds, and fails unless both builds give the same bytes.
set -eu
cd "$(dirname "$0")/.."
scratch=$PWD/build/reproducible
rm -rf "$scratch"
mkdir -p "$scratch"
unset SOURCE_DATE_EPOCH

for folder in first "second, elsewhere"; do
  git clone -q . "$scratch/$folder"
  (
    cd "$scratch/$folder"
    cmake --workflow --preset package >build.log 2>&1 &&
      cmake --workflow --preset static >>build.log 2>&1 &&
      cmake --preset wasm >>build.log 2>&1 &&
      cmake --build --preset wasm --target tarvex >>build.log 2>&1
  ) || {
    tail -n 40 "$scratch/$folder/build.log"
    exit 1
  }
done

status=0
for artifact in build/release/tarvex_1.00_amd64.deb build/static/tarvex build/wasm/tarvex.wasm; do
  if cmp "$scratch/first/$artifact" "$scratch/second, elsewhere/$artifact"; then
    echo "reproducible: $artifact ($(wc -c <"$scratch/first/$artifact") bytes, sha256 $(sha256sum <"$scratch/first/$artifact" | cut -c1-16))"
  else
    echo "not reproducible: $artifact" >&2
    status=1
  fi
done
exit $status
