# Plays level 1 with the pilot from a copy of the APK-shaped assets archive, in a folder of
# its own, and fails unless the run passes with every file found in the archive.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
file(COPY_FILE ${ARCHIVE} ${OUT_DIR}/game.apk)
set(report ${OUT_DIR}/run.json)
execute_process(COMMAND ${HOST} --assets game.apk --headless --level 1 --autoplay --report ${report}
    --data-dir data --time 1700000000 --analytics-url http://127.0.0.1:1/
  WORKING_DIRECTORY ${OUT_DIR} RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 300)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "host exited with ${status}: ${err}")
endif()
if(err MATCHES "not found|cannot")
  message(FATAL_ERROR "a file was missing from the archive run: ${err}")
endif()
file(READ ${report} json)
string(JSON result GET "${json}" result)
if(NOT result STREQUAL "passed")
  message(FATAL_ERROR "expected level 1 to pass from the archive: ${json}")
endif()
