#!/usr/bin/env bash
# Configures without a preset, as on a machine that has neither GoogleTest nor libsndfile.
#   usage: plain_build_test.sh CXX_COMPILER GENERATOR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
export CXX=$1 CMAKE_GENERATOR=${2% Multi-Config}
unset CMAKE_BUILD_TYPE CXXFLAGS

configure() {
  cmake -S "$root" -B "$build" -DGOOGLETEST_LINKS=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DSNDFILE_LIBRARY=OFF "$@"
}
compiles_with() { grep -q -- " $1 " "$build/compile_commands.json"; }
fail() { echo "$1" >&2 && exit 1; }

[[ $(configure) == *"example host is left out"*"the tests"*"left out"* ]] || fail "Not told what is left out"
compiles_with -O3 || fail "Not optimised"
! compiles_with -Werror || fail "Warnings are errors unasked"

configure -DCMAKE_BUILD_TYPE=Debug -DZUL_WERROR=ON
! compiles_with -O3 || fail "The build type is ignored"
compiles_with -Werror || fail "ZUL_WERROR is ignored"

! configure -DZUL_BUILD_TESTS=ON || fail "Tests that were asked for are left out"
