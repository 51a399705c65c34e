#!/usr/bin/env bash
# scripts/run --help prints the game's own help, word for word, and scripts/bench --help its own usage, with no build
# tool in reach: each is printed before anything is installed or built.
#   RunHelp.sh ZORBEL
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
tools=$(mktemp -d "${TMPDIR:-/tmp}/zorbel-run-help-XXXXXX")
trap 'rm -rf "$tools"' EXIT
# Only what a shell script needs to read its own folder and print; no cmake, no package manager.
for tool in bash dirname sed awk cat; do
    ln -s "$(command -v "$tool")" "$tools/$tool"
done

want=$("$1" --help)
for option in --help -h; do
    got=$(PATH=$tools "$scripts/run" "$option" 2>&1) || { echo "scripts/run $option failed:"; echo "$got"; exit 1; }
    if [[ $got != "$want" ]]; then
        echo "scripts/run $option printed:"
        echo "$got"
        echo "where the game prints:"
        echo "$want"
        exit 1
    fi
done

# scripts/bench --help prints its own header the same way, before it builds anything.
want=$(sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$scripts/bench")
for option in --help -h; do
    got=$(PATH=$tools "$scripts/bench" "$option" 2>&1) || { echo "scripts/bench $option failed:"; echo "$got"; exit 1; }
    if [[ $got != "$want" || $got != *"--build"* ]]; then
        echo "scripts/bench $option printed:"
        echo "$got"
        exit 1
    fi
done
