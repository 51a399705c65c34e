# Flags, the compiler cache and the precompiled header.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 miscompiles lambdas inside co_await. Use clang 19: cmake --preset dev")
endif()

set(ZORBEL_FLAVOUR release CACHE STRING "dev, release, sanitize or fuzz")

# No fused operations: one seed must give one outcome on every machine.
set(ZORBEL_FLAGS -std=c++20 -fPIC -ffp-contract=off -DGLM_FORCE_CTOR_INIT -DFMT_SHARED)
if(ZORBEL_FLAVOUR STREQUAL "dev")
  list(APPEND ZORBEL_FLAGS -gline-tables-only -D_GLIBCXX_ASSERTIONS -DZORBEL_DEVELOPMENT)
  set(ZORBEL_ENGINE_OPTIMISATION -O1)
  set(ZORBEL_GAME_OPTIMISATION -O0)
  add_compile_options(-Werror)
elseif(ZORBEL_FLAVOUR STREQUAL "sanitize")
  list(APPEND ZORBEL_FLAGS -gline-tables-only -D_GLIBCXX_ASSERTIONS -DZORBEL_DEVELOPMENT
       -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  set(ZORBEL_ENGINE_OPTIMISATION -O1)
  set(ZORBEL_GAME_OPTIMISATION -O1)
elseif(ZORBEL_FLAVOUR STREQUAL "fuzz")
  # As "sanitize", with the coverage that guides the fuzzers through all of the code.
  list(APPEND ZORBEL_FLAGS -gline-tables-only -D_GLIBCXX_ASSERTIONS -DZORBEL_DEVELOPMENT
       -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  set(ZORBEL_ENGINE_OPTIMISATION -O1)
  set(ZORBEL_GAME_OPTIMISATION -O1)
else()
  list(APPEND ZORBEL_FLAGS -DNDEBUG)
  set(ZORBEL_ENGINE_OPTIMISATION -O2)
  set(ZORBEL_GAME_OPTIMISATION -O2)
endif()
add_compile_options(${ZORBEL_FLAGS} -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
                    -Wno-missing-designated-field-initializers -Wno-sign-compare -Wno-unused-private-field
                    -ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -fdebug-compilation-dir=.)

# libstdc++ 12 warns about its own internals in every use of std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
  set(ZORBEL_CACHE_DIR $ENV{XDG_CACHE_HOME}/zorbel-build)
elseif(DEFINED ENV{HOME})
  set(ZORBEL_CACHE_DIR $ENV{HOME}/.cache/zorbel-build)
else()
  set(ZORBEL_CACHE_DIR ${CMAKE_BINARY_DIR}/cache)
endif()

# Compiles a target with the given extra flags and a precompiled header to match. CMake's own would lie inside the
# build folder, where it keeps the compiler cache from serving a second checkout; this one lies outside, under a hash
# of all that goes into it.
function(zorbel_precompile target)
  set(source ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  file(TIMESTAMP /usr/include/stdlib.h system_headers)
  string(SHA1 key "${text} ${CMAKE_CXX_COMPILER_VERSION} ${system_headers} ${ZORBEL_FLAGS} ${ARGN}")
  set(folder ${ZORBEL_CACHE_DIR}/pch/${key})
  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${folder}/Precompiled.pch)
    file(WRITE ${folder}/Precompiled.h "${text}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${ZORBEL_FLAGS} ${ARGN} -x c++-header -Xclang -fno-pch-timestamp
                            -fpch-instantiate-templates ${folder}/Precompiled.h -o ${folder}/Precompiled.pch
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  target_compile_options(${target} PRIVATE ${ARGN} "SHELL:-Xclang -include-pch -Xclang ${folder}/Precompiled.pch")
endfunction()
