# Run by CPack between installing into the package's tree and packing it: Debian
# keeps manual pages and the changelog gzipped, at the highest level and without a
# time stamp, so that the same file always gives the same bytes. The tree holds a
# folder per package where the packages are made of components.
file(GLOB_RECURSE packaged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
list(FILTER packaged INCLUDE REGEX "/share/man/man[1-9]/[^/]+\\.[1-9]$|/share/doc/[^/]+/changelog$")
foreach(file IN LISTS packaged)
  execute_process(COMMAND gzip -9n "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
