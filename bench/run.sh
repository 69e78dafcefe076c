#!/usr/bin/env bash
# Measures tarvex against the floor of what its work costs and prints each
# figure beside its goal; exits 1 when any goal is missed, so that a missed
# goal is never taken for a pass.
#
#   bash bench/run.sh            from the project's root
#   bash bench/run.sh --package  the npm package's rows alone (7 and 8)
#
# TARVEX_GOAL_SLACK widens every goal by its factor (a "max" times it, a
# "min" over it): CI runs the package's rows with 1.25, so that a shared
# machine's noise passes and a regression of a quarter or more does not.
#
# Instructions come from valgrind's callgrind (repeatable, whatever else
# the machine does), per result line with start-up taken off: the cost of a
# one-line run is subtracted. Wall times are the best of interleaved rounds,
# so that the machine's load falls on both sides alike: calls through
# posix_spawn (bench/spawn_loop.c), pipes timed from this shell. Peak
# memory comes from /usr/bin/time -v, the page's times from headless
# Chromium (bench/page_timing.mjs), the npm package's from Node
# (bench/node_timing.mjs in bulk, bench/percall_timing.mjs a value a call,
# against the peers that bench/package.json pins). The microbenchmarks run
# last.
set -euo pipefail
cd "$(dirname "$0")/.."

# The goals: name, what is compared, at most (max) or at least (min). The
# start-up and memory goals keep today's figures: no regression. The
# module's is 14.5 KiB: the working records each field typed with its own
# minus (some 340 bytes), so that the lesson's sentences about it come
# from the engine.
GOALS='
startup            instructions of tarvex 255 =16 / a minimal C program         max 1.2
startup_static     instructions of the static tarvex 255 =16                     max 5000
startup_wall       wall time of tarvex 255 =16 / the minimal C program           max 1.2
spawn_static       per call: static tarvex / static minimal C                    max 1.15
spawn_speedup      per call: static tarvex / dynamic tarvex                      max 0.6
floor_whole_2_8_16 per line, whole numbers into =2 =8 =16: tarvex / floor.c      max 1.3
floor_whole        per line, whole numbers into =2-36: tarvex / floor.c          max 1.3
floor_fraction     per line, fractions into =2-36: tarvex / floor.c              max 1.15
floor_point        per line, points into =2-36: tarvex / floor.c                 max 1.15
pipe               rate into a pipe: tarvex / floor.c                            min 0.9
static_whole       per line, whole numbers into =2-36: static / dynamic          max 1.05
static_fraction    per line, fractions into =2-36: static / dynamic              max 1.05
static_point       per line, points into =2-36: static / dynamic                 max 1.05
bc                 instructions per conversion: bc / tarvex                      min 50
memory             peak KiB, 3,500,000 lines / 1.2 x (one conversion + arguments) max 1
text               release text bytes                                            max 65536
startup_extra      start-up instructions above those of the minimal C program   max 10241
wasm_bytes         the WebAssembly module, bytes                                 max 14848
page_bytes         the page with its seven languages, bytes                      max 122880
page_first_ms      ms from navigation to the first result                       max 100
page_script        script start to first result: the page / with a do-nothing module max 1.25
page_run_ms        ms for one run of 7 =2-36 in the page, median of 200          max 1
node_bin           per line: the npm bin / (its Node floor + the engine, cold)   max 1.10
node_run_cold      per line: run(), stdout read, cold / (engine + string floor, cold) max 1.20
node_run_warm      per line: run(), stdout read, warm / (engine + string floor, warm) max 1.25
node_onwrite       per line: run() with onWrite / the engine, each write sliced  max 1.20
call_whole         per call: run([String(i), "=16"]) / bignumber.js toString(16) max 1
call_anybase       per call: run([String(i), "=16"]) / any-base dec to hex       max 1
call_point         per call: run([i + ".1", "=3"]) / bignumber.js toString(3)    max 1
call_working_us    per call: working([i + ".1", "=3"], 0), microseconds          max 20
call_exercise_us   per call: exercise(level, seed), microseconds                 max 20
call_check_us      per call: check() of a wrong answer, microseconds             max 50
call_bits_us       per call: bits(u), microseconds                               max 1
call_signed_us     per call: asSigned(u, 32), microseconds                       max 1
call_float32_us    per call: asFloat32(u), microseconds                          max 1
node_memory        peak MiB of the npm bin writing 200 MB                        max 120
'
rows=all
[ "${1:-}" = --package ] && rows=package
slack=${TARVEX_GOAL_SLACK:-1}
missed=0
# Prints one figure with its goal, and counts a miss.
report() {
  local name=$1 value=$2 detail=$3
  local line
  line=$(awk -v n="$name" '$1 == n' <<<"$GOALS")
  local direction limit
  direction=$(awk '{ print $(NF - 1) }' <<<"$line")
  limit=$(awk '{ print $NF }' <<<"$line")
  if [ "$slack" != 1 ]; then
    local widened
    widened=$(awk -v l="$limit" -v s="$slack" -v d="$direction" \
      'BEGIN { printf "%.4g", d == "max" ? l * s : l / s }')
    detail="goal $limit widened $slack times; $detail"
    limit=$widened
  fi
  local verdict
  verdict=$(awk -v v="$value" -v l="$limit" -v d="$direction" \
    'BEGIN { print (d == "max" ? v <= l : v >= l) ? "met" : "NOT MET" }')
  [ "$verdict" = met ] || missed=$((missed + 1))
  printf '   %-18s %10s  (goal %s %s: %s)  %s\n' "$name" "$value" \
    "$([ "$direction" = max ] && echo "at most" || echo "at least")" "$limit" "$verdict" "$detail"
}

