#!/usr/bin/env bash
# Installs the plug-in, checks what it exports, and runs the README's host, as C99, against the installed files.
#   usage: delivery_test.sh BUILD_FOLDER C_COMPILER
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$1" --prefix "$prefix"
cd "$(dirname "$(find "$prefix" -name ZULPlugin.so)")"
diff <(nm -D --defined-only --format=just-symbols ZULPlugin.so) <(echo QORAModuleQueryInterface)

sed -n '/^```c$/,/^```$/{/^```/!p}' "$root/README.md" >host.c
"$2" -std=c99 -pedantic -Wall -Wextra -Werror -I "$prefix/include" host.c -o host -ldl
head -c 176400 /dev/zero | ./host | grep '<DURATION UNITS="ms">1000</DURATION>'
