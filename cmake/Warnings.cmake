# Warning flags shared by all of our own targets.
add_library(skylark_warnings INTERFACE)
target_compile_options(skylark_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
