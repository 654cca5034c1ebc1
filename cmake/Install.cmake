# The game looks for its data beside itself, and then in ../share/cresswyn. The fonts' licences are among the data.
install(TARGETS cresswyn RUNTIME DESTINATION bin)
install(DIRECTORY "${PROJECT_BINARY_DIR}/data/" DESTINATION share/cresswyn/data)
install(FILES packaging/cresswyn.desktop DESTINATION share/applications)
install(FILES packaging/cresswyn.svg DESTINATION share/icons/hicolor/scalable/apps)
