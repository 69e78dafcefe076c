#!/bin/sh
# Installs a build tree into a scratch prefix (cmake --install) and drives
# bash, zsh and fish in a pseudo-terminal (script), each finding the
# completion where the install put it: Tab completes an output base, an
# input base and the places, and the line then runs as typed, which it
# would not if "#" started a comment, "=" named a command or "*" were a
# pattern. zsh and fish also show what each base means.
set -eu
build=$1
scratch=$build/completions-test
rm -rf "$scratch"
mkdir -p "$scratch/home"
prefix=$scratch/local
cmake --install "$build" --prefix "$prefix" >/dev/null
export PATH="$prefix/bin:$PATH" HOME="$scratch/home" TERM=xterm
failed=0

# Types each line of keys into shell, a second apart, and prints what the
# terminal showed. The window has a size, so that a shell lists matches.
drive() {
  shell=$1
  shift
  {
    sleep 2
    for keys in "$@"; do
      printf '%b' "$keys"
      sleep 1
    done
    printf 'exit\n'
    sleep 1
  } | script -qfec "stty cols 120 rows 40; $shell" /dev/null 2>&1 || true
}

# Checks that the terminal showed each expected text.
expect() {
  name=$1 shown=$2
  shift 2
  for text in "$@"; do
    if printf '%s' "$shown" | grep -qF -- "$text"; then
      echo "$name: $text"
    else
      echo "$name: never showed $text" >&2
      failed=1
    fi
  done
}

# What the three lines print when they reach the command as typed.
base25=$(tarvex '#25' FF =10)
every=$(tarvex 255 =2-36 | tail -n 1)
places=$(tarvex '*31' 0.1 =8)

command -v bash >/dev/null && command -v zsh >/dev/null && command -v fish >/dev/null &&
  test -f /usr/share/bash-completion/bash_completion || {
  echo "bash, zsh, fish and bash-completion are needed: apt-get install zsh fish bash-completion" >&2
  exit 1
}

# Each base and the places are completed by Tab, as a user does: typed by
# hand, "=10" would name a command in zsh.
shown=$(XDG_DATA_DIRS="$prefix/share:/usr/share" drive "bash --norc --noprofile -i" \
  '. /usr/share/bash-completion/bash_completion\n' \
  'tarvex #25\t FF =10\t\n' 'tarvex 255 =2-\t\n' 'tarvex *31\t 0.1 =8\t\n')
expect bash "$shown" "$base25" "$every" "$places"

shown=$(drive "zsh -f -i" \
  "fpath=($prefix/share/zsh/site-functions \$fpath); autoload -U compinit; compinit -D -u\n" \
  'tarvex #25\t FF =10\t\n' 'tarvex 255 =2-\t\n' 'tarvex *31\t 0.1 =8\t\n' \
  'tarvex 255 =3\t' '\t' '\003')
expect zsh "$shown" "$base25" "$every" "$places" "output in base 30"

# fish reads "#" and "*" at the start of a word before any completion
# does: there they are typed quoted, or picked from the list.
shown=$(XDG_DATA_DIRS="$prefix/share:/usr/share" drive "fish -i" 'set fish_greeting\n' \
  'tarvex \\#25\t FF =10\t\n' 'tarvex 255 =2-\t\n' 'tarvex \\*31\t 0.1 =8\t\n' \
  'tarvex 255 =3\t' '\003')
expect fish "$shown" "$base25" "$every" "$places" "output in base 30"

exit "$failed"
