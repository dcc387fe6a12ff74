# Helpers that the folders use to declare their targets and tests.

# Adds every direct sub-folder of DIR that holds a CMakeLists.txt, so that a new
# test or benchmark folder needs no edit elsewhere.
function(orv_add_subdirs dir)
  # CONFIGURE_DEPENDS: a folder added later makes an existing build configure again.
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()

# orv_add_native_test(name SOURCES ... LIBS ...): a GoogleTest program of the native build.
# The test sources are compiled with -Og (ORV_NATIVE_TEST_FLAGS): the expanded test macros
# cost much more to optimise than they save at run time; the code under test keeps the
# build's optimisation.
set(ORV_NATIVE_TEST_FLAGS -Og)
function(orv_add_native_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${ORV_NATIVE_TEST_FLAGS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest_main)
  # The cases are listed when ctest runs (and again only after a rebuild), not as a build step.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST)
endfunction()

# orv_add_benchmark(name SOURCES ... LIBS ...): a Google Benchmark program of the native
# build. ctest runs it once briefly so that it cannot rot; the figures come from running
# it by hand (see README).
function(orv_add_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark_main)
  add_test(NAME bench.${name} COMMAND ${name} --benchmark_min_time=0.001)
endfunction()

# Tests that run in another build (Wine tests of win64 and win32, fuzz runs of the fuzz build) are
# collected here and written to ctest-edition.cmake, which the native build's ctest includes.
function(orv_register_edition_test name)
  set_property(GLOBAL APPEND PROPERTY ORV_EDITION_TESTS "add_test(${name} ${ARGN})")
endfunction()

function(orv_write_edition_tests)
  if(COMMAND orv_register_wine_tests)
    orv_register_wine_tests()
  endif()
  get_property(lines GLOBAL PROPERTY ORV_EDITION_TESTS)
  list(JOIN lines "\n" content)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/ctest-edition.cmake CONTENT "${content}\n")
endfunction()

