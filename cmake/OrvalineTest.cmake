# SPDX-License-Identifier: GPL-3.0-or-later
# orvaline_add_test(NAME [GUI] [OWN_MAIN] SOURCES... LIBS...): one GoogleTest binary registered with CTest.
# GUI: a widget test, linked with the fake host and the widget tests' main() (offscreen platform
# unless told otherwise, since discovery runs the binary at build time). OWN_MAIN: the test provides
# main(). Every test reuses the precompiled headers of its support library (std or Qt), so the
# standard, GoogleTest and Qt headers are parsed once per build, not once per test source.
find_package(GTest REQUIRED)
include(GoogleTest)

# Test sources: optimised like the code they call (the tests compute figures over whole files) but
# with line tables only, which is all a failure's backtrace needs: full debug info took 40 % more
# processor time per test source and six times the object size. The precompiled headers are built
# with the same options, as GCC requires.
set(ORVALINE_OPTIONS_ESSAI -g1)

# The precompiled headers of a support library; QT adds the Qt headers of the widget tests.
function(orvaline_entetes_precompilees cible)
  cmake_parse_arguments(P "QT" "" "" ${ARGN})
  set(entetes <gtest/gtest.h> <gmock/gmock.h> <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream>
              <functional> <map> <memory> <optional> <sstream> <string> <string_view> <vector>)
  if(P_QT)
    # Not QtTest: its headers use a definition that differs per test folder.
    list(APPEND entetes <QtCore> <QtGui> <QtWidgets>)
  endif()
  target_precompile_headers(${cible} PRIVATE ${entetes})
  target_compile_options(${cible} PRIVATE ${ORVALINE_OPTIONS_ESSAI} -Winvalid-pch)
  target_compile_definitions(${cible} PRIVATE TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# A test target outside orvaline_add_test (its own main, a driver) with the same options and headers.
function(orvaline_options_test cible)
  cmake_parse_arguments(P "GUI" "" "" ${ARGN})
  if(P_GUI)
    target_precompile_headers(${cible} REUSE_FROM orvaline_essai_gui)
    target_link_libraries(${cible} PRIVATE orvaline_essai_gui)
  else()
    target_precompile_headers(${cible} REUSE_FROM orvaline_essai)
    target_link_libraries(${cible} PRIVATE orvaline_essai)
  endif()
  target_compile_options(${cible} PRIVATE ${ORVALINE_OPTIONS_ESSAI} -Winvalid-pch)
  target_compile_definitions(${cible} PRIVATE TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  target_link_libraries(${cible} PRIVATE orvaline_common)
endfunction()

function(orvaline_add_test name)
  cmake_parse_arguments(T "GUI;OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(T_GUI)
    orvaline_options_test(${name} GUI)
    if(NOT T_OWN_MAIN)
      target_link_libraries(${name} PRIVATE orvaline_essai_main)
    endif()
  else()
    orvaline_options_test(${name})
    if(NOT T_OWN_MAIN)
      target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# One case of a language table, "name|LANG|LANGUAGE|expected" ("-": no LANGUAGE), read into
# nom, locale, langues and attendue in the caller's scope.
function(orvaline_cas_langue cas)
  string(REPLACE "|" ";" cas "${cas}")
  list(GET cas 0 n)
  list(GET cas 1 l)
  list(GET cas 2 g)
  list(GET cas 3 a)
  if(g STREQUAL "-")
    set(g "")
  endif()
  set(nom "${n}" PARENT_SCOPE)
  set(locale "${l}" PARENT_SCOPE)
  set(langues "${g}" PARENT_SCOPE)
  set(attendue "${a}" PARENT_SCOPE)
endfunction()
