# Read by cpack before it packs: the package's files carry the date the build was configured with.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_GEMROW_SOURCE_DATE_EPOCH}")
