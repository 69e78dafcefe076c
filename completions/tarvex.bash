# bash completion for tarvex: the output bases (=2 to =36, and the range
# =2-36), the input bases (#2 to #36) and the places (*1 to *31, first on
# the line). Each is inserted quoted where bash would read it otherwise:
# "#" starts a comment at the start of a word, and "*" is a pattern.

_tarvex() {
    # The word as typed, up to the cursor: readline breaks words at "=",
    # which is part of an output base.
    local line=${COMP_LINE:0:COMP_POINT}
    local typed=${line##*[[:space:]]}
    local broken=${COMP_WORDS[COMP_CWORD]}
    [[ $broken == "=" ]] && broken=
    local kept=${typed%"$broken"}

    # The word as the command will see it: a leading backslash is quoting.
    local word=${typed#\\}
    local candidates=() base
    case $word in
    =*)
        for ((base = 2; base <= 36; base++)); do candidates+=("=$base"); done
        candidates+=("=2-36")
        ;;
    '#'*)
        for ((base = 2; base <= 36; base++)); do candidates+=("\\#$base"); done
        ;;
    '*'*)
        for ((base = 1; base <= 31; base++)); do candidates+=("\\*$base"); done
        ;;
    "")
        candidates=("=2" "=8" "=10" "=16" "=2-36" "\\#2" "\\#8" "\\#16")
        ;;
    *) return 0 ;;
    esac

    # Those that start with what was typed, less what readline keeps.
    local candidate
    COMPREPLY=()
    for candidate in "${candidates[@]}"; do
        [[ ${candidate#\\} == "$word"* ]] && COMPREPLY+=("${candidate#"$kept"}")
    done
}
complete -F _tarvex tarvex
