# Installed tree: the host libraries of the three editions with the substitute host beside
# them, the calculator, the native C++ API (boilerfn::core, and boilerfn::if97 with water and
# steam by IAPWS-IF97; headers under include/boilerfn) and its CMake package.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS boilerfn boilerfn-legacy boilerfn-if97 mcaduser
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS boilerfn-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS boilerfn_core boilerfn_core_if97 EXPORT boilerfnTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/boilerfn
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT boilerfnTargets NAMESPACE boilerfn::
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/boilerfn)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/boilerfnConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/boilerfnConfig.cmake
                              INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/boilerfn)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/boilerfnConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/boilerfnConfig.cmake
              ${CMAKE_BINARY_DIR}/boilerfnConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/boilerfn)

# The calculator finds the substitute host and the extensions in lib/ (on Windows all three
# sit beside it in bin/).
if(NOT WIN32)
  set_target_properties(boilerfn-calc PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
endif()
