# fish completion for tarvex: the output bases (=2 to =36, and the range
# =2-36), the input bases (#2 to #36) and the places (*1 to *31, first on
# the line), each with what it means. fish quotes what it inserts: "#"
# starts a comment and "*" is a pattern.

function __tarvex_arguments
    set -l word (commandline -ct | string replace -r '^\\\\' '')
    set -l first (test (count (commandline -opc)) -eq 1; and echo yes)
    switch $word
        case '=*' ''
            for base in (seq 2 36)
                printf '=%s\toutput in base %s\n' $base $base
            end
            printf '=2-36\toutput in every base from 2 to 36\n'
    end
    switch $word
        case '#*' ''
            for base in (seq 2 36)
                printf '#%s\tinput read in base %s\n' $base $base
            end
    end
    switch $word
        case '\**' ''
            if test -n "$first"
                for places in (seq 1 31)
                    printf '*%s\t%s digits after the point\n' $places $places
                end
            end
    end
end

complete -c tarvex -f -a '(__tarvex_arguments)'
