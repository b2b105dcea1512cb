# Runs inside cpack, after the install into the package's staging folder and before the
# package is made.

# Without dpkg-shlibdeps cpack would quietly make a package that depends on nothing.
find_program(SHLIBDEPS dpkg-shlibdeps)
if(NOT SHLIBDEPS)
  message(FATAL_ERROR "the package's dependencies are worked out by dpkg-shlibdeps: "
    "install the Debian package dpkg-dev")
endif()

# Debian keeps manual pages compressed with gzip -9n: no name or time stamp inside, so that
# the same page always gives the same bytes.
file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.1")
list(FILTER pages INCLUDE REGEX "/man1/[^/]+\\.1$")
if(NOT pages)
  message(FATAL_ERROR "no manual page under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(page ${pages})
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${page} failed (${status})")
  endif()
endforeach()
