#!/usr/bin/env bash
# Installs the built game into a scratch prefix and builds its Debian package
# into a scratch folder, then checks what a desktop and a package manager
# will see: the program, its command line, the desktop entry, the hicolor
# icons, the AppStream metainfo, the manual pages and changelog, the
# package's control data and contents, what lintian says of the package,
# and that AppStream search finds the installed game.
#
#   check_install.sh <build dir> <source dir>
#
# CMAKE and CPACK name the tools (default: cmake and cpack from PATH).
# Everything is written below one mktemp folder, removed on exit, so several
# runs and other tests can go on at the same time; the AppStream search sees
# the package's files through bind mounts in a private mount namespace, gone
# when the search ends, and never writes the system's AppStream cache.
set -uo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 <build dir> <source dir>" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
source=$(cd "$2" && pwd) || exit 2
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}

missing=()
for tool in "$cmake" "$cpack" desktop-file-validate appstreamcli dpkg-deb dpkg-query \
            dpkg readelf ldd od timeout lintian man lexgrog gzip zcat unshare mount localedef; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "FAIL: missing tools: ${missing[*]} (tools/install-dependencies installs them)" >&2
  exit 1
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/torvenka-packaging.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
note() { echo "-- $*"; }

# Width and height of a PNG, from its IHDR chunk: "W H".
png_size() {
  local b
  read -r -a b < <(od -An -v -tu1 -j16 -N8 "$1")
  [[ ${#b[@]} -eq 8 ]] || { echo "? ?"; return; }
  echo "$(( (b[0]<<24) | (b[1]<<16) | (b[2]<<8) | b[3] )) $(( (b[4]<<24) | (b[5]<<16) | (b[6]<<8) | b[7] ))"
}

# The value of an unlocalised or localised key in the [Desktop Entry] group.
desktop_value() {
  awk -v key="$2" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" {
      i = index($0, "=")
      if (i > 0) {
        k = substr($0, 1, i - 1); sub(/[ \t]+$/, "", k)
        if (k == key) { v = substr($0, i + 1); sub(/^[ \t]+/, "", v); print v; exit }
      }
    }' "$1"
}

# ---------------------------------------------------------------- install --
note "cmake --install $build --prefix $prefix"
if ! env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix" > "$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  fail "cmake --install failed"
  exit 1
fi
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
printf '%s\n' "$installed" | sed 's/^/   /'

# The program, in games/ as Debian puts games: an executable that finds all
# its libraries on this system and does not look into the build tree or next
# to itself for any.
gamesdir=games
program=$prefix/$gamesdir/torvenka
if [[ ! -x $program ]]; then
  fail "$gamesdir/torvenka is missing or not executable"
else
  [[ $(od -An -c -N4 "$program" | tr -d ' ') == '177ELF' ]] || fail "$gamesdir/torvenka is not an ELF program"
  search_path=$(readelf -d "$program" 2>/dev/null | grep -E '\((RPATH|RUNPATH)\)' || true)
  [[ -z $search_path ]] || fail "$gamesdir/torvenka carries a library search path: $search_path"
  unresolved=$(ldd "$program" 2>&1 | grep 'not found' || true)
  [[ -z $unresolved ]] || fail "$gamesdir/torvenka needs libraries that are not found: $unresolved"
  # Hardened as Debian builds programs: relocations resolved at start and
  # then made read-only.
  readelf -d "$program" | grep -qE '\(FLAGS\).*BIND_NOW' || fail "$gamesdir/torvenka is not linked with -z now"
  readelf -lW "$program" | grep -q GNU_RELRO || fail "$gamesdir/torvenka is not linked with -z relro"
fi
stray_programs=$(cd "$prefix" && find . -path "./$gamesdir" -prune -o -type f -perm -u+x -print)
[[ -z $stray_programs ]] || fail "programs installed outside $gamesdir/: $stray_programs"

# The desktop entry: one file, named after a reverse-DNS application id.
mapfile -t desktops < <(cd "$prefix" && find share/applications -name '*.desktop' 2>/dev/null)
if [[ ${#desktops[@]} -ne 1 ]]; then
  fail "expected one desktop entry in share/applications, found ${#desktops[@]}: ${desktops[*]}"
  exit 1
fi
desktop=$prefix/${desktops[0]}
app_id=$(basename "$desktop" .desktop)
note "application id: $app_id"
[[ $app_id =~ ^[A-Za-z][A-Za-z0-9_-]*(\.[A-Za-z_][A-Za-z0-9_-]*){2,}$ ]] \
  || fail "desktop entry name '$app_id' is not a reverse-DNS id"

note "desktop-file-validate ${desktops[0]}"
if ! validation=$(desktop-file-validate "$desktop" 2>&1); then
  fail "desktop-file-validate: $validation"
elif grep -qE '(error|warning):' <<<"$validation"; then
  fail "desktop-file-validate: $validation"
fi
[[ -n $validation ]] && echo "$validation"

exec_line=$(desktop_value "$desktop" Exec)
exec_program=${exec_line%% *}
if [[ $exec_program == /* ]]; then
  fail "Exec= names an absolute path ($exec_program), which breaks other prefixes"
elif [[ ! -x $prefix/$gamesdir/$exec_program ]]; then
  fail "Exec=$exec_line: no program $gamesdir/$exec_program was installed"
fi
[[ $(desktop_value "$desktop" Terminal) == false ]] || fail "desktop entry does not say Terminal=false"
[[ ";$(desktop_value "$desktop" Categories)" == *";Game;"* ]] || fail "desktop entry is not in the Game category"
for key in Name Comment; do
  english=$(desktop_value "$desktop" "$key")
  japanese=$(desktop_value "$desktop" "$key[ja]")
  [[ -n $english ]] || fail "desktop entry has no $key"
  # Japanese text is more than ASCII.
  if [[ -z $japanese ]] || LC_ALL=C grep -qxE '[ -~]*' <<<"$japanese"; then
    fail "desktop entry has no Japanese $key[ja] (got '$japanese')"
  fi
done

# The icons: every size drawn in images/icons sits, unchanged and under the
# name the desktop entry asks for, in its hicolor size folder.
icon=$(desktop_value "$desktop" Icon)
if [[ -z $icon || $icon == */* || $icon == *.png ]]; then
  fail "Icon='$icon' is not a theme icon name"
else
  shopt -s nullglob
  sources=("$source"/images/icons/torvenka-*.png)
  shopt -u nullglob
  [[ ${#sources[@]} -gt 0 ]] || fail "no icons found in $source/images/icons"
  [[ -e $source/images/icons/torvenka-256.png ]] || fail "no 256x256 icon drawn in images/icons"
  for drawn in "${sources[@]}"; do
    size=${drawn##*-}; size=${size%.png}
    placed=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [[ ! -f $placed ]]; then
      fail "icon ${size}x${size} not installed as ${placed#"$prefix"/}"
      continue
    fi
    cmp -s "$drawn" "$placed" || fail "${placed#"$prefix"/} differs from ${drawn#"$source"/}"
    [[ $(png_size "$placed") == "$size $size" ]] \
      || fail "${placed#"$prefix"/} is $(png_size "$placed" | tr ' ' x) pixels, not ${size}x${size}"
  done
  stray=$(cd "$prefix" && find share/icons -type f ! -name "$icon.png" 2>/dev/null)
  [[ -z $stray ]] || fail "icons not named after Icon=$icon: $stray"
fi

# The AppStream metainfo: named and identified by the same id, valid even to
# the pedantic checks, and pointing at the desktop entry and the program.
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
release=""
release_date=""
if [[ ! -f $metainfo ]]; then
  fail "no share/metainfo/$app_id.metainfo.xml"
else
  note "appstreamcli validate --pedantic --no-net share/metainfo/$app_id.metainfo.xml"
  if ! validation=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1); then
    fail "appstreamcli validate --pedantic: $validation"
  fi
  echo "$validation"
  flat=$(tr -s ' \t\n' ' ' < "$metainfo")
  grep -qF "<id>$app_id</id>" <<<"$flat" || fail "metainfo <id> is not $app_id"
  grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" <<<"$flat" \
    || fail "metainfo does not launch $app_id.desktop"
  binaries=$(grep -oE '<binary>[^<]*</binary>' <<<"$flat" | sed -E 's|</?binary>||g')
  [[ -n $binaries ]] || fail "metainfo provides no binary"
  for b in $binaries; do
    [[ -x $prefix/$gamesdir/$b ]] || fail "metainfo provides binary '$b', which was not installed"
  done
  for tag in name summary; do
    grep -qE "<$tag xml:lang=\"ja\">[^<]+</$tag>" <<<"$flat" || fail "metainfo has no Japanese <$tag>"
  done
  # Releases are listed newest first, each with its date.
  newest=$(grep -oE '<release [^>]*>' <<<"$flat" | head -n1)
  release=$(sed -nE 's/.*version="([^"]+)".*/\1/p' <<<"$newest")
  release_date=$(sed -nE 's/.*date="([0-9]{4}-[0-9]{2}-[0-9]{2})".*/\1/p' <<<"$newest")
  [[ -n $release ]] || fail "metainfo lists no release"
  [[ -n $release_date ]] || fail "the newest release in the metainfo has no date: $newest"
  grep -qE '<content_rating type="oars-[0-9.]+"' <<<"$flat" || fail "metainfo has no OARS content rating"
fi

# ------------------------------------------------- command line, man pages --
# The installed program answers --version and --help without a display.
if [[ -x $program ]]; then
  version_line=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$program" --version 2>&1)
  [[ $version_line == "torvenka $release" ]] \
    || fail "torvenka --version says '$version_line', not 'torvenka $release' (the newest release)"
  help_text=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$program" --help 2>&1) \
    || fail "torvenka --help failed: $help_text"
  help_options=$(grep -oE '^  --[a-z-]+' <<<"$help_text" | tr -d ' ' | LC_ALL=C sort | tr '\n' ' ')
  [[ $help_options == "--help --version " ]] || fail "torvenka --help lists options '$help_options'"
fi

# The manual page, in English and in Japanese: section 6 (games), compressed
# as Debian wants, formatted by man without a warning in the C locale (no
# Japanese letters), C.UTF-8 and the players' ja_JP.UTF-8, with a NAME line
# that whatis can read, for this release, and naming exactly the options
# --help lists.
for page in share/man/man6/torvenka.6.gz share/man/ja/man6/torvenka.6.gz; do
  if [[ ! -f $prefix/$page ]]; then
    fail "no manual page $page"
    continue
  fi
  gzip -t "$prefix/$page" || fail "$page is not gzip data"
  for locale in C C.UTF-8 ja_JP.UTF-8; do
    warnings=$(LANG=$locale LC_ALL=$locale MANWIDTH=80 man --warnings=w -l "$prefix/$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man under $locale reports on $page: $warnings"
  done
  whatis=$(lexgrog "$prefix/$page" 2>&1)
  [[ $whatis == *'"torvenka - '?*'"' ]] || fail "$page has no NAME line for whatis: $whatis"
  th=$(zcat "$prefix/$page" | grep -m1 '^\.TH ')
  [[ $th == '.TH TORVENKA 6 "'"$release_date"'" "torvenka '"$release"'"'* ]] \
    || fail "$page is not for torvenka $release of $release_date: $th"
  page_options=$(zcat "$prefix/$page" | awk '/^\.TP/ { getline; if ($0 ~ /^\.B \\-\\-/) print $2 }' \
                 | sed 's/\\//g' | LC_ALL=C sort | tr '\n' ' ')
  [[ $page_options == "--help --version " ]] || fail "$page describes options '$page_options'"
done
# Where Japanese cannot be shown, the English page still says what to press.
LANG=C LC_ALL=C MANWIDTH=80 man -l "$prefix/share/man/man6/torvenka.6.gz" 2>/dev/null \
  | grep -q 'Press "mondai setto"' \
  || fail "man under LANG=C does not name the set-up button by its reading, mondai setto"
# The Japanese page is in Japanese.
if [[ -f $prefix/share/man/ja/man6/torvenka.6.gz ]]; then
  zcat "$prefix/share/man/ja/man6/torvenka.6.gz" | grep -q '^\.SH 遊び方' \
    || fail "the Japanese manual page has no section 遊び方 (how to play)"
fi

# The braille set-up command: beside the program, its table where it looks
# (../share/torvenka/braille), its manual page the game's under its own name.
setup=$prefix/$gamesdir/torvenka-braille-setup
table=$prefix/share/torvenka/braille/torvenka-ja.utb
[[ -x $setup ]] || fail "$gamesdir/torvenka-braille-setup is missing or not executable"
[[ -f $table ]] || fail "share/torvenka/braille/torvenka-ja.utb is missing"
for dir in man6 ja/man6; do
  link=$prefix/share/man/$dir/torvenka-braille-setup.6.gz
  [[ -L $link && $(readlink "$link") == torvenka.6.gz ]] \
    || fail "share/man/$dir/torvenka-braille-setup.6.gz is not a link to torvenka.6.gz: $(ls -l "$link" 2>&1)"
done
# Run from where it is installed, in a scratch home, it gives Orca the
# installed table.
if [[ -x $setup ]]; then
  mkdir -p "$scratch/home"
  env -u XDG_DATA_HOME HOME="$scratch/home" timeout 20 "$setup" > "$scratch/setup.log" 2>&1 \
    || fail "torvenka-braille-setup failed: $(cat "$scratch/setup.log")"
  given=$(sed -n 's/.*"brailleContractionTable": "\([^"]*\)".*/\1/p' \
          "$scratch/home/.local/share/orca/app-settings/torvenka.conf" 2>/dev/null)
  [[ $given == "$(realpath "$table" 2>/dev/null)" ]] \
    || fail "the installed torvenka-braille-setup gives Orca the table '$given', not the installed $table"
fi

# The changelog: a Debian changelog whose newest entry is the newest release,
# of the same day as in the metainfo.
changelog=$prefix/share/doc/torvenka/changelog.gz
if [[ ! -f $changelog ]]; then
  fail "no share/doc/torvenka/changelog.gz"
else
  top=$(zcat "$changelog" | head -n1)
  [[ $top == "torvenka ($release) "* ]] || fail "changelog starts with '$top', not release $release"
  # " -- Name <address>  Sun, 13 Dec 2026 12:00:00 +0900": the day as written.
  signed=$(zcat "$changelog" | grep -m1 '^ -- ' | sed -E 's/.*>  [A-Za-z]{3}, ([0-9]{1,2} [A-Za-z]{3} [0-9]{4}) .*/\1/')
  signed_day=$(date -u -d "$signed" +%F 2>/dev/null)
  [[ $signed_day == "$release_date" ]] \
    || fail "changelog's newest entry is of '$signed', not the metainfo's $release_date"
fi

# The installed program starts from its installed place (and keeps running
# until stopped) without a display server.
if [[ -x $program ]]; then
  note "starting the installed program for 3 seconds (offscreen)"
  (cd "$scratch" && QT_QPA_PLATFORM=offscreen timeout -k 2 3 "$program" > "$scratch/run.log" 2>&1)
  status=$?
  [[ $status -eq 124 ]] || { cat "$scratch/run.log" >&2; fail "installed program ended by itself with status $status"; }
fi

# ---------------------------------------------------------------- package --
note "cpack -G DEB -B <scratch> --config $build/CPackConfig.cmake"
mkdir -p "$scratch/cpack"
if ! (cd "$scratch/cpack" && env -u DESTDIR "$cpack" -G DEB -B "$scratch/cpack" \
        --config "$build/CPackConfig.cmake") > "$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  fail "cpack -G DEB failed"
  exit 1
fi
mapfile -t debs < <(find "$scratch/cpack" -maxdepth 1 -name '*.deb')
if [[ ${#debs[@]} -ne 1 ]]; then
  fail "expected one .deb, found ${#debs[@]}"
  exit 1
fi
deb=${debs[0]}
note "package $(basename "$deb")"
dpkg-deb -I "$deb" | sed 's/^/   /'

field() { dpkg-deb -f "$deb" "$1"; }
package=$(field Package); version=$(field Version); arch=$(field Architecture)
[[ $package == torvenka ]] || fail "package is called '$package', not torvenka"
[[ $arch == "$(dpkg --print-architecture)" ]] || fail "package architecture $arch is not this machine's"
[[ $(basename "$deb") == "${package}_${version}_${arch}.deb" ]] \
  || fail "file name $(basename "$deb") is not ${package}_${version}_${arch}.deb"
[[ -z $release || $version == "$release" ]] \
  || fail "package version $version is not the newest release in the metainfo ($release)"
[[ $(field Section) == games ]] || fail "package section is '$(field Section)', not games"
[[ -n $(field Maintainer) && -n $(field Description) ]] || fail "package has no maintainer or description"

# Depends: the Qt libraries found by dpkg-shlibdeps, and what Qt loads at run
# time (the X11 and the Wayland platform plugins). Every package named must be
# one this machine has (it runs the game).
depends=$(field Depends)
mapfile -t wanted < <(tr ',' '\n' <<<"$depends" | sed -E 's/\([^)]*\)//g; s/^ +| +$//g' | grep -v '^$')
for need in libqt6widgets6 libqt6gui6 libqt6core6 fonts-ipafont-gothic qt6-qpa-plugins qt6-wayland; do
  printf '%s\n' "${wanted[@]}" | tr '|' '\n' | sed 's/ //g' | grep -qx "$need" \
    || fail "Depends does not name $need: $depends"
done
recommends=$(field Recommends)
for need in libcanberra0 libcanberra-pulse sound-theme-freedesktop python3; do
  grep -qw -- "$need" <<<"$recommends" || fail "Recommends does not name $need: $recommends"
done
# A virtual package is one an installed package provides: qt6-base-abi,
# which libqt6core6 provides, ties a program that uses Qt's private API to
# the Qt it was built with.
provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' | sed -n 's/^ii *|//p' |
  tr ',' '\n' | sed -E 's/\([^)]*\)//g; s/^ +| +$//g' | grep -v '^$' | sort -u)
for alternatives in "${wanted[@]}"; do
  known=no
  IFS='|' read -r -a names <<<"$alternatives"
  for n in "${names[@]}"; do
    n=${n// /}; n=${n%%:*}
    [[ $(dpkg-query -W -f='${Status}' "$n" 2>/dev/null) == "install ok installed" ]] && known=yes
    grep -qxF -- "$n" <<<"$provided" && known=yes
  done
  [[ $known == yes ]] || fail "Depends names '$alternatives', which is not installed here"
done

# Contents: exactly what cmake --install put into the prefix, below /usr, owned
# by root, with plain permissions.
contents=$(dpkg-deb -c "$deb")
# dpkg-deb -c: mode, owner, size, date, time, path (and "-> target" for a link).
packaged=$(awk '$1 !~ /^d/ { print $6 }' <<<"$contents" | LC_ALL=C sort)
expected=$(printf '%s\n' "$installed" | sed 's|^|./usr/|' | LC_ALL=C sort)
if [[ $packaged != "$expected" ]]; then
  fail "package contents differ from the installed files:
$(diff <(echo "$expected") <(echo "$packaged") | grep '^[<>]' | sed 's/^</   not packaged:/; s/^>/   only packaged:/')"
fi
for path in ./usr/games/torvenka ./usr/share/applications/"$app_id".desktop \
            ./usr/share/metainfo/"$app_id".metainfo.xml \
            ./usr/share/icons/hicolor/256x256/apps/"$icon".png \
            ./usr/share/man/man6/torvenka.6.gz ./usr/share/man/ja/man6/torvenka.6.gz \
            ./usr/share/doc/torvenka/changelog.gz ./usr/share/doc/torvenka/copyright \
            ./usr/games/torvenka-braille-setup ./usr/share/torvenka/braille/torvenka-ja.utb \
            ./usr/share/man/man6/torvenka-braille-setup.6.gz ./usr/share/man/ja/man6/torvenka-braille-setup.6.gz; do
  grep -qxF "$path" <<<"$packaged" || fail "package lacks $path"
done
outside=$(awk '{ print $6 }' <<<"$contents" | grep -vE '^\./usr/' || true)
[[ -z $outside ]] || fail "package installs outside /usr: $outside"
while read -r mode owner _ _ _ path; do
  [[ $owner == root/root ]] || fail "$path is owned by $owner"
  case $mode in
    d*) [[ $mode == drwxr-xr-x ]] || fail "$path has mode $mode" ;;
    l*) [[ $mode == lrwxrwxrwx ]] || fail "$path has mode $mode" ;;
    *)  if [[ $path == ./usr/games/* ]]; then want=-rwxr-xr-x; else want=-rw-r--r--; fi
        [[ $mode == "$want" ]] || fail "$path has mode $mode, not $want" ;;
  esac
done <<<"$contents"

# ---------------------------------------------------------------- lintian --
# No errors and no warnings; the informational tags left are shown. (As root
# lintian says it would rather not run as root, on standard error.)
note "lintian --info --pedantic $(basename "$deb")"
lintian --info --pedantic "$deb" > "$scratch/lintian.log" 2> "$scratch/lintian.err"
grep -v 'running with root privileges' "$scratch/lintian.err" | sed 's/^/   /'
sed 's/^/   /' "$scratch/lintian.log"
complaints=$(grep -E '^[EW]: ' "$scratch/lintian.log" || true)
[[ -z $complaints ]] || fail "lintian: $complaints"
grep -qE '^[EWIPX]: |^N:' "$scratch/lintian.log" || note "lintian: no tags"
if grep -qiE 'error|cannot|unable' "$scratch/lintian.err"; then
  fail "lintian did not run cleanly: $(cat "$scratch/lintian.err")"
fi

# ------------------------------------------------------- AppStream search --
# Once the package is installed, a software centre finds the game by its
# keywords: the English ones on an English desktop, the Japanese ones on a
# Japanese desktop (ja_JP.UTF-8, built into the scratch folder, as a fresh
# machine has no Japanese locale). The package's files are unpacked into a
# scratch root and bound over /usr/share/metainfo and /usr/share/applications
# in a mount namespace of appstreamcli's own; its cache goes to the scratch
# folder.
note "appstreamcli search, with the package's files in place"
root=$scratch/root
dpkg-deb -x "$deb" "$root"
mkdir -p "$scratch/locale"
localedef -i ja_JP -f UTF-8 "$scratch/locale/ja_JP.UTF-8" > "$scratch/localedef.log" 2>&1 \
  || fail "could not build the ja_JP.UTF-8 locale: $(cat "$scratch/localedef.log")"
namespace=(unshare --mount)
[[ $(id -u) -eq 0 ]] || namespace+=(--map-root-user)
search_results=$("${namespace[@]}" bash -c '
  root=$1 scratch=$2; shift 2
  mount --bind "$root/usr/share/metainfo" /usr/share/metainfo || exit 1
  mount --bind "$root/usr/share/applications" /usr/share/applications || exit 1
  for search in "$@"; do
    locale=${search%%:*} term=${search#*:}
    found=$(LOCPATH="$scratch/locale" LC_ALL=$locale \
            appstreamcli search "$term" --cachepath "$scratch/appstream-$locale" --no-cache 2>&1 \
            | grep -oE "[a-z0-9.]+\.torvenka \[desktop-application\]" | head -n1)
    echo "$locale $term ${found:-nothing}"
  done' search "$root" "$scratch" \
    C.UTF-8:sudoku C.UTF-8:puzzle C.UTF-8:kanji C.UTF-8:proverb \
    ja_JP.UTF-8:数独 ja_JP.UTF-8:ナンプレ ja_JP.UTF-8:パズル ja_JP.UTF-8:漢字 ja_JP.UTF-8:ことわざ 2>&1)
status=$?
sed 's/^/   /' <<<"$search_results"
if [[ $status -ne 0 ]]; then
  fail "could not bind the package's files in a mount namespace (unshare --mount)"
else
  while read -r locale term found; do
    [[ $found == "$app_id [desktop-application]" ]] \
      || fail "appstreamcli search '$term' on a $locale desktop finds ${found:-nothing}, not $app_id"
  done <<<"$search_results"
  [[ $(wc -l <<<"$search_results") -eq 9 ]] || fail "expected nine searches, got: $search_results"
fi

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "All packaging checks passed."