missing=()
[ -x /usr/bin/time ] || missing+=(time)
command -v cmake >/dev/null || missing+=(cmake)
if [ "$rows" = all ]; then
  command -v bc >/dev/null || missing+=(bc)
  command -v valgrind >/dev/null || missing+=(valgrind)
  command -v musl-gcc >/dev/null || missing+=(musl-tools)
  command -v chromium >/dev/null || missing+=(chromium)
fi
[ -f /usr/include/wasm32-wasi/stdio.h ] || missing+=(wasi-libc)
[ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
command -v wasm-opt >/dev/null || missing+=(binaryen)
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing ${missing[*]}"
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
if [ "$rows" = all ]; then
  cmake --workflow --preset static >/dev/null
  cmake --workflow --preset wasm >/dev/null
else # the package alone: its tests are CI's own step
  cmake --preset wasm >/dev/null
  cmake --build --preset wasm >/dev/null
fi
build=build/bench
tarvex=$build/tarvex
static=build/static/tarvex
floor=$build/bench/floor
minimal=$build/bench/minimal
spawn_loop=$build/bench/spawn_loop
work=$build/workloads
mkdir -p "$work"
minimal_static=$work/minimal-static
[ "$rows" = package ] || musl-gcc -static -O2 -s -o "$minimal_static" bench/minimal.c

# Peak resident KiB of a command.
peak() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident/ { print $6 }'; }
cost() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/Collected/ { print $4 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
per() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", a / b }'; }
# Microseconds per call of two commands, CALLS calls a round: the best of
# 25 rounds, each round of the first command followed by one of the
# second, so that both meet the same load. SPLIT is how many words the
# first command has. Prints "first second".
interleaved() {
  local calls=$1 split=$2
  shift 2
  local first=("${@:1:split}") second=("${@:split+1}")
  local a=() b=()
  for _ in $(seq 25); do
    a+=("$("$spawn_loop" "$calls" 1 "${first[@]}")")
    b+=("$("$spawn_loop" "$calls" 1 "${second[@]}")")
  done
  printf '%s\n' "${a[@]}" | sort -g | head -n 1 | tr '\n' ' '
  printf '%s\n' "${b[@]}" | sort -g | head -n 1
}

# Fixed workloads, the same numbers on every run. "%.0f": mawk's "%d"
# stops at 2147483647.
awk 'BEGIN { srand(1); for (i = 0; i < 10000; i++) printf "%.0f\n", int(rand() * 4294967296) }' >"$work/whole.txt"
awk 'BEGIN { srand(2); for (i = 0; i < 10000; i++) { d = 1 + int(rand() * 4294967295); printf "%.0f/%.0f\n", int(rand() * d), d } }' >"$work/fraction.txt"
awk 'BEGIN { srand(3); for (i = 0; i < 10000; i++) printf "%.0f.%.0f\n", int(rand() * 65536), int(rand() * 1000000000) }' >"$work/point.txt"
awk '{ printf "obase=2\n%s\nobase=8\n%s\nobase=16\n%s\n", $1, $1, $1 }' "$work/whole.txt" >"$work/whole.bc"
mapfile -t whole <"$work/whole.txt"
mapfile -t fraction <"$work/fraction.txt"
mapfile -t point <"$work/point.txt"
if [ "$(sort -u "$work/whole.txt" | wc -l)" -lt 9990 ]; then
  echo "the whole numbers repeat: the generator is broken" >&2
  exit 1
fi

for workload in whole fraction point; do
  declare -n numbers=$workload
  for bases in "=2 =8 =16" "=2-36"; do
    # shellcheck disable=SC2086
    if ! cmp -s <("$tarvex" "${numbers[@]}" $bases) <("$floor" "${numbers[@]}" $bases); then
      echo "tarvex and floor.c print different bytes for $workload $bases" >&2
      exit 1
    fi
  done
  unset -n numbers
done

# Rows 7 and 8: the npm package in bulk and a value a call.
package_rows() {
  echo
  echo "7. The npm package under Node, 30,000 whole numbers into =2-36 (per line, start-up off)"
  echo "   Cold: the first call in a fresh process; warm: the median of later calls."
  package=build/wasm/npm
  declare -A node
  while read -r name value; do node[$name]=$value; done < <(node bench/node_timing.mjs \
    "$spawn_loop" "$tarvex" "$package" build/wasm/tarvex.wasm 25 "${whole[@]}" "${whole[@]}" "${whole[@]}" =2-36)
  rounds="median of 25 interleaved rounds' ratios, each side less its own 1 =2"
  report node_bin "${node[bin_floor]}" \
    "$rounds; ns a line: bin ${node[bin]}, Node floor ${node[nodeFloor]}, engine cold ${node[engine-cold]}"
  report node_run_cold "${node[run_cold_floor]}" \
    "run() ${node[run-cold]}, engine ${node[engine-cold]}, string floor ${node[string-cold]}"
  report node_run_warm "${node[run_warm_floor]}" \
    "run() ${node[run-warm]}, engine ${node[engine-warm]}, string floor ${node[string-warm]}"
  report node_onwrite "${node[onwrite_floor]}" \
    "run() with onWrite ${node[onwrite]}, the engine with each write sliced ${node[engine-sliced]}"
  # Beside native, as figures: they move with the machine, so they are no goals.
  printf '   %-18s %10s  (figure)  the npm bin / native %s ns a line, both started from C\n' \
    node_bin_native "${node[bin_native]}" "${node[native]}"
  printf '   %-18s %10s  (figure)  run(), cold / native\n' node_run_cold_native "${node[run_cold_native]}"
  printf '   %-18s %10s  (figure)  run(), warm / native\n' node_run_warm_native "${node[run_warm_native]}"
  printf '   %-18s %10s  (figure)  run() with onWrite / native\n' node_onwrite_native "${node[onwrite_native]}"
  mapfile -t sevenths < <(yes 9/7 | head -n 62000)
  report node_memory "$(peak node "$package/cli.cjs" '*31' "${sevenths[@]}" =2-36 | awk '{ printf "%.0f", $1 / 1024 }')" \
    "$(node "$package/cli.cjs" '*31' "${sevenths[@]}" =2-36 | wc -c) bytes of output"

  echo
  echo "8. The npm package one value a call, against bignumber.js and any-base (bench/package.json)"
  [ -d bench/node_modules ] || (cd bench && npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
  # Nanoseconds as microseconds, to $2 decimals.
  microseconds() { awk -v n="$1" -v d="$2" 'BEGIN { printf "%.*f", d, n / 1000 }'; }
  while read -r name tarvex_ns peer_ns call_ratio peer; do
    case $name in
    whole_16) report call_whole "$call_ratio" "medians of 7 rounds of 100,000 calls in each of 5 processes: tarvex $tarvex_ns ns, $peer $peer_ns ns" ;;
    whole_16_anybase) report call_anybase "$call_ratio" "the same: tarvex $tarvex_ns ns, $peer $peer_ns ns" ;;
    point_3) report call_point "$call_ratio" "the same: tarvex $tarvex_ns ns, $peer $peer_ns ns" ;;
    working_point_3) report call_working_us "$(microseconds "$tarvex_ns" 1)" "the same; no peer gives a working" ;;
    exercise) report call_exercise_us "$(microseconds "$tarvex_ns" 1)" "the same, the levels in turn" ;;
    check_wrong) report call_check_us "$(microseconds "$tarvex_ns" 1)" "the same, every mistake tried" ;;
    bits | as_signed | as_float32)
      report "call_${name#as_}_us" "$(microseconds "$tarvex_ns" 2)" "the same, patterns over the whole range" ;;
    esac
  done < <(node bench/percall_timing.mjs "$package/tarvex.mjs" 100000 7 5)
}