if(WIN32)
  # orv_ship(target): one of the three shipped files. They land together in ORV_BIN_DIR and
  # carry no debug information (it would only make the files big and their images heavier).
  function(orv_ship target)
    set_target_properties(${target} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${ORV_BIN_DIR} LIBRARY_OUTPUT_DIRECTORY ${ORV_BIN_DIR})
    target_link_options(${target} PRIVATE -s)
  endfunction()

  # orv_bare_dll(target): a DLL mapped into other programs: no C or C++ runtime, no
  # exceptions, no RTTI; DllMain is the entry point; exports undecorated in both editions.
  function(orv_bare_dll target)
    target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables
      -fno-stack-protector)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
      set(entry _DllMain@12)
    else()
      set(entry DllMain)
    endif()
    target_link_options(${target} PRIVATE -nostdlib -Wl,-e,${entry} -Wl,--kill-at -Wl,--enable-stdcall-fixup)
    set_target_properties(${target} PROPERTIES PREFIX "" ORV_NO_PCH ON)
  endfunction()

  # GoogleTest built from Debian's sources with the cross compiler.
  if(NOT TARGET gtest)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    target_compile_options(gtest PRIVATE -w)
    target_compile_options(gtest_main PRIVATE -w)
  endif()

  # orv_add_wine_test(name SOURCES ... LIBS ... [TIMEOUT s] [COST s]): cases of the Windows
  # GoogleTest program `name`, run under Wine in a fresh prefix by tools/wine/run.sh. Every
  # start of a program costs a Wine start on its own display (seconds, most of a short
  # program's run), so the folders of one part of the system put their cases into one
  # program: each folder calls this with the same name, and the program gets every folder's
  # sources and libraries, and the sums of their TIMEOUTs and COSTs (each folder's bound
  # as when it was a program of its own). COST is about the seconds the cases take under
  # Wine on a quiet machine: ctest starts the costliest first until its own record of
  # earlier runs takes over (Testing/Temporary/CTestCostData.txt).
  # Each edition builds its own; the ctest name says which one ran (wine64.name,
  # wine32.name) and both carry the label "wine". run.sh skips a 32-bit program (exit code
  # 77) where 32-bit code cannot run.
  function(orv_add_wine_test name)
    cmake_parse_arguments(A "" "TIMEOUT;COST" "SOURCES;LIBS" ${ARGN})
    if(NOT A_TIMEOUT)
      set(A_TIMEOUT 300)
    endif()
    if(NOT A_COST)
      set(A_COST 5)
    endif()
    if(NOT TARGET ${name})
      add_executable(${name} ${A_SOURCES})
      target_link_libraries(${name} PRIVATE gtest_main gtest)
      set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORV_TEST_DIR}
        ORV_WINE_TIMEOUT ${A_TIMEOUT} ORV_WINE_COST ${A_COST})
      set_property(GLOBAL APPEND PROPERTY ORV_WINE_PROGRAMS ${name})
    else()
      target_sources(${name} PRIVATE ${A_SOURCES})
      get_target_property(timeout ${name} ORV_WINE_TIMEOUT)
      get_target_property(cost ${name} ORV_WINE_COST)
      math(EXPR timeout "${timeout} + ${A_TIMEOUT}")
      math(EXPR cost "${cost} + ${A_COST}")
      set_target_properties(${name} PROPERTIES ORV_WINE_TIMEOUT ${timeout} ORV_WINE_COST ${cost})
    endif()
    target_link_libraries(${name} PRIVATE ${A_LIBS})
  endfunction()

  # orv_register_wine_run(test program [TIMEOUT s] [COST s] [LABELS ...] [ENV VAR=value ...]
  # [ARGS ...]): the one place a run of a Wine test program becomes the ctest `test`,
  # labelled "wine" and its edition besides LABELS, with ENV in its environment.
  function(orv_register_wine_run test program)
    cmake_parse_arguments(A "" "TIMEOUT;COST" "LABELS;ENV;ARGS" ${ARGN})
    string(REPLACE "win" "wine" edition ${ORV_EDITION})
    orv_register_edition_test(${test}
      "${CMAKE_SOURCE_DIR}/tools/wine/run.sh" "$<TARGET_FILE:${program}>" ${A_ARGS})
    string(REPLACE ";" "$<SEMICOLON>" labels "wine;${edition};${A_LABELS}")
    string(REGEX REPLACE "\\$<SEMICOLON>$" "" labels "${labels}")
    set(properties "TIMEOUT ${A_TIMEOUT} COST ${A_COST} LABELS \"${labels}\" SKIP_RETURN_CODE 77")
    if(A_ENV)
      string(REPLACE ";" "$<SEMICOLON>" env "${A_ENV}")
      string(APPEND properties " ENVIRONMENT \"${env}\"")
    endif()
    set_property(GLOBAL APPEND PROPERTY ORV_EDITION_TESTS
      "set_tests_properties(${test} PROPERTIES ${properties})")
  endfunction()

  # orv_add_wine_test_two_monitors(name [SUFFIX s] [TIMEOUT s] [COST s] [ENV VAR=value ...] [ARGS ...]):
  # runs the Wine test program `name` (made by orv_add_wine_test) once more on a display of
  # two 1024x768 monitors side by side (ORV_MONITORS=2, see tools/wine/common.sh), as the
  # test wine64.name@2mon (or @2mon-SUFFIX), labelled wine2mon as well. ENV adds variables
  # (such as the scale stand-in ORV_TEST_MONITOR_DPI); ARGS go to the program.
  function(orv_add_wine_test_two_monitors name)
    cmake_parse_arguments(A "" "SUFFIX;TIMEOUT;COST" "ENV;ARGS" ${ARGN})
    if(NOT A_TIMEOUT)
      set(A_TIMEOUT 300)
    endif()
    if(NOT A_COST)
      set(A_COST 5)
    endif()
    string(REPLACE "win" "wine" edition ${ORV_EDITION})
    set(test ${edition}.${name}@2mon)
    if(A_SUFFIX)
      set(test ${test}-${A_SUFFIX})
    endif()
    orv_register_wine_run(${test} ${name} TIMEOUT ${A_TIMEOUT} COST ${A_COST} LABELS wine2mon
      ENV ORV_MONITORS=2 ${A_ENV} ARGS ${A_ARGS})
  endfunction()

  # Registers every program of orv_add_wine_test once all folders have added their cases.
  function(orv_register_wine_tests)
    string(REPLACE "win" "wine" edition ${ORV_EDITION})
    get_property(programs GLOBAL PROPERTY ORV_WINE_PROGRAMS)
    foreach(name IN LISTS programs)
      get_target_property(timeout ${name} ORV_WINE_TIMEOUT)
      get_target_property(cost ${name} ORV_WINE_COST)
      orv_register_wine_run(${edition}.${name} ${name} TIMEOUT ${timeout} COST ${cost})
    endforeach()
  endfunction()

  # orv_add_wine_test_at_dpi(name dpi [SCREEN WxH] [TIMEOUT s] [COST s] [ARGS ...]): runs the Wine test
  # program `name` (made by orv_add_wine_test) once more with the system at `dpi` pixels per
  # inch (ORV_DPI) on a screen of SCREEN (ORV_SCREEN; by default 1024x768 scaled by dpi/96),
  # as the test wine64.name@dpi. ARGS go to the program (such as --gtest_filter=...).
  function(orv_add_wine_test_at_dpi name dpi)
    cmake_parse_arguments(A "" "SCREEN;TIMEOUT;COST" "ARGS" ${ARGN})
    if(NOT A_TIMEOUT)
      set(A_TIMEOUT 300)
    endif()
    if(NOT A_COST)
      set(A_COST 5)
    endif()
    if(NOT A_SCREEN)
      math(EXPR width "1024 * ${dpi} / 96")
      math(EXPR height "768 * ${dpi} / 96")
      set(A_SCREEN "${width}x${height}")
    endif()
    string(REPLACE "win" "wine" edition ${ORV_EDITION})
    orv_register_wine_run(${edition}.${name}@${dpi} ${name} TIMEOUT ${A_TIMEOUT} COST ${A_COST}
      LABELS dpi ENV ORV_DPI=${dpi} ORV_SCREEN=${A_SCREEN} ARGS ${A_ARGS})
  endfunction()
