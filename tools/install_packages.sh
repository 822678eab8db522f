#!/bin/sh
# Installs those Debian packages of packages.txt that are missing.
set -eu

missing=
for package in $(cat "$(dirname "$0")/packages.txt"); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

if [ "$(id -u)" = 0 ]; then
    as_root=
    echo "Installing missing packages:$missing"
else
    as_root=sudo
    echo "Installing missing packages through sudo:$missing"
fi
$as_root apt-get update -qq
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
