# The DOS side of the build: the three programs and the guest programs of the tests.

enable_language(ASM)

set(machine_flags
    -m16 -march=i386 -mgeneral-regs-only -fno-pic -fno-pie -fno-stack-protector -fcf-protection=none
    -fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-asynchronous-unwind-tables -U_FORTIFY_SOURCE)
set(size_flags -Oz -flto -mregparm=3 -freg-struct-return -mpreferred-stack-boundary=2 -malign-data=abi)
# Every function is a segment of its own, which it leaves by far calls and returns only.
set(far_code_flags
    -ffunction-sections -fdata-sections -fno-optimize-sibling-calls -fno-jump-tables -fno-reorder-blocks-and-partition
    -mindirect-branch=thunk-extern -mindirect-branch-register -Wa,${PROJECT_SOURCE_DIR}/cmake/far_calls.inc)
add_compile_options(${machine_flags} ${size_flags} ${far_code_flags} $<$<COMPILE_LANGUAGE:ASM>:-Wa,--fatal-warnings>)

# The compiler optimises the whole program into one relocatable object; lvlink makes the EXE of that.
add_link_options(${machine_flags} ${size_flags} ${far_code_flags} ${warning_flags}
    -nostdlib -r -flinker-output=nolto-rel -flto-partition=none -fwhole-program -Wl,-z,noexecstack)

function(add_folder folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp src/${folder}/*.s)
    if(sources)
        add_library(${folder} STATIC ${sources})
        set(libraries ${libraries} ${folder} PARENT_SCOPE)
    endif()
endfunction()

foreach(folder IN LISTS source_folders)
    add_folder(${folder})
endforeach()

# Builds NAME.EXE in `directory` from the given sources and whatever they reach in the libraries.
function(add_dos_program name dos_name layout directory)
    string(TOUPPER ${dos_name} dos_name)
    list(JOIN libraries "," group)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE "$<LINK_GROUP:RESCAN,${group}>")
    target_link_options(${name} PRIVATE -Wl,--undefined=_start,--undefined=memcpy)
    set_target_properties(${name} PROPERTIES SUFFIX .o)
    add_custom_command(
        OUTPUT ${directory}/${dos_name}.EXE ${dos_name}.map
        COMMAND ${LVLINK} $<TARGET_FILE:${name}> ${layout} ${directory}/${dos_name}.EXE ${dos_name}.map
        DEPENDS ${name} ${layout} ${LVLINK})
    add_custom_target(link_${name} ALL DEPENDS ${directory}/${dos_name}.EXE)
endfunction()

set(CMAKE_LINK_GROUP_USING_RESCAN "LINKER:--start-group" "LINKER:--end-group")
set(CMAKE_LINK_GROUP_USING_RESCAN_SUPPORTED TRUE)

file(GLOB layouts CONFIGURE_DEPENDS src/programs/*.layout)
foreach(layout IN LISTS layouts)
    cmake_path(GET layout STEM name)
    add_dos_program(${name} ${name} ${layout} ${DIST_DIR} src/programs/${name}.cpp)
endforeach()

set(guests ${PROJECT_SOURCE_DIR}/tests/dos/guests)
file(GLOB compiled_guests CONFIGURE_DEPENDS ${guests}/*.cpp)
foreach(source IN LISTS compiled_guests)
    cmake_path(GET source STEM name)
    set(layout ${guests}/${name}.layout)
    if(NOT EXISTS ${layout})
        set(layout ${PROJECT_SOURCE_DIR}/cmake/guest.layout)
    endif()
    add_dos_program(guest_${name} ${name} ${layout} ${GUEST_DIR} ${source})
endforeach()

file(GLOB assembled_guests CONFIGURE_DEPENDS ${guests}/*.s)
file(GLOB guest_macros CONFIGURE_DEPENDS ${guests}/*.inc)
foreach(source IN LISTS assembled_guests)
    cmake_path(GET source STEM name)
    string(TOUPPER ${name}.COM dos_name)
    add_custom_command(
        OUTPUT ${GUEST_DIR}/${dos_name}
        COMMAND i686-linux-gnu-as --32 --fatal-warnings -I ${guests} ${source} -o ${dos_name}.o
        COMMAND i686-linux-gnu-ld -Ttext=0x100 -e 0x100 --oformat binary ${dos_name}.o -o ${GUEST_DIR}/${dos_name}
        DEPENDS ${source} ${guest_macros})
    add_custom_target(assemble_${name} ALL DEPENDS ${GUEST_DIR}/${dos_name})
endforeach()
