# orvelle_add_tests(NAME name SOURCES ... LIBRARIES ... [CONCURRENCY])
# Builds one GoogleTest executable and registers each of its tests with CTest. CONCURRENCY marks suites that the test
# command runs a second time under ThreadSanitizer (label "concurrency", build target "concurrency_tests").
if(ORVELLE_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_custom_target(concurrency_tests)
  set(ORVELLE_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
endif()

function(orvelle_add_tests)
  if(NOT ORVELLE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "CONCURRENCY" "NAME" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  # The test code itself is built without optimisation, which takes about a third less compiler time; the code under
  # test keeps its -O1. The tests run a little slower, far less than the build saves.
  target_compile_options(${ARG_NAME} PRIVATE -O0)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest GTest::gtest_main orvelle_options
                        orvelle_sanitizer_suppressions)
  set(labels none)
  if(ARG_CONCURRENCY)
    set(labels concurrency)
    add_dependencies(concurrency_tests ${ARG_NAME})
  endif()
  # Tests never touch the real home folder; death tests re-run the binary because the platform is multi-threaded.
  # Their loopback servers speak plain HTTP, which the setting plain-http allows (the TLS tests turn it off).
  # The environment goes through env as the test's launcher: a list given to the ENVIRONMENT property of discovered
  # tests is split into separate properties, so only its first entry would apply.
  set_target_properties(${ARG_NAME} PROPERTIES CROSSCOMPILING_EMULATOR
    "/usr/bin/env;HOME=${ORVELLE_TEST_HOME};XDG_CONFIG_HOME=;XDG_CACHE_HOME=;GTEST_DEATH_TEST_STYLE=threadsafe;ORVELLE_PLAIN_HTTP=on")
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      LABELS ${labels}
      TIMEOUT 120)
endfunction()
