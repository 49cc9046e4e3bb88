#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints two profiles to a real print server: a private CUPS daemon with a cups-pdf printer,
# reached through QPrinter's native path, then checks the PDF that arrives (the pages printed, a
# summary and two profiles' records; not blank).
# Skipped (status 77) where it cannot run: not root, or cups / printer-driver-cups-pdf missing.
# Usage: impression_cups.sh ESSAI_CUPS FICHIER.log
set -u
essai=$1
source_log=$2
passer() { echo "SKIPPED: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || passer "the print-server test starts a CUPS daemon and needs root"
command -v cupsd >/dev/null 2>&1 || passer "cupsd not installed (package cups)"
command -v lpadmin >/dev/null 2>&1 || passer "lpadmin not installed (package cups-client)"
[ -x /usr/lib/cups/backend/cups-pdf ] || passer "cups-pdf backend not installed (package printer-driver-cups-pdf)"
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null || ls /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -n 1)
[ -n "$ppd" ] || passer "no cups-pdf PPD found"
command -v pdfinfo >/dev/null 2>&1 || passer "pdfinfo not installed (package poppler-utils)"

dossier=$(mktemp -d /tmp/orvaline-cups.XXXXXX)
chmod 755 "$dossier"
pid_cupsd=
finir() {
    [ -n "$pid_cupsd" ] && kill "$pid_cupsd" 2>/dev/null
    [ -n "${pdf:-}" ] && rm -f "$pdf"
    rm -rf "$dossier"
}
trap finir EXIT

mkdir -p "$dossier/etc/ppd" "$dossier/spool/tmp" "$dossier/cache" "$dossier/state/certs" "$dossier/log"
chmod -R 755 "$dossier"
chmod 1777 "$dossier/spool/tmp"
cat > "$dossier/etc/cupsd.conf" <<FIN
Listen $dossier/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
FIN
cat > "$dossier/etc/cups-files.conf" <<FIN
ServerRoot $dossier/etc
RequestRoot $dossier/spool
TempDir $dossier/spool/tmp
CacheDir $dossier/cache
StateDir $dossier/state
ErrorLog $dossier/log/error_log
AccessLog $dossier/log/access_log
PageLog $dossier/log/page_log
SystemGroup root
FIN
cupsd -f -c "$dossier/etc/cupsd.conf" -s "$dossier/etc/cups-files.conf" &
pid_cupsd=$!
export CUPS_SERVER="$dossier/cups.sock"
i=0
until [ -S "$CUPS_SERVER" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && { cat "$dossier/log/error_log" 2>/dev/null; passer "the CUPS daemon did not start"; }
    sleep 0.1
done

imprimante=orvaline_pdf
lpadmin -p "$imprimante" -E -v cups-pdf:/ -P "$ppd" || { cat "$dossier/log/error_log"; echo "FAIL: lpadmin"; exit 1; }
cupsenable "$imprimante" 2>/dev/null; cupsaccept "$imprimante" 2>/dev/null

# A unique job name, so that the arriving PDF is ours; cups-pdf names the file after it.
travail="orvaline_cups_$$"
cp "$source_log" "$dossier/deux.log"
sortie=$("$essai" "$imprimante" "$dossier/deux.log" "$travail") || { echo "FAIL: printing"; exit 1; }
# The pages the program printed: the summary, then each profile's record.
attendues=$(echo "$sortie" | sed -n 's/^pages //p')

pdf=
i=0
while [ -z "$pdf" ]; do
    pdf=$(ls -t /root/PDF/*"$travail"*.pdf /var/spool/cups-pdf/*/*"$travail"*.pdf 2>/dev/null | head -n 1)
    [ -n "$pdf" ] && ! lpstat -o "$imprimante" 2>/dev/null | grep -q . || { pdf=; }
    i=$((i + 1)); [ $i -gt 600 ] && { cat "$dossier/log/error_log"; echo "FAIL: no PDF arrived"; exit 1; }
    sleep 0.1
done

pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
echo "PDF: $pdf, $pages pages"
# ORVALINE_CUPS_COPIE=FILE keeps a copy of the PDF to look at.
[ -n "${ORVALINE_CUPS_COPIE:-}" ] && cp "$pdf" "$ORVALINE_CUPS_COPIE"
[ "$pages" = "$attendues" ] && [ "$pages" -ge 3 ] || { echo "FAIL: $pages pages instead of $attendues"; exit 1; }
# Not blank: the first page, rendered small in grey levels, holds dark pixels (grid, texts, face).
sombres=$(pdftoppm -r 30 -gray -f 1 -l 1 "$pdf" 2>/dev/null | tail -c +16 | od -An -v -tu1 | tr -s ' ' '\n' | awk '$1 != "" && $1 < 128 { n++ } END { print n + 0 }')
echo "dark pixels on page 1: $sombres"
[ "$sombres" -gt 100 ] || { echo "FAIL: page 1 is blank"; exit 1; }
echo "PASS"
