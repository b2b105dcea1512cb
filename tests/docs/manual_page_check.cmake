# The manual page renders without a single warning from groff, at its strictest (-ww), and
# its header names the build's version.
#
#   cmake -DGROFF=<groff> -DPAGE=<docs/skyreckon.1> -DVERSION=<project version>
#         -P manual_page_check.cmake

foreach(variable GROFF PAGE VERSION)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "manual_page_check.cmake needs -D${variable}=...")
  endif()
endforeach()

execute_process(
  COMMAND ${GROFF} -man -ww -z ${PAGE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "" OR NOT output STREQUAL "")
  message(FATAL_ERROR "groff -man -ww -z ${PAGE} (status ${status}):\n${output}${warnings}")
endif()

file(STRINGS ${PAGE} header REGEX "^\\.TH ")
if(NOT header MATCHES "\"Skyreckon ([^\"]*)\"")
  message(FATAL_ERROR "the .TH line names no \"Skyreckon <version>\": ${header}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the manual page is for version ${CMAKE_MATCH_1}, the build is ${VERSION}: "
    "change the .TH line of ${PAGE}")
endif()
