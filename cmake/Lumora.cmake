# Helpers shared by the per-folder CMakeLists files. Every library folder
# compiles the .cpp files it holds; adding a source file needs no edit here.

# lumora_library(<target> DEPS <targets...>)
function(lumora_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY LUMORA_HEADLESS_LIBS ${target})
endfunction()
