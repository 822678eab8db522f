# The host side of the build: the tools, the tests and the benchmarks.

add_subdirectory(tools)

file(GLOB data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data data/*.*)
foreach(file IN LISTS data_files)
    configure_file(data/${file} ${DIST_DIR}/ COPYONLY)
endforeach()

# To be built after the DOS side, which supplies the programs.
get_property(shipped GLOBAL PROPERTY shipped_files)
list(PREPEND shipped LVTSR.EXE LVMAIN.EXE LVRTL.EXE ${data_files})
add_custom_target(archive
    COMMENT "Packing lumivant.zip"
    COMMAND ${CMAKE_COMMAND} "-Dshipped=${shipped}" -Darchive=${build_root}/lumivant.zip
            -P ${PROJECT_SOURCE_DIR}/cmake/archive.cmake
    WORKING_DIRECTORY ${DIST_DIR} VERBATIM)

find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

add_subdirectory(tests/unit)
add_subdirectory(tests/fuzz)
add_subdirectory(tests/dos)
add_subdirectory(bench)
