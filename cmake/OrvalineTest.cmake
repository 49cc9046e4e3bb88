# orvaline_add_test(NAME [OWN_MAIN] SOURCES... LIBS...): one GoogleTest binary registered with CTest.
# OWN_MAIN: the test provides main() (GUI tests set QT_QPA_PLATFORM=offscreen there when unset,
# since discovery runs the binary at build time).
find_package(GTest REQUIRED)
include(GoogleTest)
function(orvaline_add_test name)
  cmake_parse_arguments(T "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock orvaline_common)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
