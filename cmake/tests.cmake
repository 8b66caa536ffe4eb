# One test program for each folder of tests/.
enable_testing()
include(GoogleTest)

sources_of(tests/support sources)
add_library(test_support STATIC ${sources})
target_include_directories(test_support PUBLIC tests)
target_compile_definitions(test_support PRIVATE MERGEHOLD_CONTENT_DIR="${CONTENT_DIR}")
target_link_libraries(test_support PUBLIC engine GTest::gmock GTest::gtest_main)

function(add_test_folder folder)
  sources_of(tests/${folder} sources)
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE test_support ${ARGN})
  add_dependencies(${folder}_tests content)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST)
endfunction()

add_test_folder(engine engine PkgConfig::HTTPLIB)

add_test_folder(framework framework)

add_test_folder(game game PkgConfig::HTTPLIB)
