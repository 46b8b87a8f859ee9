# skylark_sources(<out-var> <dir>...): every .cpp below the given folders.
# New files are picked up without editing CMake (CONFIGURE_DEPENDS).
function(skylark_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# skylark_target_defaults(<target>): include root, warnings.
function(skylark_target_defaults target)
  target_include_directories(${target} PUBLIC ${SKYLARK_ROOT})
  target_link_libraries(${target} PRIVATE skylark_warnings)
endfunction()

# skylark_zip_files(<target> <zip> <folder> <comment> <name>...): zips each <folder>/<name>
# under <name> with tools/packzip (sorted, fixed time stamps, a checksum manifest), again
# whenever one of the files changes; <target> builds it with ALL.
function(skylark_zip_files target zip folder comment)
  set(names ${ARGN})
  list(TRANSFORM names PREPEND ${folder}/ OUTPUT_VARIABLE sources)
  add_custom_command(OUTPUT ${zip}
    COMMAND packzip ${zip} ${folder} ${names}
    DEPENDS packzip ${sources}
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${zip})
endfunction()
