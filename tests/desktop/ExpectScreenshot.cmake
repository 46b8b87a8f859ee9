# Runs a headless 720x1280 host for 60 frames and fails unless it wrote a 720x1280 PNG of the
# last frame and a report of a run still going after 60 frames.
set(shot ${OUT_DIR}/out.png)
set(report ${OUT_DIR}/run.json)
file(REMOVE ${shot} ${report})
execute_process(COMMAND ${HOST} --headless --frames 60 --size 720x1280 --screenshot ${shot}
    --report ${report} --data-dir ${OUT_DIR}/data --time 1700000000 --analytics-url http://127.0.0.1:1/
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "host exited with ${status}: ${err}")
endif()
# PNG: 8-byte signature, IHDR length and type, then width and height (big endian).
file(READ ${shot} header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 16 dimensions)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "000002d000000500")
  message(FATAL_ERROR "expected a 720x1280 PNG, header ${header}")
endif()
file(READ ${report} json)
string(JSON frames GET "${json}" frames)
string(JSON result GET "${json}" result)
if(NOT frames EQUAL 60 OR NOT result STREQUAL "running")
  message(FATAL_ERROR "unexpected report: ${json}")
endif()
