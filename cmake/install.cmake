# The game looks for its assets in ../share/griddle, so the installed tree can be moved as a whole.
install(TARGETS griddle DESTINATION bin)
install(DIRECTORY assets DESTINATION share/griddle)
install(FILES assets/textures/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME griddle.png)
install(FILES cmake/griddle.desktop DESTINATION share/applications)