endif()

# orv_add_fuzz_target(name SOURCES ... LIBS ... [SECONDS s]): a libFuzzer program of the fuzz
# build; ctest runs it for a bounded time.
function(orv_add_fuzz_target name)
  cmake_parse_arguments(A "" "SECONDS" "SOURCES;LIBS" ${ARGN})
  if(NOT A_SECONDS)
    set(A_SECONDS 20)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  orv_register_edition_test(fuzz.${name} "$<TARGET_FILE:${name}>"
    -max_total_time=${A_SECONDS} -timeout=5 -rss_limit_mb=2048 -print_final_stats=1)
  set_property(GLOBAL APPEND PROPERTY ORV_EDITION_TESTS
    "set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT ${A_SECONDS}0 COST ${A_SECONDS} LABELS fuzz)")
endfunction()

# Precompiled headers. The Windows headers and the test framework's cost more to read than
# most of our sources, so each edition compiles them once, in a target of their own, and
# every target that includes them reuses that: a Windows target (not the platform-free
# core, which must not see the Windows macros) gets <windows.h>, a test program the test
# framework's header too. Only system headers go in, so touching one of our headers still
# rebuilds only what includes it. A target opts out with the property ORV_NO_PCH (the bare
# hook DLLs, whose flags differ). Called once, after every folder has been added, so that a
# new folder's targets are covered with no edit here.
function(orv_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    orv_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(orv_pch_target name headers libs)
  set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled headers' own translation unit.\n")
  add_library(${name} STATIC ${source})
  target_link_libraries(${name} PRIVATE ${libs})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# With ccache as the compiler launcher (the engineers' machines, see docs/building.md) a
# warm cache beats a precompiled header and would not take objects built with one, so the
# default follows the launcher; the clean CI build has none and uses them.
if(DEFINED ENV{CMAKE_CXX_COMPILER_LAUNCHER} OR CMAKE_CXX_COMPILER_LAUNCHER)
  set(_orv_pch_default OFF)
else()
  set(_orv_pch_default ON)
endif()
option(ORV_PCH "Precompile the Windows and test-framework headers" ${_orv_pch_default})

function(orv_precompile_headers)
  if(NOT ORV_PCH OR ORV_EDITION STREQUAL "fuzz")
    return()  # the fuzz build: few sources, each instrumented
  endif()
  set(std_headers <algorithm> <memory> <string> <string_view> <vector>)
  if(WIN32)
    orv_pch_target(orv_pch_windows "<windows.h>;${std_headers}" "")
    orv_pch_target(orv_pch_windows_test "<windows.h>;<gtest/gtest.h>;${std_headers}" gtest)
    set(plain_pch orv_pch_windows)
    set(test_pch orv_pch_windows_test)
  else()
    find_package(GTest REQUIRED)
    orv_pch_target(orv_pch_test "<gtest/gtest.h>;${std_headers}" GTest::gtest)
    target_compile_options(orv_pch_test PRIVATE ${ORV_NATIVE_TEST_FLAGS})  # as the tests that reuse it
    set(plain_pch "")
    set(test_pch orv_pch_test)
  endif()
  orv_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(opt_out ${target} ORV_NO_PCH)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY)$" OR opt_out OR target MATCHES "^orv_pch_"
       OR source_dir MATCHES "googletest")
      continue()
    endif()
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(libs MATCHES "(^|;)(gtest|gtest_main|GTest::gtest|GTest::gtest_main)(;|$)")
      target_precompile_headers(${target} REUSE_FROM ${test_pch})
    elseif(plain_pch AND NOT source_dir MATCHES "^${CMAKE_SOURCE_DIR}/(core|tools)(/|$)")
      target_precompile_headers(${target} REUSE_FROM ${plain_pch})
    endif()
  endforeach()
endfunction()
