#!/bin/bash
# Stands for an end-to-end test whose programs are not installed here:
#   missing_programs.sh TEST "PROGRAM, ..."
# Fails under CI, where every test must run; elsewhere it is skipped
# (exit 77, which ctest counts as skipped), naming what is missing.
echo "$1 needs $2, which is not installed here: tools/install-dependencies installs what the tests need"
[[ -n ${CI:-} ]] && exit 1
exit 77
