# Writes the expected values of today's figures with tests/standards/expected_figures.py into
# the build folder and fails unless the committed tests/standards/expected_figures.h is byte
# for byte what the script writes today.
#
#   cmake -DPYTHON=<python3> -DSOURCE_DIR=<source folder> -DOUTPUT=<file> -P expected_figures_match_script.cmake

foreach(variable PYTHON SOURCE_DIR OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "expected_figures_match_script.cmake needs -D${variable}=...")
  endif()
endforeach()

set(script tests/standards/expected_figures.py)
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
execute_process(
  COMMAND ${PYTHON} ${SOURCE_DIR}/${script} ${OUTPUT}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${script} failed (${status}):\n${output}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE_DIR}/tests/standards/expected_figures.h ${OUTPUT}
  RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "tests/standards/expected_figures.h is not what ${script} writes today: run\n"
    "  python3 ${script} tests/standards/expected_figures.h\nand commit the result.")
endif()
