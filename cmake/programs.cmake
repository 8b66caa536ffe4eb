# The game and the programs that run it.
add_executable(mergehold src/app/main.cpp)
target_link_libraries(mergehold PRIVATE app)
add_dependencies(mergehold content)

sources_of(tools/playtest sources)
list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
add_library(driver STATIC ${sources})
target_include_directories(driver PUBLIC tools)
target_link_libraries(driver PUBLIC app)

add_executable(playtest tools/playtest/main.cpp)
target_link_libraries(playtest PRIVATE driver)
add_dependencies(playtest content)

# Apart from `content`, so that the lower layers' tests need not wait for the upper layers.
add_executable(check_content tools/check_content/main.cpp)
target_link_libraries(check_content PRIVATE app)
add_custom_command(OUTPUT content_checked.txt
  COMMAND check_content
  COMMAND ${CMAKE_COMMAND} -E touch content_checked.txt
  DEPENDS check_content content ${CONTENT_LISTING}
  COMMENT "Checking templates, skeletons and behaviour trees"
  VERBATIM)
add_custom_target(checked_content ALL DEPENDS content_checked.txt)

sources_of(bench sources)
add_executable(bench ${sources})
target_compile_definitions(bench PRIVATE MERGEHOLD_CONTENT_DIR="${CONTENT_DIR}")
target_link_libraries(bench PRIVATE driver benchmark::benchmark_main)
add_dependencies(bench content)

add_library(local_server STATIC tools/local_services/server.cpp)
target_include_directories(local_server PUBLIC tools)
target_link_libraries(local_server PUBLIC engine PkgConfig::HTTPLIB)

add_executable(local_services tools/local_services/main.cpp)
target_link_libraries(local_services PRIVATE local_server)
target_compile_definitions(local_services PRIVATE
  MERGEHOLD_GIFT_CODES="${PROJECT_SOURCE_DIR}/tools/local_services/gift_codes.json")
