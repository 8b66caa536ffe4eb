# Turns content/ into the assets that the game loads.
file(MAKE_DIRECTORY ${CONTENT_DIR})

# The tools that draw and play are always optimised and never sanitized: the build waits for them.
function(add_asset_tool name)
  sources_of(tools/${name} sources)
  add_executable(${name} ${sources} ${ARGN})
  target_include_directories(${name} PRIVATE src)
  target_compile_options(${name} PRIVATE -O2 -fno-sanitize=all)
  target_link_options(${name} PRIVATE -fno-sanitize=all)
  target_link_libraries(${name} PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
endfunction()

add_asset_tool(synth)
add_asset_tool(pack src/engine/platform/png_file.cpp src/engine/render/bitmap.cpp
               src/engine/render/texture_file.cpp)
target_link_libraries(pack PRIVATE PkgConfig::PLATFORM)

# Cached sounds are as old as the synthesiser's sources.
file(GLOB synth_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/synth/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${synth_files})
set(synth_version "")
foreach(file IN LISTS synth_files)
  file(MD5 ${file} hash)
  string(MD5 synth_version "${synth_version}${hash}")
endforeach()

# Runs in every build and finds out by itself what has changed. The listing is as old as the last change.
set(CONTENT_LISTING ${PROJECT_BINARY_DIR}/content.txt)
set(MERGEHOLD_ART_CACHE ${PROJECT_BINARY_DIR}/art_cache CACHE PATH "Where drawn art and sound are kept")
add_custom_target(content ALL
  COMMAND pack ${PROJECT_SOURCE_DIR}/content ${CONTENT_DIR} ${CONTENT_LISTING} ${MERGEHOLD_ART_CACHE}
          $<TARGET_FILE:synth> ${synth_version}
  BYPRODUCTS ${CONTENT_LISTING}
  COMMENT "Packing art and sound"
  VERBATIM)

# The import knows the game's table classes, so it is built like the game.
sources_of(tools/import sources)
list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
add_library(importer STATIC ${sources})
target_include_directories(importer PUBLIC tools)
target_link_libraries(importer PUBLIC framework)

add_executable(import tools/import/main.cpp)
target_link_libraries(import PRIVATE importer game)
add_custom_target(tables
  COMMAND import ${PROJECT_SOURCE_DIR}/content ${CONTENT_DIR} ${PROJECT_BINARY_DIR}/imported.txt
  COMMENT "Importing tables and texts"
  VERBATIM)
add_dependencies(content tables)
