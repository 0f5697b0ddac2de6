# Run by CPack between installing into the package's tree and packing it: Debian
# keeps manual pages gzipped, at the highest level and without a time stamp, so that
# the same page always gives the same bytes.
file(GLOB_RECURSE manual_pages LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_DIRECTORY}/*/share/man/man[1-9]/*.[1-9]")
foreach(page IN LISTS manual_pages)
  execute_process(COMMAND gzip -9n "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
