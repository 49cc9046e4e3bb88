#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages list the options that "orvaline --help" lists, no more and no fewer.
# test_page_manuel.sh ORVALINE PAGE.1...
set -uo pipefail
programme=$1
shift
# The help's table of options: the lines that start with two spaces and a dash.
aide=$("$programme" --help | grep -E '^  -' | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u)
[ -n "$aide" ] || { echo "ÉCHEC : aucune option dans --help" >&2; exit 1; }
echecs=0
for page in "$@"; do
  # The page's OPTIONS section: the first line of each item (.TP), with roff's "\-" read as "-".
  options=$(awk '/^\.SH /{dans = ($2 == "OPTIONS")} dans && prec == ".TP" {print} {prec = $0}' "$page" |
            sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' | grep -oE '(^|[ ,"])--?[a-z][a-z-]*' | tr -d ' ,"' | sort -u)
  if [ "$options" != "$aide" ]; then
    echo "ÉCHEC : $page ne liste pas les options de --help" >&2
    diff <(echo "$aide") <(echo "$options") >&2
    echecs=$((echecs + 1))
  fi
done
[ $echecs -eq 0 ] && echo "options de --help : $(echo $aide)"
exit $echecs
