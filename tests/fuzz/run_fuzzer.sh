#!/usr/bin/env bash
# run_fuzzer.sh FUZZER SEEDS DICTIONARY FINDINGS SECONDS
#
# One fuzz target's run, as the fuzzing build's test: the inputs of its past
# findings (FINDINGS, when the folder exists) tried first, with the corpus it
# grew before and the seeds that the seed writer made, then SECONDS of
# fuzzing. Fails on any crash, hang, leak or sanitizer report, showing the
# report; the inputs that stopped it are kept beside the fuzzer.
set -euo pipefail
fuzzer="$1" seeds="$2" dictionary="$3" past_findings="$4" seconds="$5"
name="${fuzzer##*/}"
dir="$(dirname "$fuzzer")"
corpus="$dir/$name-corpus" findings="$dir/$name-findings" log="$dir/$name.log"
inputs=("$corpus" "$seeds")
if [ -d "$past_findings" ]; then inputs+=("$past_findings"); fi
mkdir -p "$corpus" "$findings"

# Leaks are checked after every input; the suppressions name third-party
# libraries only (see the file).
export LSAN_OPTIONS="suppressions=$(dirname "$0")/third_party_leaks.supp:print_suppressions=0"
# Two of AddressSanitizer's stores grow with a long run, and are kept small:
# the stack of every allocation, which the fast unwinder takes through
# libraries built without frame pointers, so that nearly each one is new and
# kept for good (a megabyte every two seconds), and the quarantine of freed
# memory, 256 MB by default. One frame of each allocation's stack is kept, and
# the last 64 MB of freed memory, more than any one input frees; the command
# that reproduces a finding, below, gives whole stacks.
export ASAN_OPTIONS="detect_leaks=1:malloc_context_size=1:quarantine_size_mb=64"
status=0
timeout --kill-after=30 $((seconds + 270)) "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$dictionary" -artifact_prefix="$findings/" -print_final_stats=1 "${inputs[@]}" >"$log" 2>&1 ||
    status=$?
if [ "$status" -eq 0 ]; then
    grep -E '^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" || true
    echo "No crash, hang, leak or sanitizer report; the whole log is $log"
    exit 0
fi
echo "The fuzzer stopped with status $status:"
# The report from its first line, or the end of the log when there is none
# (the fuzzer itself could not run).
first=$(grep -n -m1 -E "==[0-9]+== ?ERROR|runtime error|^$name: |^ALARM: working on the last Unit" "$log" |
    cut -d: -f1 || true)
if [ -n "$first" ]; then
    tail -n "+$first" "$log" | head -120
else
    tail -n 60 "$log"
fi
echo "Inputs that stopped it: $findings/"
echo "To reproduce one, with whole stacks:"
echo "  ASAN_OPTIONS=fast_unwind_on_malloc=0 LSAN_OPTIONS=$LSAN_OPTIONS \\"
echo "      $fuzzer FILE"
exit 1
