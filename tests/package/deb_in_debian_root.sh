#!/usr/bin/env bash
# The Debian package in a clean Debian 12 root: apt installs it with the
# dependencies it declares, its desktop entry and AppStream metadata
# validate, and the program started as the desktop entry starts it shows its
# main window on a private X server and leaves its first-run marker in the
# user's data folder, not in the home folder.
# The root (debootstrap, minbase) and apt's downloads are cached in
# KESTARA_PACKAGE_CACHE, so that a rerun downloads nothing but apt's
# indexes. Needs root (chroot, mount).
# Usage: deb_in_debian_root.sh PACKAGE.deb
set -euo pipefail
export LANG=C.UTF-8 LC_ALL=C.UTF-8
deb=$(realpath "$1")
mirror=${KESTARA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${KESTARA_PACKAGE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kestara-translator}
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$cache/apt-archives" "$cache/apt-lists"

if [ ! -s "$cache/bookworm-minbase.tar" ]; then
  echo "== debootstrap (once; cached in $cache)"
  fresh=$(mktemp -d /var/tmp/kestara-debootstrap.XXXXXX)
  debootstrap --variant=minbase bookworm "$fresh" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log" >&2; rm -rf "$fresh"; fail "debootstrap"; }
  rm -rf "$fresh/var/cache/apt/archives"/*.deb
  tar -C "$fresh" -cf "$cache/bookworm-minbase.tar.part" . && mv "$cache/bookworm-minbase.tar.part" "$cache/bookworm-minbase.tar"
  rm -rf "$fresh"
fi

work=$(mktemp -d /var/tmp/kestara-deb-test.XXXXXX)
root=$work/root
mounts=()
xvfb_pid= program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  local m
  for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done
  # Only once nothing is mounted inside any more.
  if ! grep -q " $work/" /proc/mounts; then rm -rf "$work"; fi
}
trap cleanup EXIT
mount_in() {  # mount_in WHERE mount-arguments...
  local where=$1; shift
  mount "$@" "$where"
  mounts=("$where" "${mounts[@]}")
}

mkdir -p "$root"
tar -C "$root" -xf "$cache/bookworm-minbase.tar"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_in "$root/proc" -t proc proc
mount_in "$root/var/cache/apt/archives" --bind "$cache/apt-archives"
mount_in "$root/var/lib/apt/lists" --bind "$cache/apt-lists"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== apt install ./$(basename "$deb")"
start=$(date +%s)
in_root apt-get update -qq >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get update"; }
in_root apt install -y -q --no-install-recommends -o APT::Keep-Downloaded-Packages=true \
  -o DPkg::Options::=--force-unsafe-io "./tmp/$(basename "$deb")" >>"$work/apt.log" 2>&1 ||
  { tail -n 30 "$work/apt.log" >&2; fail "apt could not install the package"; }
echo "installed in $(( $(date +%s) - start )) s"
in_root dpkg-query -W -f='${Status}\n' kestara-translator | grep -q 'install ok installed' || fail "not installed"

echo "== desktop entry and AppStream metadata"
entry=$root/usr/share/applications/kestara-translator.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
for side in 16 32 48 64 128 256; do
  [ -s "$root/usr/share/icons/hicolor/${side}x$side/apps/kestara-translator.png" ] || fail "no $side px icon"
done

echo "== started as the desktop entry starts it"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
in_root useradd -m -s /bin/sh reader
exec 3< <(Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>&1 2>"$work/xvfb.log")
xvfb_pid=$!
read -r -t 20 display <&3 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
home=$root/home/reader
# X's abstract socket reaches into the root: it shares the network namespace.
chroot --userspec=reader:reader "$root" env -i PATH=/usr/bin:/bin HOME=/home/reader LANG=C.UTF-8 \
  DISPLAY=":$display" sh -c "cd && exec $exec_line" >"$work/program.log" 2>&1 &
program_pid=$!
marker=$home/.local/share/kestara-translator/pendrix.ini
for _ in $(seq 1 150); do
  [ -e "$marker" ] && DISPLAY=":$display" xwininfo -root -tree | grep -q ' 601x451+' && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
  sleep 0.2
done
[ -e "$marker" ] || fail "no marker in the data folder: $(cat "$work/program.log")"
DISPLAY=":$display" xwininfo -root -tree | grep -q ' 601x451+' || fail "no 601x451 main window"
[ -e "$home/pendrix.ini" ] && fail "a marker in the home folder"
[ "$(stat -c %U "$marker")" = "$(stat -c %U "$home")" ] || fail "the marker is not the user's"
echo "ok"
