# Shared settings of the project's scripts; sourced, not run.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  echo "usage: . scripts/env.sh   (the settings the other scripts share: paths, the Wine prefix)"
  case "${1:-}" in -h|--help) exit 0 ;; *) exit 2 ;; esac
fi
QS_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export QS_DEPS="$QS_ROOT/.deps"
# Wine: each clone runs its Windows programs in a prefix of its own, so that its wineserver
# and the Wine processes that scripts/test ends at the close are its own, never another
# clone's. The prefix is a copy of a template that scripts/setup makes once per machine:
# making one took 34-37 s on a busy 2-core machine with Wine under qemu emulation, copying it
# under a second (and some 600 MB of disk). QS_WINEPREFIX names another prefix to use as it is.
QS_WINE_TEMPLATE="${XDG_CACHE_HOME:-$HOME/.cache}/quickseek/wine-prefix"
export WINEPREFIX="${QS_WINEPREFIX:-$QS_ROOT/build/wine-prefix}"
export WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko installer prompts.
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"

# Makes this clone's Wine prefix from the template when it is not there yet; fails when there
# is no template (scripts/setup makes it). One maker at a time: others wait, then find it.
qs_wine_prefix() {
  [ -f "$WINEPREFIX/.quickseek-ready" ] && return 0
  [ -n "${QS_WINEPREFIX:-}" ] && return 0
  [ -f "$QS_WINE_TEMPLATE/.quickseek-ready" ] || return 1
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.quickseek-ready" ]; then
      rm -rf "$WINEPREFIX" "$WINEPREFIX.tmp"
      cp -a "$QS_WINE_TEMPLATE" "$WINEPREFIX.tmp" && mv "$WINEPREFIX.tmp" "$WINEPREFIX"
    fi
  ) 9>"$WINEPREFIX.lock"
  [ -f "$WINEPREFIX/.quickseek-ready" ]
}
