#!/usr/bin/env bash
# Memcheck over the headless program's life: whole readings, File New and Open, printing a page,
# the splash from start to end. Any error or definite leak fails. Run from the top of a built tree.
set -euo pipefail
cd "$(dirname "$0")/../.."
tests=build/default/tests
# glibc's AVX2 string functions read past the ends of strings in ways memcheck reports falsely.
export GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-MOVBE

check() {
  local binary=$1 filter=$2
  echo "memcheck: $binary --gtest_filter=$filter"
  valgrind -q --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    "$tests/$binary" --gtest_filter="$filter" --gtest_brief=1
}

check reading/reading_sequence_tests '*WholeReading*:ReadingTest.*'
check app/app_program_tests 'RunningTest.FileNew*:RunningTest.FileOpen*:RunningTest.Recent*:ProgramTest.*'
check view/spread_view_tests '*Print*'
check app/app_splash_tests '*'
echo "memcheck: no errors"
