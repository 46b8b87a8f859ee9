# --download-pack from a fresh data directory: the bundled pack is installed within the run and
# its report says so, after which level 31 (a second-map level) starts from that directory; a
# content server that refuses the connection reports the failure with the network error code.
function(run_host report)
  execute_process(COMMAND ${HOST} --headless --time 1700000000 --analytics-url http://127.0.0.1:1/
      --report ${report} ${ARGN}
    RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 300)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "host exited with ${status}: ${err}")
  endif()
  file(READ ${report} json)
  set(json "${json}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${OUT_DIR})
run_host(${OUT_DIR}/pack.json --data-dir ${OUT_DIR}/data --frames 900 --download-pack)
string(JSON pack GET "${json}" pack)
if(NOT pack STREQUAL "installed")
  message(FATAL_ERROR "expected the pack installed: ${json}")
endif()

run_host(${OUT_DIR}/level31.json --data-dir ${OUT_DIR}/data --frames 120 --level 31 --autoplay)
string(JSON level GET "${json}" level)
string(JSON result GET "${json}" result)
if(NOT level EQUAL 31 OR NOT result STREQUAL "running")
  message(FATAL_ERROR "expected level 31 to be flying: ${json}")
endif()

run_host(${OUT_DIR}/refused.json --data-dir ${OUT_DIR}/refused --frames 60 --download-pack
  --content-url http://127.0.0.1:1/)
string(JSON pack GET "${json}" pack)
string(JSON code GET "${json}" pack_error)
if(NOT pack STREQUAL "failed" OR NOT code EQUAL 1)
  message(FATAL_ERROR "expected the download to fail with the network error: ${json}")
endif()
