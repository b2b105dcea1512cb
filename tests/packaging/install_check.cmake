# cmake --install --strip into a fresh prefix, as the README has it, puts the program in bin/,
# stripped, and the manual page in share/man/man1/, and the installed program runs: without a
# terminal it refuses, status 2. The README's uninstall, the files of install_manifest.txt
# removed, then leaves no file behind.
#
# With SKYRECKON_PYTHON the install adds the module, stripped too, under the prefix where the
# README says, and the interpreter imports it from there.
#
#   cmake -DBUILD_DIR=<build folder> -DPREFIX=<empty folder to install into>
#         -DPAGE=<docs/skyreckon.1> [-DPYTHON=<python3> -DPYTHON_MODULE=<its path under the prefix>]
#         -P install_check.cmake

foreach(variable BUILD_DIR PREFIX PAGE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "install_check.cmake needs -D${variable}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --strip
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

set(program ${PREFIX}/bin/skyreckon)
set(manual ${PREFIX}/share/man/man1/skyreckon.1)
if(NOT EXISTS ${program} OR IS_DIRECTORY ${program})
  message(FATAL_ERROR "no program at ${program}; cmake --install said:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PAGE} ${manual} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${manual} is missing or is not ${PAGE}; cmake --install said:\n${output}")
endif()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
set(expected bin/skyreckon share/man/man1/skyreckon.1)
if(PYTHON_MODULE)
  list(INSERT expected 1 ${PYTHON_MODULE})
endif()
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "cmake --install put other files than ${expected}: ${installed}")
endif()

if(PYTHON_MODULE AND PYTHON)
  get_filename_component(module_dir ${PREFIX}/${PYTHON_MODULE} DIRECTORY)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${module_dir} ${PYTHON} -c
      "import skyreckon; print(skyreckon.__file__); print(skyreckon.windchill(temperature_f=30, wind_kt=15, digits=True)['windchill_f'])"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE message)
  if(NOT status EQUAL 0 OR NOT output STREQUAL "${PREFIX}/${PYTHON_MODULE}\n6.58\n")
    message(FATAL_ERROR "the installed module, imported from ${module_dir}, said '${output}' and '${message}'")
  endif()
endif()
if(PYTHON_MODULE)
  file(STRINGS ${PREFIX}/${PYTHON_MODULE} unstripped REGEX "^\\.(symtab|debug_[a-z_]+)$")
  if(unstripped)
    message(FATAL_ERROR "the installed module is not stripped: it has ${unstripped}")
  endif()
endif()

execute_process(
  COMMAND ${program}
  INPUT_FILE /dev/null
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE message)
if(NOT status EQUAL 2 OR NOT message MATCHES "needs a terminal" OR NOT output STREQUAL "")
  message(FATAL_ERROR "the installed program, without a terminal, ended with ${status} and "
    "wrote '${output}' and '${message}'")
endif()

# Stripped: the section names left in the file name neither a symbol table nor debugging data.
file(STRINGS ${program} unstripped REGEX "^\\.(symtab|debug_[a-z_]+)$")
if(unstripped)
  message(FATAL_ERROR "the installed program is not stripped: it has ${unstripped}")
endif()

# The README's uninstall: xargs -d '\n' rm -f < <build folder>/install_manifest.txt
execute_process(
  COMMAND xargs -d "\n" rm -f
  INPUT_FILE ${BUILD_DIR}/install_manifest.txt
  RESULT_VARIABLE status
  ERROR_VARIABLE message)
file(GLOB_RECURSE left RELATIVE ${PREFIX} ${PREFIX}/*)
if(NOT status EQUAL 0 OR left)
  message(FATAL_ERROR "removing the files of install_manifest.txt (status ${status}: ${message}) "
    "left: ${left}")
endif()
