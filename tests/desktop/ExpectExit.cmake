# Runs the host with ARGS (separated by "|") and fails unless it exits with STATUS
# and its error output matches PATTERN.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${HOST} ${args} RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL ${STATUS} OR NOT err MATCHES "${PATTERN}")
  message(FATAL_ERROR "expected exit ${STATUS} with '${PATTERN}', got ${status}: ${err}")
endif()
