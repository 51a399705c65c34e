# What the scripts share. Sourced, not run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the comment at the head of the running script, which says what it does and how it is called.
show_help() {
    awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"
}

# Installs those packages of scripts/packages.txt that the machine lacks.
install_packages() {
    local package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: with build_jobs set, with no more processes than it says.
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" ${build_jobs:+-j "$build_jobs"} ${1:+--target "$@"} >&2
}

# The project's C++ files, relative to its root.
sources() {
    (cd "$root" && find src tools tests -name '*.h' -o -name '*.cpp' | sort)
}

# ordinary_errors FILE...: counts the errors in the outputs of driver runs. In a run that passed they are those that the
# driver lets pass as ordinary play's. Quoted names are left out, so that one kind counts once.
ordinary_errors() {
    local counts
    counts=$(cat "$@" 2>/dev/null | sed -n "s/^error: //p" | sed "s/'[^']*'/'...'/g" | sort | uniq -c | sort -rn)
    if [[ -n $counts ]]; then
        echo "Errors that ordinary play writes, let pass:"
        echo "$counts"
    else
        echo "No error was written."
    fi
}
