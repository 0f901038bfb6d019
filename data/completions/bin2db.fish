# fish completion for bin2db
complete -c bin2db -s n -l per-line -x -d 'Bytes per line (1 to 2147483647)'
complete -c bin2db -s o -l output -r -F -d 'Write to FILE'
complete -c bin2db -s s -l skip -x -d 'Start at byte OFFSET'
complete -c bin2db -s l -l length -x -d 'Convert at most LEN bytes'
complete -c bin2db -l crlf -d 'End lines with CR LF'
complete -c bin2db -l lf -d 'End lines with LF'
complete -c bin2db -s h -l help -d 'Show the help and exit'
complete -c bin2db -l version -d 'Show the version and exit'