# The verdict: exits 1 when a goal was missed.
finish() {
  echo
  if [ "$missed" -ne 0 ]; then
    echo "$missed goal(s) not met"
    exit 1
  fi
  echo "every goal met"
  exit 0
}

echo "Tarvex benchmarks: each figure beside its goal"
if [ "$rows" = package ]; then
  package_rows
  finish
fi
echo
echo "1. Start-up: tarvex 255 =16"
t=$(cost "$tarvex" 255 =16)
m=$(cost "$minimal")
report startup "$(ratio "$t" "$m")" "tarvex $t, minimal C $m instructions"
report startup_extra $((t - m)) "today's before the faster writer: 10241"
ts=$(cost "$static" 255 =16)
report startup_static "$ts" "minimal static C $(cost "$minimal_static")"
read -r tw mw < <(interleaved 200 3 "$tarvex" 255 =16 "$minimal")
report startup_wall "$(ratio "$tw" "$mw")" "tarvex $tw µs, minimal C $mw µs a call"
read -r ps pm < <(interleaved 200 3 "$static" 255 =16 "$minimal_static")
report spawn_static "$(ratio "$ps" "$pm")" "static tarvex $ps µs, static minimal C $pm µs"
read -r ps pd < <(interleaved 200 3 "$static" 255 =16 "$tarvex" 255 =16)
report spawn_speedup "$(ratio "$ps" "$pd")" "static $ps µs, dynamic $pd µs"
if ldd "$tarvex" | grep -q 'libstdc++'; then
  echo "   the command loads the C++ runtime library at start" >&2
  missed=$((missed + 1))
