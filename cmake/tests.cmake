# One test program for each folder of tests/.
enable_testing()
include(GoogleTest)

sources_of(tests/support sources)
add_library(test_support STATIC ${sources})
target_include_directories(test_support PUBLIC tests tools)
target_compile_definitions(test_support PRIVATE MERGEHOLD_CONTENT_DIR="${CONTENT_DIR}")
# The tests make their own certificates for HTTPS servers on loopback.
target_link_libraries(test_support PUBLIC engine GTest::gmock GTest::gtest OpenSSL::SSL OpenSSL::Crypto)

function(add_test_folder folder)
  sources_of(tests/${folder} sources)
  if(NOT sources)
    return()
  endif()
  cmake_path(GET folder FILENAME topic)
  add_executable(${topic}_tests ${sources})
  target_link_libraries(${topic}_tests PRIVATE test_support ${ARGN})
  add_dependencies(${topic}_tests content)
  gtest_discover_tests(${topic}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${topic} TIMEOUT 900)
endfunction()

add_test_folder(engine engine PkgConfig::HTTPLIB)

add_test_folder(framework importer)

add_test_folder(game game local_server)

# These play the whole game.
file(GLOB scenario_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests
     ${PROJECT_SOURCE_DIR}/tests/scenarios/*)
foreach(folder IN LISTS scenario_folders)
  add_test_folder(${folder} driver PkgConfig::HTTPLIB)
endforeach()

# Too long for the sanitizers: ./check runs them in release mode.
add_test_folder(simulations driver)

add_test_folder(window driver)
add_dependencies(window_tests mergehold)
# Again under SDL's software renderer, which players fall back on where OpenGL does not work.
gtest_discover_tests(window_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_SUFFIX ".software"
                     PROPERTIES LABELS window TIMEOUT 900 ENVIRONMENT SDL_RENDER_DRIVER=software)

add_test_folder(programs engine PkgConfig::HTTPLIB)
add_dependencies(programs_tests mergehold playtest check_content)
target_compile_definitions(programs_tests PRIVATE MERGEHOLD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
