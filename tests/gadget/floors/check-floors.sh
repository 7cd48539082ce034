#!/usr/bin/env bash
# The gadget's floors, from the bottom: shell (the page framework), controllers (the pages),
# app (the program). A file may include files of its own floor and of the floors below it,
# never of a floor above it; the simulator stands beside them and includes none of them.
set -u
root=${1:?source folder}
cd "$root/gadget" || exit 2
status=0
check() {  # check <folder> <forbidden folder>...
    local folder=$1; shift
    for up in "$@"; do
        hits=$(grep -rn --include='*.h' --include='*.cpp' "#include \"gadget/$up/" "$folder" 2>/dev/null)
        if [ -n "$hits" ]; then
            echo "gadget/$folder includes gadget/$up, a floor above it:"
            echo "$hits"
            status=1
        fi
    done
}
check shell controllers app simulator
check controllers app simulator
check simulator shell controllers app
[ $status -eq 0 ] && echo "no include points up a floor"
exit $status
