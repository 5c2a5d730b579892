set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Woverloaded-virtual -Wnon-virtual-dtor)
# The standard library of Debian 12 trips this warning itself, in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# No fused multiply-add, so that a seeded run replays alike on every processor.
add_compile_options(-ffp-contract=off)

# Vectors start at zero, rotations and matrices at identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(MARIGOLD_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(MARIGOLD_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(MARIGOLD_SANITIZE)
  message(FATAL_ERROR "MARIGOLD_SANITIZE is \"address\", \"thread\" or empty, not \"${MARIGOLD_SANITIZE}\"")
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 ${CCACHE})
  add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
