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
        -n|--per-line|-s|--skip|-l|--length|--label)
            return ;;  # a number or a name
        --syntax)
            # The program lists its own syntaxes, one a line, name first.
            COMPREPLY=($(compgen -W "$("${COMP_WORDS[0]}" --list-syntaxes 2>/dev/null | cut -d' ' -f1)" -- "$cur"))
            return ;;
        --base)
            COMPREPLY=($(compgen -W 'hex dec bin' -- "$cur"))
            return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-n --per-line -o --output -s --skip -l --length --crlf --lf
            --syntax --base --lower --label --offsets -r --reverse --list-syntaxes -h --help --version' -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
        compopt -o filenames 2>/dev/null
    fi
}
complete -F _bin2db bin2db
