# Runs inside cpack, after the install into the packages' staging folders (one per component:
# program, and python with SKYRECKON_PYTHON) and before the packages are made: what Debian's own
# packages carry and cmake --install does not give.

# Without dpkg-shlibdeps cpack would quietly make a package that depends on nothing.
find_program(SHLIBDEPS dpkg-shlibdeps)
if(NOT SHLIBDEPS)
  message(FATAL_ERROR "the package's dependencies are worked out by dpkg-shlibdeps: "
    "install the Debian package dpkg-dev")
endif()

set(source_dir ${CMAKE_CURRENT_LIST_DIR}/..)
set(read_only OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# Debian keeps manual pages and changelogs compressed with gzip -9n: no name or time stamp
# inside, so that the same text always gives the same bytes.
function(compress file)
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${file} failed (${status})")
  endif()
endfunction()

file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.1")
list(FILTER pages INCLUDE REGEX "/man1/[^/]+\\.1$")
if(NOT pages)
  message(FATAL_ERROR "no manual page under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(page ${pages})
  compress("${page}")
endforeach()

# Each package's documentation folder, /usr/share/doc/<package>/: the changelog and the
# copyright file.
function(documents staging package)
  set(doc_dir ${staging}/share/doc/${package})
  file(MAKE_DIRECTORY ${doc_dir})
  file(CHMOD ${doc_dir} PERMISSIONS ${read_only} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)

  # The changelog of a package whose version has no Debian revision: packaging/changelog, whose
  # latest entry has to be for the version being packaged.
  file(STRINGS ${source_dir}/packaging/changelog latest LIMIT_COUNT 1)
  if(NOT latest MATCHES "^${CPACK_PACKAGE_NAME} \\(([^)]*)\\) "
     OR NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
    message(FATAL_ERROR "the latest entry of packaging/changelog is not for version "
      "${CPACK_PACKAGE_VERSION}: '${latest}'; add an entry for it")
  endif()
  file(READ ${source_dir}/packaging/changelog changelog)
  file(WRITE ${doc_dir}/changelog "${changelog}")
  file(CHMOD ${doc_dir}/changelog PERMISSIONS ${read_only})
  compress(${doc_dir}/changelog)

  # The copyright file, machine-readable (the format of Debian's copyright-format 1.0), made
  # from LICENSE: its "Copyright (c) ..." line and the licence text after it.
  file(READ ${source_dir}/LICENSE licence)
  if(NOT licence MATCHES "\nCopyright \\(c\\) ([^\n]+)\n+(.+[^\n])\n*$")
    message(FATAL_ERROR "LICENSE has no line 'Copyright (c) <year> <holder>' followed by the licence")
  endif()
  set(holder "${CMAKE_MATCH_1}")
  # In a field's text every line starts with a blank, and an empty line is written " .".
  string(REPLACE "\n" "\n " text " ${CMAKE_MATCH_2}")
  string(REGEX REPLACE "\n [ \t]*\n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n [ \t]*\n" "\n .\n" text "${text}")
  file(WRITE ${doc_dir}/copyright "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Skyreckon

Files: *
Copyright: ${holder}
License: Expat

License: Expat
${text}
")
  file(CHMOD ${doc_dir}/copyright PERMISSIONS ${read_only})
endfunction()

function(strip_programs staging)
  # Stripped as Debian strips programs: cpack has taken out the symbols, this also takes the
  # .comment section (the compilers' names and versions) and the .note section.
  if(NOT CPACK_SKYRECKON_STRIP)
    message(FATAL_ERROR "no strip program: install binutils")
  endif()
  file(GLOB programs ${staging}/bin/* ${staging}/lib/python3/dist-packages/*.so)
  foreach(program ${programs})
    execute_process(COMMAND ${CPACK_SKYRECKON_STRIP} --remove-section=.comment --remove-section=.note
      ${program} RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "strip ${program} failed (${status}): ${error}")
    endif()
  endforeach()
endfunction()

# The staging folder of each component, named for its package.
set(packages program ${CPACK_DEBIAN_PROGRAM_PACKAGE_NAME} python ${CPACK_DEBIAN_PYTHON_PACKAGE_NAME})
foreach(component ${CPACK_COMPONENTS_ALL})
  list(FIND packages ${component} at)
  if(at LESS 0)
    message(FATAL_ERROR "the component ${component} has no Debian package")
  endif()
  math(EXPR at "${at} + 1")
  list(GET packages ${at} package)
  set(staging ${CPACK_TEMPORARY_DIRECTORY}/${component}${CPACK_PACKAGING_INSTALL_PREFIX})
  documents(${staging} ${package})
  strip_programs(${staging})
endforeach()
