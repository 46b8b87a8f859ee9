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
