# The programs look for their content in ../share/marigold-run, in the build tree as well as once installed.
set(MARIGOLD_SHARE ${CMAKE_BINARY_DIR}/share/marigold-run)
file(MAKE_DIRECTORY ${MARIGOLD_SHARE}/baked/fonts)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/resources ${MARIGOLD_SHARE}/resources SYMBOLIC)
file(CREATE_LINK ${MARIGOLD_FONT} ${MARIGOLD_SHARE}/baked/fonts/Main.otf SYMBOLIC)
file(CREATE_LINK ${MARIGOLD_TOOL_FONT} ${MARIGOLD_SHARE}/baked/fonts/Tool.otf SYMBOLIC)

# One precompiled header serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_compile_definitions(precompiled PUBLIC _REENTRANT)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target every source file below the named folders, and the precompiled header.
function(marigold_sources target)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
  endforeach()
  target_link_libraries(${target} PUBLIC fmt::fmt glm::glm)
  target_compile_definitions(${target} PRIVATE _REENTRANT)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