fi
text=$(size -A "$tarvex" | awk '$1 == ".text" || $1 == ".rodata" { sum += $2 } END { print sum }')
report text "$text" "bytes of .text and .rodata in the release build"

echo
echo "2. Per result line against floor.c (instructions, start-up taken off both sides)"
line_cost() {
  local program=$1 lines=$2
  shift 2
  local all one
  all=$(cost "$program" "$@")
  one=$(cost "$program" 1 =2)
  awk -v a="$all" -v o="$one" -v n="$lines" 'BEGIN { printf "%.0f", (a - o) / n }'
}
for row in "floor_whole_2_8_16 whole 30000 =2 =8 =16" "floor_whole whole 350000 =2-36" \
  "floor_fraction fraction 350000 =2-36" "floor_point point 350000 =2-36"; do
  read -r name workload lines bases <<<"$row"
  declare -n numbers=$workload
  # shellcheck disable=SC2086
  t=$(line_cost "$tarvex" "$lines" "${numbers[@]}" $bases)
  # shellcheck disable=SC2086
  f=$(line_cost "$floor" "$lines" "${numbers[@]}" $bases)
  report "$name" "$(ratio "$t" "$f")" "tarvex $t, floor.c $f a line"
  unset -n numbers
done
b=$(cost bc -q "$work/whole.bc")
t=$(cost "$tarvex" "${whole[@]}" =2 =8 =16)
report bc "$(ratio "$b" "$t")" "bc $(per "$b" 30000) a conversion"

