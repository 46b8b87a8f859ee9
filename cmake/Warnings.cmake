# Warning flags shared by all of our own targets.
add_library(skylark_warnings INTERFACE)
target_compile_options(skylark_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter
  # GCC 12 at -O2 and above reports std::string copies as overlapping (GCC bug 105329), the
  # members of a moved std::variant as maybe uninitialised and byte copies into a fresh vector as
  # overflowing: all inside the standard library, none in our code.
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<NOT:$<CONFIG:Debug>>>:-Wno-maybe-uninitialized -Wno-stringop-overflow>)
