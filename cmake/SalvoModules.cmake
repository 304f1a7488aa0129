# salvo_engine_module(<name> [DEPS <targets>...])
#
# Builds src/engine/<name>/*.cpp into the library salvo_engine_<name> (static,
# or shared with SALVO_SHARED_LIBS).
# Engine modules see each other as "engine/<module>/Header.h" through an include
# root that holds only the engine, so no engine file can include a game header.
set(SALVO_ENGINE_INCLUDE_ROOT "${CMAKE_BINARY_DIR}/engine-include")
file(MAKE_DIRECTORY "${SALVO_ENGINE_INCLUDE_ROOT}")
if(NOT EXISTS "${SALVO_ENGINE_INCLUDE_ROOT}/engine")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/engine" "${SALVO_ENGINE_INCLUDE_ROOT}/engine" SYMBOLIC)
endif()

function(salvo_engine_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    # A module of headers only (or one just begun).
    add_library(salvo_engine_${name} INTERFACE)
    target_include_directories(salvo_engine_${name} INTERFACE "${SALVO_ENGINE_INCLUDE_ROOT}")
    target_link_libraries(salvo_engine_${name} INTERFACE ${ARG_DEPS})
  else()
    add_library(salvo_engine_${name} ${SALVO_LIBRARY_TYPE} ${sources})
    target_include_directories(salvo_engine_${name} PUBLIC "${SALVO_ENGINE_INCLUDE_ROOT}")
    target_link_libraries(salvo_engine_${name} PUBLIC ${ARG_DEPS})
    if(SALVO_SHARED_LIBS)
      install(TARGETS salvo_engine_${name} LIBRARY DESTINATION ${SALVO_LIBRARY_INSTALL_DIR})
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY SALVO_ENGINE_MODULES salvo_engine_${name})
endfunction()
