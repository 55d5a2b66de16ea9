#!/usr/bin/env bash
# Times quorvane-bench against a minimal durable replace (bench/durable_replace.c) and one GNU
# `sed -i` process, on generated windows-1252 vCards, and checks the targets of the README's
# "Performance" section. Everything is made under a temporary folder, never in the repository.
#
#   bench/run-bench.sh [--build DIR] [--count N] [--megabytes M] [--mixed N] [--repeat R]
#                      [--big-encodings "cp1252 utf-8 utf-16le"] [--no-files] [--no-big]
#                      [--no-mixed] [--keep]
#
# The big file (--megabytes, 200 by default; 1000 for the 1 GB figures) is made once in each of
# the big encodings: windows-1252, UTF-8 without a mark and UTF-16 LE.
#
# Every contender works on its own fresh copy of the corpus; the copy is synced to disk before
# the clock starts. Each contender runs R times (rounds interleave the contenders) and the
# median time counts; peak resident memory is the largest of the rounds.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
count=5000
megabytes=200
big_encodings="cp1252 utf-8 utf-16le"
repeat=3
do_big=1
do_files=1
do_mixed=1
mixed=2000
keep=0
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --count) count=$2; shift 2 ;;
    --megabytes) megabytes=$2; shift 2 ;;
    --big-encodings) big_encodings=$2; shift 2 ;;
    --repeat) repeat=$2; shift 2 ;;
    --no-big) do_big=0; shift ;;
    --no-files) do_files=0; shift ;;
    --mixed) mixed=$2; shift 2 ;;
    --no-mixed) do_mixed=0; shift ;;
    --keep) keep=1; shift ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done

bench="$build/quorvane-bench"
if [[ ! -x "$bench" ]]; then
  echo "no $bench: build it first (cmake --build $build --target quorvane-bench)" >&2
  exit 1
fi
timer=()
if [[ -x /usr/bin/time ]]; then
  timer=(/usr/bin/time -f %M -o)
else
  echo "note: /usr/bin/time is missing (apt-get install time); peak memory is shown for" \
       "quorvane-bench alone, from its own maxrss line" >&2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-bench.XXXXXX")
if [[ $keep == 0 ]]; then trap 'rm -rf "$work"' EXIT; else echo "keeping $work"; fi
trap 'exit 130' INT TERM  # so that the EXIT trap cleans up after an interruption too
mkdir -p "$work/sums"

cc -O2 -o "$work/durable_replace" "$here/durable_replace.c"
ref="$work/durable_replace"

