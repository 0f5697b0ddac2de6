# Run by CPack between installing into the package's tree and packing it: Debian
# keeps manual pages and the changelog gzipped, at the highest level and without a
# time stamp, so that the same file always gives the same bytes.
file(GLOB_RECURSE manual_pages LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_DIRECTORY}/*/share/man/man[1-9]/*.[1-9]")
file(GLOB_RECURSE changelogs LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_DIRECTORY}/*/share/doc/*/changelog")
foreach(file IN LISTS manual_pages changelogs)
  execute_process(COMMAND gzip -9n "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
