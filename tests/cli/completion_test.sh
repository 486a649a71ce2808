#!/usr/bin/env bash
# Sources the bash completion of mernix-cli and checks what it offers for a
# few command lines, with the built program on PATH.
#   completion_test.sh COMPLETION_SCRIPT PROGRAM_DIR
set -u
source "$1" || exit 1
export PATH="$2:$PATH"
failures=0

# Completes the line as bash would at its end: the words split at blanks
# and, as COMP_WORDBREAKS does, at ":" and "=" (a line ending in a blank
# completes a new, empty word). The rest of the arguments are the expected
# completions, in order.
expect() {
    local line=$1
    shift
    local split=${line//:/ : }
    split=${split//=/ = }
    read -ra COMP_WORDS <<<"$split"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _mernix_cli
    local got expected
    got=$(printf '[%s]' "${COMPREPLY[@]}")
    expected=$(printf '[%s]' "$@")
    if [[ $got != "$expected" ]]; then
        echo "FAIL: '$line'"
        echo "  expected: $expected"
        echo "  got:      $got"
        failures=$((failures + 1))
    fi
}

complete -p mernix-cli | grep -q -- '-F _mernix_cli' || { echo "FAIL: no completion registered"; exit 1; }

# Commands and options.
expect "mernix-cli " list convert --format --precision --digits --group-sep --definitions --help --version
# The display options before a phrase, and their values.
expect "mernix-cli --f" --format
expect "mernix-cli --format fixed --d" --digits --definitions
expect "mernix-cli co" convert
expect "mernix-cli list --" --category --search --definitions --help
# Options may stand before the command word, which is then still found.
expect "mernix-cli --format fixed " list convert --format --precision --digits --group-sep --definitions --help --version
expect "mernix-cli --format fixed list --" --category --search --definitions --help
expect "mernix-cli --definitions exact convert 1 арш" Аршин
expect "mernix-cli --category 1 convert 1 аршин --to мет" Метр
expect "mernix-cli convert --p" --precision
# The notations are the program's own: its error for a word that is none
# lists every word --format takes ("general, exponent, fixed or number").
refused=$(mernix-cli convert --format none 5 Метр 2>&1)
words=$(sed -n 's/^.*--format takes \(.*\), not .*$/\1/p' <<<"$refused")
words=${words//,/}
words=${words// or / }
read -ra notations <<<"$words"
((${#notations[@]} > 1)) || { echo "FAIL: no notations in: $refused"; failures=$((failures + 1)); }
expect "mernix-cli convert --format " "${notations[@]}"
expect "mernix-cli --format " "${notations[@]}"
expect "mernix-cli convert --format=f" fixed
expect "mernix-cli convert --precision 1" 10 11 12 13 14 15 16
expect "mernix-cli convert --definitions " tables exact
expect "mernix-cli convert --definitions=e" exact
# A set given does not count as the VALUE: the unit name is still completed.
expect "mernix-cli convert --definitions exact 1 арш" Аршин
expect "mernix-cli convert --category 3" 3 30
# Slots of the category given; after the colon only the row is completed.
expect "mernix-cli convert --category 13 --slot C" C1:1 C1:2 C2:1 C3:1 C3:2
expect "mernix-cli convert --category 13 --slot C3:" 1 2
# Unit names: any case, "е" for "ё", quoted where they hold blanks or commas.
expect "mernix-cli convert 1 арш" Аршин
expect "mernix-cli convert 1 Морская" 'Морская\ миля' 'Морская\ миля\^2' 'Морская\ миля\^3'
expect "mernix-cli convert --category 29 1 ед.эл.ем" 'Ед.эл.ёмк.\ СГС\,\ СГСЭ' 'Ед.эл.ёмк.\ СГСМ'
expect "mernix-cli convert --category 13 1 " Кельвин Ранкин Реомюр Фаренгейт Цельсий
# --to offers the units of the category the line converts from.
expect "mernix-cli convert 1 аршин --to мет" Метр
expect "mernix-cli convert 100 Цельсий --to=К" Кельвин
# No completion for a VALUE, or after --batch's options end.
expect "mernix-cli convert "
expect "mernix-cli convert --batch --group-sep "

# A completed name is one shell word that names the unit.
eval "set -- Морская\\ миля\\^2"
[[ $# -eq 1 && $1 == "Морская миля^2" ]] || { echo "FAIL: quoting gives $# words: $*"; failures=$((failures + 1)); }

if ((failures > 0)); then
    echo "$failures completion(s) wrong"
    exit 1
fi
echo "all completions as expected"
