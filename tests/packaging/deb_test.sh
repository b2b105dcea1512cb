#!/usr/bin/env bash
# The Debian package, read from the package itself: its name, version and dependencies, the
# program and the manual page in it, the page readable with man, the copyright file and the
# changelog, the program stripped and hardened, lintian's verdict when lintian is installed,
# and the program, taken out of the package, refusing a non-terminal with status 2 and running
# in a terminal from its title through the menu to choice 6.
#
# Given the Python module's package too, it checks that one from its contents in the same way:
# its name, version and dependencies (the interpreter and numpy, which the program's package
# does not name), the module where Debian's python3 finds it, stripped and hardened, its
# copyright file and changelog, lintian's verdict, and the module, taken out of the package,
# giving the digits that the packaged program gives.
#
# Usage: tests/packaging/deb_test.sh PACKAGE.deb VERSION [PYTHON-PACKAGE.deb]
source "$(dirname "$0")/../e2e/lib.sh"

deb="$1"
version="$2"
python_deb="${3:-}"
[[ -f "$deb" ]] || e2e_fail "no package at $deb"
arch="$(dpkg --print-architecture)"
[[ "$(basename "$deb")" == "skyreckon_${version}_${arch}.deb" ]] ||
  e2e_fail "the package is called $(basename "$deb"), not skyreckon_${version}_${arch}.deb"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == skyreckon ]] || e2e_fail "Package: $(field Package)"
[[ "$(field Version)" == "$version" ]] || e2e_fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$arch" ]] || e2e_fail "Architecture: $(field Architecture)"
# dpkg-shlibdeps names the libraries the program links, the ncursesw runtime among them.
[[ "$(field Depends)" =~ (^|, )libncursesw6( |,|$) ]] || e2e_fail "Depends names no libncursesw6: $(field Depends)"
# The program needs no Python, whether or not the module is built beside it.
[[ ! "$(field Depends)" =~ python ]] || e2e_fail "the program's package depends on Python: $(field Depends)"

listing="$(dpkg-deb -c "$deb")"
grep -qE '^-rwxr-xr-x root/root .* \./usr/bin/skyreckon$' <<<"$listing" ||
  e2e_fail "no program ./usr/bin/skyreckon, executable and owned by root, in:"$'\n'"$listing"
grep -qE '^-rw-r--r-- root/root .* \./usr/share/man/man1/skyreckon\.1\.gz$' <<<"$listing" ||
  e2e_fail "no manual page ./usr/share/man/man1/skyreckon.1.gz in:"$'\n'"$listing"
for doc in copyright changelog.gz; do
  grep -qE "^-rw-r--r-- root/root .* \./usr/share/doc/skyreckon/${doc//./\\.}\$" <<<"$listing" ||
    e2e_fail "no ./usr/share/doc/skyreckon/$doc in:"$'\n'"$listing"
done

work="$(mktemp -d "${TMPDIR:-/tmp}/skyreckon-deb.XXXXXX")"
trap 'e2e_cleanup; rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root" || e2e_fail "dpkg-deb -x failed"
program="$root/usr/bin/skyreckon"
page="$root/usr/share/man/man1/skyreckon.1.gz"

# The copyright file is machine-readable (Debian's copyright-format 1.0) and holds LICENSE: its
# copyright line and, unfolded, its licence text.
license="$(dirname "$0")/../../LICENSE"
verdict="$(python3 - "$root/usr/share/doc/skyreckon/copyright" "$license" <<'PYTHON' 2>&1
import re, sys

copyright_text = open(sys.argv[1], encoding="utf-8").read()
license_text = open(sys.argv[2], encoding="utf-8").read()

def paragraphs(text):
    """The file's paragraphs as dictionaries of fields; each field's lines, the first one's
    value and the continuation lines with their leading blank removed."""
    result = []
    for block in re.split(r"\n[ \t]*\n", text.strip("\n")):
        fields, name = {}, None
        for line in block.split("\n"):
            if line[:1] in (" ", "\t"):
                if name is None:
                    sys.exit("a continuation line opens a paragraph: %r" % line)
                fields[name].append(line[1:])
                continue
            match = re.fullmatch(r"([!-9;-~][!-9;-~]*):[ \t]*(.*)", line)
            if not match or match.group(1)[0] in "#-":
                sys.exit("not a field: %r" % line)
            name = match.group(1).lower()
            if name in fields:
                sys.exit("the field %s twice in one paragraph" % match.group(1))
            fields[name] = [match.group(2).rstrip()]
        result.append(fields)
    return result

