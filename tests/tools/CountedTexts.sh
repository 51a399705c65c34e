#!/usr/bin/env bash
# A row whose text counts (a message with a plural in content/text/zorbel.pot) is asked for with its number, through
# TextStrings::GetForCount or GetFmt with a number, so that it takes the form the language gives that number. This
# refuses each place in src/ that asks for one without it: Get, also of a choice between rows, or GetFmt with a text
# such as std::to_string(n).
# Called with the root of the tree, which defaults to the one it sits in.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root"

rows=$(awk '/^msgctxt /{row=$2} /^msgid_plural /{gsub(/"/, "", row); print row}' content/text/zorbel.pot | paste -sd '|')
[[ -n $rows ]] || { echo "content/text/zorbel.pot has no counted rows" >&2; exit 1; }

# Each call may run over several lines, so the files are read whole.
found=$(find src -name '*.cpp' -o -name '*.h' | sort | xargs perl -0777 -ne '
    BEGIN { $rows = shift @ARGV }
    while (/\b(?:TextStrings::Get\([^();]*?\bTextId::($rows)\b[^();]*\)|GetFmt\(\s*TextId::($rows)\s*,\s*(?:"|std::to_string|Highlighted|Gold|Format|QelStringLib))/g) {
        my $line = 1 + (substr($_, 0, $-[0]) =~ tr/\n//);
        print "$ARGV:$line: ", ($1 // $2), "\n";
    }' "$rows")
if [[ -n $found ]]; then
    printf 'These ask for a counted row without its number; use GetForCount or GetFmt with the number:\n%s\n' "$found" >&2
    exit 1
fi
