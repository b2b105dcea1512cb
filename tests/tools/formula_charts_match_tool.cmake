# Draws the formula charts into the build folder with tools/draw_formula_charts.py, from the
# calculators' formula code as this build compiled it, and fails unless each committed chart
# under docs/images/ is byte for byte what the script draws today.
#
#   cmake -DPYTHON=<python3> -DSOURCE_DIR=<source folder> -DTABLE_TOOL=<skyreckon_formula_table>
#         -DOUTPUT_DIR=<folder> -P formula_charts_match_tool.cmake

foreach(variable PYTHON SOURCE_DIR TABLE_TOOL OUTPUT_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "formula_charts_match_tool.cmake needs -D${variable}=...")
  endif()
endforeach()

set(script tools/draw_formula_charts.py)
file(REMOVE_RECURSE ${OUTPUT_DIR})
execute_process(
  COMMAND ${PYTHON} ${SOURCE_DIR}/${script} ${TABLE_TOOL} ${OUTPUT_DIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${script} failed (${status}):\n${output}")
endif()

file(GLOB charts RELATIVE ${OUTPUT_DIR} ${OUTPUT_DIR}/*.svg)
if(NOT charts)
  message(FATAL_ERROR "${script} drew no chart")
endif()
set(stale "")
foreach(chart ${charts})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE_DIR}/docs/images/${chart} ${OUTPUT_DIR}/${chart}
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND stale docs/images/${chart})
  endif()
endforeach()
if(stale)
  string(REPLACE ";" ", " stale "${stale}")
  message(NOTICE
    "${stale}: not what ${script} draws today from the calculators' formulas.\n"
    "Draw the charts again from the source folder with\n"
    "  cmake --build build/release --target skyreckon_formula_table\n"
    "  python3 ${script} build/release/skyreckon_formula_table docs/images\n"
    "and commit the result.")
  message(FATAL_ERROR "stale charts")
endif()
