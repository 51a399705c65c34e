# How sources are found and content steps declared.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(ZORBEL_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)

# Every .cpp file in and below the given folders.
function(zorbel_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Lets a target use the given pkg-config packages.
function(zorbel_use_packages target scope)
  foreach(package ${ARGN})
    string(MAKE_C_IDENTIFIER ${package} id)
    if(NOT TARGET PkgConfig::${id})
      pkg_check_modules(${id} QUIET REQUIRED IMPORTED_TARGET GLOBAL ${package})
      # Their only compile option, -pthread, is not needed and would not match the precompiled header.
      set_property(TARGET PkgConfig::${id} PROPERTY INTERFACE_COMPILE_OPTIONS "")
    endif()
    target_link_libraries(${target} ${scope} PkgConfig::${id})
  endforeach()
endfunction()

# Adds each sub-folder that has a CMakeLists.txt.
function(zorbel_add_subdirectories)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()

add_custom_target(content ALL)

# One step of the content build: a program made of the calling folder's sources, and run as
#   PROGRAM <the content folder> <the built content folder>
# whenever it or a file that matches INPUTS (patterns below content/) has changed.
function(zorbel_content_step name)
  cmake_parse_arguments(STEP "" "" "INPUTS;PACKAGES" ${ARGN})
  set(program zorbel-content-${name})
  zorbel_sources(sources .)
  add_executable(${program} ${sources})
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${program} PRIVATE content-common)
  zorbel_use_packages(${program} PRIVATE ${STEP_PACKAGES})
  zorbel_precompile(${program} ${ZORBEL_ENGINE_OPTIMISATION})

  set(inputs)
  if(STEP_INPUTS)
    list(TRANSFORM STEP_INPUTS PREPEND ${CMAKE_SOURCE_DIR}/content/)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${STEP_INPUTS})
  endif()
  # The list is an input too, so that removing a file is noticed.
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/inputs.txt)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${inputs}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/done.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${program} ${CMAKE_SOURCE_DIR}/content ${ZORBEL_CONTENT_DIR}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS ${program} ${inputs} ${listing}
                     COMMENT "Building content: ${name}")
  add_custom_target(content-${name} DEPENDS ${stamp})
  add_dependencies(content content-${name})
endfunction()
