# The native build drives the other three as sub-builds of the same source tree, so one
# `cmake --build` builds everything and one ctest run covers native, Wine and fuzz tests.
include(ExternalProject)

option(ORV_WINDOWS_EDITIONS "Build the win64 and win32 editions" ON)
option(ORV_FUZZ "Build the libFuzzer targets with clang" ON)

# The compiler launcher (ccache) this build was configured with goes to every sub-build as
# its own setting, so that a sub-build configured again later, from an environment without
# the variable, keeps it.
set(_orv_launchers "")
foreach(lang C CXX)
  if(CMAKE_${lang}_COMPILER_LAUNCHER)
    list(JOIN CMAKE_${lang}_COMPILER_LAUNCHER "|" launcher)  # a launcher with arguments
    list(APPEND _orv_launchers -DCMAKE_${lang}_COMPILER_LAUNCHER=${launcher})
  endif()
endforeach()

function(orv_edition name)
  cmake_parse_arguments(A "" "" "ARGS;DEPENDS" ${ARGN})
  ExternalProject_Add(edition-${name}
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/${name}
    CMAKE_ARGS -DORV_EDITION=${name} -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DORV_PCH=${ORV_PCH}
               ${_orv_launchers} ${A_ARGS}
    LIST_SEPARATOR |
    DEPENDS ${A_DEPENDS}
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON
    INSTALL_COMMAND "")
  set(include_file ${CMAKE_BINARY_DIR}/ctest-include-${name}.cmake)
  file(WRITE ${include_file}
    "if(EXISTS \"${CMAKE_BINARY_DIR}/${name}/ctest-edition.cmake\")\n"
    "  include(\"${CMAKE_BINARY_DIR}/${name}/ctest-edition.cmake\")\n"
    "endif()\n")
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

if(ORV_WINDOWS_EDITIONS)
  # The picture generator runs on this machine: the editions use this build's one.
  set(picgen -DORV_HOST_PICGEN=$<TARGET_FILE:orv-picgen>)
  orv_edition(win64 ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/toolchain-win64.cmake ${picgen}
              DEPENDS orv-picgen)
  orv_edition(win32 ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/toolchain-win32.cmake ${picgen}
              DEPENDS orv-picgen)
endif()
if(ORV_FUZZ)
  orv_edition(fuzz ARGS -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
endif()