def unfolded(lines):
    return "\n".join("" if line.strip() == "." else line for line in lines)

header, *rest = paragraphs(copyright_text)
if header.get("format") != ["https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"]:
    sys.exit("the first paragraph names no Format of copyright-format 1.0: %r" % header)
files = [p for p in rest if "files" in p]
licenses = {p["license"][0]: p["license"][1:] for p in rest if "files" not in p and "license" in p}
for p in files:
    for field in ("copyright", "license"):
        if field not in p:
            sys.exit("the Files paragraph %r has no %s field" % (p["files"][0], field))
    if len(p["license"]) == 1 and not licenses.get(p["license"][0]):
        sys.exit("the licence %r has no text" % p["license"][0])
everything = [p for p in files if p["files"] == ["*"]]
if not everything:
    sys.exit("no paragraph for Files: *")

notice = re.search(r"^Copyright \(c\) (.+)$", license_text, re.M)
if not notice:
    sys.exit("LICENSE has no 'Copyright (c) ...' line")
if everything[0]["copyright"] != [notice.group(1)]:
    sys.exit("Copyright: %r, where LICENSE says %r" % (everything[0]["copyright"], notice.group(1)))
name = everything[0]["license"][0]
text = unfolded(everything[0]["license"][1:] or licenses[name])
if text.strip() != license_text[notice.end():].strip():
    sys.exit("the text of licence %r is not the text of LICENSE" % name)
PYTHON
)" || e2e_fail "the package's copyright file: $verdict"

# The changelog, compressed as Debian keeps it, has its latest entry for this version.
latest="$(zcat "$root/usr/share/doc/skyreckon/changelog.gz" | dpkg-parsechangelog -l - -S Version 2>&1)" ||
  e2e_fail "dpkg-parsechangelog cannot read the package's changelog: $latest"
[[ "$latest" == "$version" ]] || e2e_fail "the changelog's latest entry is for version $latest, not $version"

# The program is stripped: no symbols, no debugging sections, and (as dh_strip leaves
# Debian's programs) no .comment section.
sections="$(readelf -S -W "$program")" || e2e_fail "readelf cannot read the packaged program"
if grep -E '\] \.(symtab|debug_[a-z_]+|comment) ' <<<"$sections"; then
  e2e_fail "the packaged program is not stripped"
fi
# Hardened, as hardening-check (from devscripts, when installed) sees it. Control-flow
# protection is not asked for: it needs the C library's start-up files to carry it too, and
# Debian 12's do not.
if command -v hardening-check >/dev/null; then
  hardening="$(hardening-check --nocfprotection "$program" 2>&1)" ||
    e2e_fail "hardening-check finds the packaged program unhardened:"$'\n'"$hardening"
fi

# lintian, when installed, finds neither an error nor a warning, at its most pedantic.
lintian_check() {
  command -v lintian >/dev/null || return 0
  local findings status
  findings="$(lintian -I --pedantic --fail-on error,warning "$1" 2>/dev/null)"
  status=$?
  if [[ "$status" != 0 ]] || grep -qE '^[EW]: ' <<<"$findings"; then
    e2e_fail "lintian on $(basename "$1") (status $status):"$'\n'"$findings"
  fi
  [[ -z "$findings" ]] || echo "lintian's notes on $(basename "$1"):"$'\n'"$findings"
}
lintian_check "$deb"

# The page: no warning from groff at its strictest, and man lays it out with its sections.
warnings="$(zcat "$page" | groff -man -ww -z 2>&1)"
[[ -z "$warnings" ]] || e2e_fail "groff warns about the packaged manual page: $warnings"
text="$(MANWIDTH=80 MANPAGER=cat man -l "$page" 2>&1)" || e2e_fail "man -l failed: $text"
for heading in NAME SYNOPSIS DESCRIPTION KEYS "EXIT STATUS" ENVIRONMENT; do
  grep -qx "$heading" <<<"$text" || e2e_fail "man -l shows no $heading section"
done
grep -q "^Skyreckon $version " <<<"$text" || e2e_fail "the page's footer does not name Skyreckon $version"

# The program, as packaged: no terminal, status 2 and its refusal on standard error.
"$program" </dev/null >"$work/out" 2>"$work/err"
status=$?
[[ "$status" == 2 ]] || e2e_fail "the packaged program without a terminal ended with status $status"
[[ "$(head -n 1 "$work/err")" == "skyreckon: needs a terminal: standard input and output must be a terminal" ]] ||
  e2e_fail "the packaged program wrote '$(cat "$work/err")' to standard error"