# The texts: TYPE=CELL stands only in fields, Street only in values, so that every contender
# of one pair must give the same bytes (up to the engine's block boundaries).
whole_find='TYPE=CELL' whole_repl='TYPE=MOBILE'
values_find='Street' values_repl='St'
sets=('TYPE=CELL' 'TYPE=MOBILE' 'TYPE=VOICE' 'TYPE=MAIN' 'Street' 'St' 'X-ABLabel' 'X-LABEL')
: > "$work/sets.txt"
sed_sets=()
for ((i = 0; i < ${#sets[@]}; i += 2)); do
  printf '%s::%s\r\n' "${sets[i]}" "${sets[i + 1]}" >> "$work/sets.txt"
  sed_sets+=(-e "s/${sets[i]}/${sets[i + 1]}/g")
done

declare -A cmd secs rss reports differs
order=()
compare=1  # 0: no reference runs to compare with

# contender NAME REFERENCE-FOR-CHECKING COMMAND... (the file paths are appended when it runs)
contender() {
  local name=$1 check=$2
  shift 2
  [[ $compare == 0 && $check != input ]] && check=-
  order+=("$name")
  cmd[$name]="$check"$'\x1f'"$(printf '%q ' "$@")"
}

calc() { awk "BEGIN { print $* }"; }

# run_one NAME CORPUS ROUND
run_one() {
  local name=$1 corpus=$2 round=$3 dir="$work/run"
  local check=${cmd[$name]%%$'\x1f'*}
  eval "local -a line=(${cmd[$name]#*$'\x1f'})"
  local -a pre=()
  [[ ${#timer[@]} -gt 0 ]] && pre=("${timer[@]}" "$work/rss")
  rm -rf "$dir"
  cp -r "$corpus" "$dir"
  sync
  local start end
  start=$(date +%s.%N)
  "${pre[@]}" "${line[@]}" "$dir"/*.vcf > "$work/out" 2> "$work/err" ||
    { echo "$name failed:" >&2; tail -5 "$work/err" >&2; exit 1; }
  end=$(date +%s.%N)
  secs[$name]+="$(calc "$end - $start") "
  local kb=0
  if [[ ${#pre[@]} -gt 0 ]]; then
    kb=$(tail -1 "$work/rss")
  elif grep -q maxrss_kb "$work/err"; then
    kb=$(sed -n 's/.*maxrss_kb=\([0-9]*\).*/\1/p' "$work/err")
  fi
  if [[ $kb -gt ${rss[$name]:-0} ]]; then rss[$name]=$kb; fi
  if grep -q '^reports=' "$work/err"; then
    reports[$name]=$(sed -n 's/^reports=\([0-9]*\).*/\1/p' "$work/err")
  fi
  if [[ $round == 1 ]]; then
    (cd "$dir" && md5sum -- *.vcf) > "$work/sums/$name"
    if [[ $check != - ]]; then
      differs[$name]=$(diff "$work/sums/$check" "$work/sums/$name" | grep -c '^>' || true)
    fi
  fi
}

median() { tr ' ' '\n' | grep . | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# run_set TITLE CORPUS: every contender declared so far, REPEAT rounds, then the table.
run_set() {
  local title=$1 corpus=$2
  local bytes
  bytes=$(du -sb --apparent-size "$corpus" | cut -f1)
  (cd "$corpus" && md5sum -- *.vcf) > "$work/sums/input"
  for ((round = 1; round <= repeat; round++)); do
    echo "$title: round $round of $repeat (load $(cut -d' ' -f1-3 /proc/loadavg))" >&2
    for name in "${order[@]}"; do run_one "$name" "$corpus" "$round"; done
  done
  echo
  echo "== $title: $(ls "$corpus" | wc -l) files, $bytes bytes, median of $repeat" \
    "(load $(cut -d' ' -f1-3 /proc/loadavg) at the end)"
  printf '%-18s %9s %9s %9s %9s %9s %7s %6s\n' contender median min max MBps peak_MB reports \
    differ
  for name in "${order[@]}"; do
    local s lo hi
    s=$(echo "${secs[$name]}" | median)
    lo=$(echo "${secs[$name]}" | tr ' ' '\n' | grep . | sort -g | head -1)
    hi=$(echo "${secs[$name]}" | tr ' ' '\n' | grep . | sort -g | tail -1)
    echo "$title	$name	${secs[$name]}" >> "$work/times.tsv"
    secs[$name]=$s
    printf '%-18s %9.3f %9.3f %9.3f %9.1f %9.1f %7s %6s\n' "$name" "$s" "$lo" "$hi" \
      "$(calc "$bytes / 1000000 / $s")" "$(calc "${rss[$name]:-0} / 1024")" \
      "${reports[$name]:--}" "${differs[$name]:--}"
  done
  corpus_bytes=$bytes
}

# target NAME BASELINE FACTOR: NAME may take at most FACTOR times BASELINE's time.
target() {
  local ratio verdict
  ratio=$(calc "${secs[$1]} / ${secs[$2]}")
  verdict=$(calc "($ratio <= $3) ? 1 : 0")
  printf '  %-18s %7.3f s  /  %-12s %7.3f s  = %5.2f  (at most %s)  %s\n' "$1" "${secs[$1]}" \
    "$2" "${secs[$2]}" "$ratio" "$3" "$([[ $verdict == 1 ]] && echo ok || echo MISSED)"
}

# The engine's peak memory with no file at all, for the memory targets.
idle_kb=0
measure_idle() {
  mkdir -p "$work/idle"
  printf 'N:x\r\n' > "$work/idle/idle.vcf"
  local -a line=("$bench" --mode whole --find x --replace y --over --no-sync "$work/idle/idle.vcf")
  if [[ ${#timer[@]} -gt 0 ]]; then
    "${timer[@]}" "$work/rss" "${line[@]}" > /dev/null 2>&1
    idle_kb=$(tail -1 "$work/rss")
  else
    idle_kb=$("${line[@]}" 2>&1 >/dev/null | sed -n 's/.*maxrss_kb=\([0-9]*\).*/\1/p')
  fi
}

# memory NAME: peak resident memory at most 64 MB above the program's idle.
memory() {
  local above
  above=$(calc "(${rss[$1]:-0} - $idle_kb) / 1024")
  printf '  %-18s peak %7.1f MB, %6.1f MB above idle (%.1f MB)  (at most 64)  %s\n' "$1" \
    "$(calc "${rss[$1]:-0} / 1024")" "$above" "$(calc "$idle_kb / 1024")" \
    "$([[ $(calc "($above <= 64) ? 1 : 0") == 1 ]] && echo ok || echo MISSED)"
}

quorvane_contenders() {
  local suffix=$1
  shift
  contender "q-whole$suffix" ref-whole "$bench" --mode whole --find "$whole_find" \
    --replace "$whole_repl" --over "$@"
  contender "q-sets$suffix" ref-sets "$bench" --mode sets --sets "$work/sets.txt" --over "$@"
  contender "q-fields$suffix" ref-whole "$bench" --mode fields --find "$whole_find" \
    --replace "$whole_repl" --over "$@"
  contender "q-values$suffix" ref-values "$bench" --mode values --find "$values_find" \
    --replace "$values_repl" --over "$@"
}

baseline_contenders() {
  contender ref-whole - "$ref" "$whole_find" "$whole_repl" --
  contender ref-sets - "$ref" "${sets[@]}" --
  contender ref-values - "$ref" "$values_find" "$values_repl" --
  contender sed-whole ref-whole sed -i -e "s/$whole_find/$whole_repl/g"
  contender sed-sets ref-sets sed -i "${sed_sets[@]}"
  contender sed-values ref-values sed -i -e "s/$values_find/$values_repl/g"
}

forget() {
  for name in "${order[@]}"; do unset "secs[$name]" "rss[$name]" "reports[$name]" "differs[$name]"; done
}

echo "quorvane-bench: $bench"
echo "machine: $(nproc) cpus, $(uname -r), $(findmnt -no FSTYPE -T "$work") at $work"

if [[ $do_files == 1 ]]; then
  python3 "$here/make_corpus.py" --out "$work/files" --kind ansi --count "$count"
  order=()
  baseline_contenders
  quorvane_contenders ""
  quorvane_contenders "-nosync" --no-sync
  run_set "windows-1252 corpus" "$work/files"
  echo "targets (durable, with sync):"
  target q-whole ref-whole 1.2
  target q-sets ref-sets 1.2
  target q-fields ref-whole 1.5
  target q-values ref-values 1.5
  echo "targets (--no-sync against one sed -i):"
  target q-whole-nosync sed-whole 1.0
  target q-sets-nosync sed-sets 1.0
  target q-fields-nosync sed-whole 1.5
  target q-values-nosync sed-values 1.5
fi

if [[ $do_big == 1 ]]; then
  measure_idle
  for encoding in $big_encodings; do
    rm -rf "$work/big"
    python3 "$here/make_corpus.py" --out "$work/big" --kind big --megabytes "$megabytes" \
      --encoding "$encoding"
    forget
    order=()
    # sed -i and the yardstick take bytes: they stand for the speed targets of windows-1252.
    if [[ $encoding == cp1252 ]]; then compare=1; baseline_contenders; else compare=0; fi
    quorvane_contenders ""
    quorvane_contenders "-nosync" --no-sync
    run_set "one big $encoding file" "$work/big"
    if [[ $encoding == cp1252 ]]; then
      echo "targets (synced at most as slow as sed -i, --no-sync at most 0.8 of it):"
      target q-whole sed-whole 1.0
      target q-sets sed-sets 1.0
      target q-fields sed-whole 1.0
      target q-values sed-values 1.0
      target q-whole-nosync sed-whole 0.8
      target q-sets-nosync sed-sets 0.8
      target q-fields-nosync sed-whole 0.8
      target q-values-nosync sed-values 0.8
    fi
    echo "memory targets:"
    for name in q-whole q-sets q-fields q-values; do memory "$name"; done
  done
  rm -rf "$work/big" "$work/run"
  compare=1
fi

if [[ $do_mixed == 1 ]]; then
  # The realistic mix of encodings, line ends and sizes: the engine's speed on it, and a round
  # trip (a find text that occurs nowhere) that must give back every file byte for byte.
  python3 "$here/make_corpus.py" --out "$work/mixed" --kind mixed --count "$mixed"
  forget
  order=()
  compare=0
  contender q-roundtrip input "$bench" --mode whole --find $'\x01absent' --replace x --over
  quorvane_contenders ""
  run_set "mixed encodings" "$work/mixed"
  echo "round trip: ${differs[q-roundtrip]} files changed, ${reports[q-roundtrip]} reports (both must be 0)"
fi
