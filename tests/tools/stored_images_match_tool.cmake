# Runs tools/encode_screen_image.py into the build folder and fails unless the committed
# stored-images file is byte for byte what the tool writes: the tool is its only source.
#
#   cmake -DPYTHON=<python3> -DSOURCE_DIR=<source folder> -DCOMMITTED=<file> -DOUTPUT=<file>
#         -P stored_images_match_tool.cmake

foreach(variable PYTHON SOURCE_DIR COMMITTED OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "stored_images_match_tool.cmake needs -D${variable}=...")
  endif()
endforeach()

set(tool tools/encode_screen_image.py)
file(RELATIVE_PATH committed_name ${SOURCE_DIR} ${COMMITTED})

get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
execute_process(
  COMMAND ${PYTHON} ${SOURCE_DIR}/${tool} ${OUTPUT}
  RESULT_VARIABLE tool_status
  OUTPUT_VARIABLE tool_output
  ERROR_VARIABLE tool_output)
if(NOT tool_status EQUAL 0)
  message(FATAL_ERROR "${tool} failed (${tool_status}):\n${tool_output}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${OUTPUT}
  RESULT_VARIABLE differs)
if(differs EQUAL 0)
  return()
endif()

# Show where they part, when diff is at hand; the verdict does not depend on it.
find_program(DIFF diff)
if(DIFF)
  execute_process(
    COMMAND ${DIFF} -u --label "${committed_name} (committed)" --label "${tool} (today)"
            ${COMMITTED} ${OUTPUT}
    OUTPUT_VARIABLE difference)
  message(NOTICE "${difference}")
endif()
# NOTICE prints the text as it is; FATAL_ERROR would rewrap it.
message(NOTICE
  "${committed_name} differs from what ${tool} writes today.\n"
  "The tool is the file's only source: change the screens there, not in the file.\n"
  "Regenerate it from the source folder with\n"
  "  python3 ${tool} ${committed_name}\n"
  "and commit the result.")
message(FATAL_ERROR "${committed_name} is stale")
