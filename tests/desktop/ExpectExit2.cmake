# Runs the host with an unknown flag and fails unless it exits with status 2.
execute_process(COMMAND ${HOST} --no-such-flag RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "usage: skylark2")
  message(FATAL_ERROR "expected exit 2 with usage, got ${status}: ${err}")
endif()
