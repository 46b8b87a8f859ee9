# Warning flags shared by all of our own targets.
add_library(skylark_warnings INTERFACE)
target_compile_options(skylark_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter
  # GCC 12 reports std::string copies inlined at -O2 as overlapping (GCC bug 105329).
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
