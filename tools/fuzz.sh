#!/usr/bin/env bash
# Runs the fuzz targets of build-fuzz/bin side by side, each for FUZZ_SECONDS seconds (30 unless
# set) on FUZZ_WORKERS processes (1 unless set), and fails when any of them finds something. Each
# target starts from its corpus in build-fuzz/corpus, which grows, and the inputs in tests/fuzz/inputs.
# Logs go to build-fuzz/logs, and the inputs that fail to build-fuzz/findings. FUZZ_OPTIONS are
# further options for the fuzzer, such as -ignore_crashes=1 to go on after a finding.
#   tools/fuzz.sh [TARGET...]    without targets, all of them
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}
workers=${FUZZ_WORKERS:-1}
build=$PWD/build-fuzz
targets=("$@")
((${#targets[@]})) || targets=(edf event-file ini layout password dimscrn-settings startup-files
                                terminal-input)

symbolizer=$(command -v llvm-symbolizer-16 || echo /usr/lib/llvm-16/bin/llvm-symbolizer)
export ASAN_SYMBOLIZER_PATH=$symbolizer
export UBSAN_OPTIONS=print_stacktrace=1:external_symbolizer_path=$symbolizer
# The targets write their files there, in memory where it can; what a crashing target leaves goes
# at the end.
scratch=$(mktemp -d "$([[ -d /dev/shm ]] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

mkdir -p "$build/logs" "$build/findings"
touch "$build/logs/start"
pids=()
for target in "${targets[@]}"; do
    name=fuzz-$target
    corpus=("$build/corpus/$name")
    [[ ! -d tests/fuzz/inputs/$name ]] || corpus+=("$PWD/tests/fuzz/inputs/$name")
    options=(-max_total_time="$seconds" -timeout=60 -max_len=65536 -print_final_stats=1
             -artifact_prefix="$build/findings/$name-")
    ((workers == 1)) || options+=(-fork="$workers")
    read -ra extra <<<"${FUZZ_OPTIONS:-}"
    options+=("${extra[@]}")
    mkdir -p "${corpus[0]}"
    "$build/bin/$name" "${options[@]}" "${corpus[@]}" >"$build/logs/$name.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    name=fuzz-${targets[i]}
    log=$build/logs/$name.log
    if wait "${pids[i]}" && [[ -z $(find "$build/findings" -name "$name-*" -newer "$build/logs/start") ]]; then
        status=clean
    else
        status=FINDING
        failed=1
    fi
    # The last figures that the fuzzer printed: executions, coverage and features.
    figures=$(grep -aE '^#[0-9]+' "$log" | tail -1 | grep -aoE '^#[0-9]+|cov: [0-9]+|ft: [0-9]+' |
              tr '\n' ' ' || true)
    printf '%-24s %-8s %s\n' "$name" "$status" "$figures"
    if [[ $status != clean ]]; then
        grep -aE 'ERROR|Failed check|runtime error|Test unit written' "$log" |
            sed -E 's/^==[0-9]+== //; s/(Test unit written to ).*/\1.../' | sort | uniq -c | head -20
    fi
done
exit "$failed"
