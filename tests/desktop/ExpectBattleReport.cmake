# Flies level 6 headless with the pilot and --battle-seconds 1, and fails unless the host
# ends in that level's boss battle, reporting boss 19 while the run is still going.
set(report ${OUT_DIR}/run.json)
file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${HOST} --headless --autoplay --level 6 --battle-seconds 1 --report ${report}
    --data-dir ${OUT_DIR}/data --time 1700000000 --analytics-url http://127.0.0.1:1/
  RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 300)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "host exited with ${status}: ${err}")
endif()
file(READ ${report} json)
string(JSON boss GET "${json}" boss)
string(JSON result GET "${json}" result)
if(NOT boss EQUAL 19 OR NOT result STREQUAL "running")
  message(FATAL_ERROR "expected to stop in boss 19's battle: ${json}")
endif()
