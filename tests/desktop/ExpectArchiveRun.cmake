# Plays level 1 with the pilot from a copy of the APK-shaped assets archive, in a folder of
# its own, and fails unless the run passes with every file found in the archive. Then replays
# REPLAY, recorded from the assets/ folder, from the archive: the same files are the same content.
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

execute_process(COMMAND ${HOST} --assets game.apk --headless --replay ${REPLAY}
  WORKING_DIRECTORY ${OUT_DIR} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 300)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay from the archive exited with ${status}: ${err}")
endif()

# An archive holding other files is other content: the replay is refused before it starts.
file(MAKE_DIRECTORY ${OUT_DIR}/other/assets)
file(WRITE ${OUT_DIR}/other/assets/readme.txt "not the game")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ../other.apk --format=zip assets
  WORKING_DIRECTORY ${OUT_DIR}/other RESULT_VARIABLE status)
execute_process(COMMAND ${HOST} --assets other.apk --headless --replay ${REPLAY}
  WORKING_DIRECTORY ${OUT_DIR} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 300)
if(NOT status EQUAL 2 OR NOT err MATCHES "recorded with other game content")
  message(FATAL_ERROR "a replay from an archive of other content exited with ${status}: ${err}")
endif()
