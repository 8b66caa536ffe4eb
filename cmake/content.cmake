# Turns content/ into the assets that the game loads.
file(MAKE_DIRECTORY ${CONTENT_DIR})
add_custom_target(content ALL)
