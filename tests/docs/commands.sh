#!/usr/bin/env bash
# Runs every "$ bin2db ..." line of the README's and docs/'s code blocks
# with the bin2db under test, in a folder that holds the files they name,
# and compares what it prints with the lines that follow it in the block
# (up to the next "$ " line or the block's end). A command whose output
# goes to a file is run for its exit status alone; the lines after it show
# what is done with that file.
# Usage: commands.sh BIN2DB
set -euo pipefail
bin2db=$(realpath "$1")
root=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-docs-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/files"
cd "$work/files"
# The files the examples name, as the examples show them; each command
# runs in a copy of them, as each example starts afresh.
printf 'MZ\220\000\003\000\000\000\004\000' > header.bin
printf '\000\074\102\201\201\102\074\000' > font.bin
cp font.bin sprite.bin
head -c 3000 /dev/zero | tr '\0' '\1' > game.rom
printf '\001\002\003' > music.bin
"$bin2db" --syntax nasm sprite.bin > sprites.asm
# Eleven lines that read, then one that does not, at column 9.
for i in $(seq 11); do printf '\t\tdb\t $01\n'; done > font.inc
printf '\t.db 1, @4D\n' >> font.inc

python3 - "$bin2db" "$work" "$root/README.md" "$root"/docs/*.md <<'PY'
import os, shutil, subprocess, sys
bin2db, work, files = sys.argv[1], sys.argv[2], sys.argv[3:]
failed = ran = 0
for path in files:
    lines = open(path, encoding='utf-8').read().split('\n')
    inside = False
    block = []
    for line in lines + ['```']:
        if line.startswith('```'):
            if inside:
                i = 0
                while i < len(block):
                    if block[i].startswith('$ bin2db '):
                        command = block[i][2:]
                        j = i + 1
                        while j < len(block) and not block[j].startswith('$ '):
                            j += 1
                        shown = '\n'.join(block[i + 1:j])
                        to_file = ' -o ' in command or '>' in command
                        here = os.path.join(work, 'run')
                        shutil.rmtree(here, ignore_errors=True)
                        shutil.copytree(os.path.join(work, 'files'), here)
                        run = subprocess.run(["sh", "-c", "'" + bin2db + "'" + command[6:]],
                                             capture_output=True, text=True, cwd=here)
                        said = (run.stdout + run.stderr).rstrip('\n')
                        ran += 1
                        ok = (run.returncode == 0) if to_file and not shown.startswith('bin2db:') else said == shown
                        if to_file and shown.startswith('bin2db:'):
                            ok = said == shown
                        if not ok:
                            failed += 1
                            print(f'FAILED {path}: {command}\n  shown:\n{shown}\n  said ({run.returncode}):\n{said}')
                        i = j
                    else:
                        i += 1
            inside = not inside
            block = []
        elif inside:
            block.append(line)
print(f'{ran} commands of the documents run, {failed} failed')
sys.exit(1 if failed or ran == 0 else 0)
PY