echo
echo "3. Into a pipe, 30,000 whole numbers into =2-36 (median of 15 interleaved rounds)"
many=("${whole[@]}" "${whole[@]}" "${whole[@]}")
bytes=$("$tarvex" "${many[@]}" =2-36 | wc -c)
pipe_us() {
  local start end
  start=$(date +%s%N)
  "$@" | cat >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
# Each round times tarvex, floor.c and the pipe itself one after another,
# and the row is the median of the rounds' ratios: the machine's load,
# near 30% from one run to the next here, falls on both sides of a ratio
# alike, where it would not on the best of each side.
ratios=() best_t="" best_f="" best_p=""
for _ in $(seq 15); do
  t=$(pipe_us "$tarvex" "${many[@]}" =2-36)
  f=$(pipe_us "$floor" "${many[@]}" =2-36)
  p=$(pipe_us head -c "$bytes" /dev/zero)
  ratios+=("$(ratio "$f" "$t")")
  if [ -z "$best_t" ] || [ "$t" -lt "$best_t" ]; then best_t=$t; fi
  if [ -z "$best_f" ] || [ "$f" -lt "$best_f" ]; then best_f=$f; fi
  if [ -z "$best_p" ] || [ "$p" -lt "$best_p" ]; then best_p=$p; fi
done
rate() { awk -v b="$bytes" -v us="$1" 'BEGIN { printf "%.0f", b / us }'; }
report pipe "$(printf '%s\n' "${ratios[@]}" | sort -g | sed -n 8p)" \
  "best MB/s: tarvex $(rate "$best_t"), floor.c $(rate "$best_f"), the pipe itself $(rate "$best_p") ($bytes bytes)"

echo
echo "4. The static (musl) build against the dynamic one (instructions a line, start-up taken off)"
for workload in whole fraction point; do
  declare -n numbers=$workload
  s=$(line_cost "$static" 350000 "${numbers[@]}" =2-36)
  d=$(line_cost "$tarvex" 350000 "${numbers[@]}" =2-36)
  report "static_$workload" "$(ratio "$s" "$d")" "static $s, dynamic $d a line"
  unset -n numbers
done

echo
echo "5. Memory: peak resident size, 100,000 numbers times 35 bases against one conversion"
many=()
for _ in $(seq 10); do many+=("${whole[@]}"); done
args_kib=$(printf '%s\n' "${many[@]}" =2-36 | wc -c |
  awk -v n=$((${#many[@]} + 2)) '{ printf "%d", ($1 + 8 * n + 1023) / 1024 }')
one=$(peak "$tarvex" 255 =16)
big=$(peak "$tarvex" "${many[@]}" =2-36)
ref=$(peak "$floor" "${many[@]}" =2-36)
report memory "$(awk -v b="$big" -v o="$one" -v a="$args_kib" 'BEGIN { printf "%.2f", b / (1.2 * (o + a)) }')" \
  "one conversion $one KiB, 3,500,000 lines $big KiB, arguments $args_kib KiB; floor.c $ref KiB"

echo
echo "6. The page and the WebAssembly module (build/wasm)"
page=build/wasm/tarvex.html
wasm_bytes=$(wc -c <build/wasm/tarvex.wasm)
page_bytes=$(wc -c <"$page")
read -r first script do_nothing script_ratio run < <(node bench/page_timing.mjs "$page" build/wasm/web-test)
report wasm_bytes "$wasm_bytes" "gzipped $(gzip -9c build/wasm/tarvex.wasm | wc -c)"
words_bytes=$(grep -o '<script type="application/json+deflate+base64"[^<]*' "$page" | wc -c)
report page_bytes "$page_bytes" \
  "gzipped $(gzip -9c "$page" | wc -c); the six tables other than English $words_bytes"
report page_first_ms "$first" "headless Chromium, median of 61 loads"
report page_script "$script_ratio" \
  "median of 61 paired loads' ratios; ms from the script's start: $script, with a do-nothing module $do_nothing"
report page_run_ms "$run" "the field's input handler, the command and the rendering"
package_rows

echo
echo "9. Microbenchmarks of the number routines (Google Benchmark)"
"$build/bench/number_bench" --benchmark_min_time=0.05 2>&1 | grep -v '^\*\*\*WARNING'
finish
