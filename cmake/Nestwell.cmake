# Collects every .cpp below the given folders (relative to the project root).
function(nestwell_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Game classes register themselves with static objects, so every link of the game and platform
# libraries takes the whole archive: link them only through this.
function(nestwell_link_game target scope)
  target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,nestwell_game>")
endfunction()
