#!/bin/sh
# Runs one step of the build (a compile, a generator, cpack for the package target) as a reproducible build
# runs it, whatever the shell it was started from: SOURCE_DATE_EPOCH set to the sources' date, as the configure
# step wrote it, and the umask Debian builds with, so that what the step writes (the package's archive members
# among it) is readable alike.
#   reproducible-step.sh DATE_FILE COMMAND [ARGUMENTS...]
SOURCE_DATE_EPOCH=$(cat "$1") || exit
export SOURCE_DATE_EPOCH
umask 022
shift
exec "$@"
