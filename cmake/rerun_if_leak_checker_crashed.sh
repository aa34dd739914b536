#!/usr/bin/env bash
# Runs one sanitized test program: rerun_if_leak_checker_crashed.sh PROGRAM [ARGUMENT...]
#
# At exit the leak checker stops every thread with a tracer of its own, and on a heavily loaded machine that tracer
# now and then crashes after every test has passed ("LeakSanitizer has encountered a fatal error"). Only then is the
# program run once more, and the second run decides. Leaks that were found, and every other failure, stand as they are.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# What the program writes to standard error is also kept, for the leak checker's message.
{ "$@" 2>&1 1>&3 3>&- | tee "$log" >&2 3>&-; } 3>&1
status=${PIPESTATUS[0]}
if ((status != 0)) && grep -q 'LeakSanitizer has encountered a fatal error' "$log" &&
    ! grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$log"; then
    echo "The leak checker crashed; running once more."
    "$@"
    exit
fi
exit "$status"
