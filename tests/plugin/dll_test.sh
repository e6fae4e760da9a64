#!/usr/bin/env bash
# Checks what the Windows library exports and imports.
#   usage: dll_test.sh DLL OBJDUMP
set -euo pipefail
headers=$("$2" -p "$1")

grep 'file format pei-i386' <<<"$headers"
diff <(sed -n '/Name Pointer\] Table/,/^$/s/.*\[ *[0-9]*\].* //p' <<<"$headers") <(echo QORAModuleQueryInterface)
diff <(sed -n 's/.*DLL Name: //p' <<<"$headers" | sort) <(printf '%s\n' KERNEL32.dll msvcrt.dll)
