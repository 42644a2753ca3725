#!/usr/bin/env bash
# Writes the model of a project with the command-line tool and has web-ifc check it: every bar
# inside its footing, a body for every bar, the steel of the bars equal to the stated totals.
#   check-example.sh DUNMALET-CLI PROJECT.dml
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" ifc "$2" -o "$out/model.ifc"
node "$here/check-model.mjs" "$out/model.ifc" --check
