# bash completion for bin2db
_bin2db() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        -o|--output)
            COMPREPLY=($(compgen -f -- "$cur"))
            compopt -o filenames 2>/dev/null
            return ;;
        -n|--per-line|-s|--skip|-l|--length)
            return ;;  # a number
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-n --per-line -o --output -s --skip -l --length --crlf --lf -h --help --version' -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
        compopt -o filenames 2>/dev/null
    fi
}
complete -F _bin2db bin2db
