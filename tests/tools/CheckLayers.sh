#!/usr/bin/env bash
# scripts/check-layers refuses each kind of include and call that it keeps out of a layer, naming the file, and lets
# pass what the layers allow: each case plants one line in one file of a scratch tree and runs the script there.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zorbel-layers-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect pass|refuse PATH LINE: the script passes a tree whose only file is src/PATH, holding LINE, or refuses it.
expect() {
    local want=$1 path=$2 line=$3 tree=$scratch/tree output status=0
    rm -rf "$tree"
    mkdir -p "$tree/scripts" "$tree/src/platform" "$tree/src/foundation" "$tree/src/gamedata" "$tree/src/$(dirname "$path")"
    cp "$scripts/check-layers" "$scripts/common.sh" "$tree/scripts/"
    printf '%s\n' "$line" >"$tree/src/$path"
    output=$("$tree/scripts/check-layers" 2>&1) || status=$?
    if [[ $want == pass ]] && ((status != 0)); then
        printf 'refused src/%s holding %s:\n%s\n' "$path" "$line" "$output"
        failures=$((failures + 1))
    elif [[ $want == refuse ]] && ! { ((status != 0)) && grep -q "^src/$path:1:" <<<"$output"; }; then
        printf 'let src/%s holding %s pass (status %d):\n%s\n' "$path" "$line" "$status" "$output"
        failures=$((failures + 1))
    fi
}

# The platform stands on nothing of the game's.
expect refuse platform/graphics/Planted.cpp '#include "shell/SpriteLoader.h"'
expect pass platform/graphics/Planted.cpp '#include "platform/core/Strings.h"'
expect pass platform/core/Planted.cpp 'auto now = std::chrono::steady_clock::now();'
# Game code includes no tool, test or library beyond the standard one.
for include in '"app/Application.h"' '"driver/Driver.h"' '"content/common/ContentStep.h"' '"support/Harness.h"' \
    '<fmt/format.h>' '<gtest/gtest.h>'; do
    expect refuse shell/Planted.cpp "#include $include"
done
expect pass shell/Planted.cpp '#include <vector>'
expect pass shell/Planted.cpp '#include "store/screens/StoreScreen.h"'
# Foundation stands on the platform alone.
for folder in shell play localization presentation gamedata services/analytics; do
    expect refuse foundation/ui/Planted.h "#include \"$folder/Planted.h\""
done
expect pass foundation/ui/Planted.h '#include "platform/core/Strings.h"'
expect pass foundation/ui/Planted.h '#include "foundation/QelLog.h"'
# The game data stands on the platform, foundation, the texts, the presentation and the analytics.
for folder in shell play store services/ads services/notifications accounts; do
    expect refuse gamedata/progress/Planted.cpp "#include \"$folder/Planted.h\""
done
for folder in platform foundation localization presentation gamedata services/analytics; do
    expect pass gamedata/progress/Planted.cpp "#include \"$folder/Planted.h\""
done
# Time and chance come from the game's own sources.
for call in 'auto now = std::chrono::system_clock::now();' 'auto now = std::chrono::steady_clock::now();' \
    'auto now = std::time(nullptr);' 'std::mt19937 engine;' 'std::random_device device;' 'int n = rand();' \
    '    srand(7);' 'RandomGenerator generator(7);' 'RandomGenerator{7};'; do
    expect refuse board/Planted.cpp "$call"
done
expect pass board/Planted.cpp 'int n = Random::Range(0, 3) + operand(2);'
expect pass shell/map/worlds/MapLandscape.cpp 'RandomGenerator generator(seed);'

((failures == 0)) || { echo "$failures cases went wrong"; exit 1; }
