#!/usr/bin/env bash
# The release history is written by hand: its newest entries, the changelog's first and the metainfo's first
# release, must name the project's version, which everything else the build makes takes from CMake.
#   release-notes.sh VERSION CHANGELOG METAINFO_TEMPLATE
set -euo pipefail
version=$1 changelog=$2 metainfo=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

# "gemrow (1.1) unstable; urgency=medium"
newest=$(sed -n '1s/^gemrow (\([^)]*\)) .*/\1/p' "$changelog")
[ "$newest" = "$version" ] || fail "the changelog's newest entry is '$newest', the project's version $version"
# The releases are listed newest first.
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', the project's version $version"
echo "The changelog's and the metainfo's newest entries are version $version."
