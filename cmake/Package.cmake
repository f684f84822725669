# What `find_package(ZynDb)` finds.

include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/ZynDb)
write_basic_package_version_file(ZynDbConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT ZynDbTargets NAMESPACE ZynDb:: FILE ZynDbConfig.cmake DESTINATION ${package_folder})
install(FILES ${PROJECT_BINARY_DIR}/ZynDbConfigVersion.cmake DESTINATION ${package_folder})
