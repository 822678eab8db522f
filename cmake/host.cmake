# The host side of the build: the tools, the tests and the benchmarks.

add_subdirectory(tools)

file(GLOB data_files CONFIGURE_DEPENDS data/*.*)
foreach(file IN LISTS data_files)
    configure_file(${file} ${DIST_DIR}/ COPYONLY)
endforeach()

find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

add_subdirectory(tests/unit)
add_subdirectory(tests/dos)
add_subdirectory(bench)