[[ ! -s "$work/out" ]] || e2e_fail "the packaged program wrote to standard output"

if [[ -n "$python_deb" ]]; then
  # Debian's own interpreter, which the module is for (another python3 may come first on PATH).
  python=/usr/bin/python3
  [[ "$(basename "$python_deb")" == "python3-skyreckon_${version}_${arch}.deb" ]] ||
    e2e_fail "the module's package is called $(basename "$python_deb"), not python3-skyreckon_${version}_${arch}.deb"
  pfield() { dpkg-deb -f "$python_deb" "$1"; }
  [[ "$(pfield Package)" == python3-skyreckon ]] || e2e_fail "Package: $(pfield Package)"
  [[ "$(pfield Version)" == "$version" ]] || e2e_fail "Version: $(pfield Version)"
  [[ "$(pfield Section)" == python ]] || e2e_fail "Section: $(pfield Section)"
  python_version="$("$python" -c 'import sys; print("%d.%d" % sys.version_info[:2])')"
  for needed in "python3 (>= ${python_version}~)" "python3 (<< " python3-numpy libstdc++6; do
    [[ "$(pfield Depends)" == *"$needed"* ]] || e2e_fail "the module's Depends names no $needed: $(pfield Depends)"
  done
  plisting="$(dpkg-deb -c "$python_deb")"
  module_name="skyreckon.$("$python" -c 'import sysconfig; print(sysconfig.get_config_var("EXT_SUFFIX")[1:])')"
  grep -qE "^-rw-r--r-- root/root .* \./usr/lib/python3/dist-packages/${module_name//./\\.}\$" <<<"$plisting" ||
    e2e_fail "no module ./usr/lib/python3/dist-packages/$module_name in:"$'\n'"$plisting"
  for doc in copyright changelog.gz; do
    grep -qE "^-rw-r--r-- root/root .* \./usr/share/doc/python3-skyreckon/${doc//./\\.}\$" <<<"$plisting" ||
      e2e_fail "no ./usr/share/doc/python3-skyreckon/$doc in:"$'\n'"$plisting"
  done
  if grep -qE '\./usr/(bin|share/man)/' <<<"$plisting"; then e2e_fail "the module's package holds the program's files"; fi
  proot="$work/python-root"
  dpkg-deb -x "$python_deb" "$proot" || e2e_fail "dpkg-deb -x failed on the module's package"
  module="$proot/usr/lib/python3/dist-packages/$module_name"
  if readelf -S -W "$module" | grep -E '\] \.(symtab|debug_[a-z_]+|comment) '; then
    e2e_fail "the packaged module is not stripped"
  fi
  if command -v hardening-check >/dev/null; then
    hardening="$(hardening-check --nocfprotection "$module" 2>&1)" ||
      e2e_fail "hardening-check finds the packaged module unhardened:"$'\n'"$hardening"
  fi
  cmp -s "$proot/usr/share/doc/python3-skyreckon/copyright" "$root/usr/share/doc/skyreckon/copyright" ||
    e2e_fail "the module's copyright file is not the program's"
  lintian_check "$python_deb"
  # The packaged module and the packaged program give the same digits for the same reading.
  digits="$(PYTHONPATH="$proot/usr/lib/python3/dist-packages" "$python" -c '
import skyreckon
print(skyreckon.__version__)
print(skyreckon.windchill(temperature_f=30, wind_kt=15, digits=True)["windchill_f"])' 2>&1)" ||
    e2e_fail "the packaged module does not import: $digits"
  shown="$("$program" windchill --temperature-f 30 --wind-kt 15 --csv | tail -n 1 | cut -d, -f3)"
  [[ "$digits" == "$version"$'\n'"$shown" ]] ||
    e2e_fail "the packaged module says '$digits', the packaged program $version and '$shown'"
fi

# In a terminal: the title, the menu, and choice 6 ending with status 0.
e2e_title_screen
e2e_menu_screen
e2e_start "$program" 80 25
e2e_wait_screen E2E_TITLE
e2e_wait_screen E2E_MENU 1 1 8
e2e_type "6"
status="$(e2e_wait_exit)"
[[ "$status" == 0 ]] || e2e_fail "the packaged program ended with status $status after choice 6"
e2e_wait_restored 2
e2e_pass
