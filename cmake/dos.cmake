# The DOS side of the build: the three programs and the guest programs of the tests.

enable_language(ASM)

set(machine_flags
    -m16 -march=i386 -mgeneral-regs-only -fno-pic -fno-pie -fno-stack-protector -fcf-protection=none
    -fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-asynchronous-unwind-tables -U_FORTIFY_SOURCE)
# The microcontroller calling convention passes three words in registers and aligns nothing beyond four bytes.
set(size_flags -Os -miamcu -malign-data=abi)
# lvsqueeze expects EBP to be the frame pointer and nothing else, set up by a function's first two instructions.
set(frame_flags -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer -fno-shrink-wrap -fno-schedule-insns2)
# Every function can be placed by itself: it is left by calls and returns only, and holds no address within itself.
set(placement_flags
    -ffunction-sections -fdata-sections -fno-optimize-sibling-calls -fno-jump-tables -fno-reorder-blocks-and-partition
    -mindirect-branch=thunk-extern -mindirect-branch-register)
set(code_flags ${machine_flags} ${size_flags} ${frame_flags} ${placement_flags})
set(far_calls ${PROJECT_SOURCE_DIR}/cmake/far_calls.inc)

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${code_flags};-flto>"
                    "$<$<COMPILE_LANGUAGE:ASM>:-Wa,--fatal-warnings,${far_calls}>")

foreach(folder IN LISTS source_folders)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp src/${folder}/*.s)
    add_library(${folder} OBJECT ${sources})
endforeach()

# Builds FILE.EXE and its map from one source file and the folders that follow. The compiler optimises all of that into
# one assembly text, lvsqueeze makes it smaller, and lvlink makes the EXE of the assembled program.
function(add_dos_program file source layout)
    cmake_path(GET file STEM name)
    add_library(${name} OBJECT ${source})
    foreach(library ${name} pc runtime records graphics ${ARGN})
        list(APPEND objects $<TARGET_OBJECTS:${library}>)
    endforeach()
    set(assembled "$<FILTER:${objects},EXCLUDE,cpp.obj$>")
    file(STRINGS ${layout} one_segment REGEX "^one_segment")
    # lvsqueeze must know which functions lie apart, and only the linker can tell: it deals out the unsqueezed program.
    file(STRINGS ${layout} apart REGEX "^apart ")
    unset(apart_pass)
    unset(apart_list)
    if(apart)
        set(apart_list ${name}.apart)
        # Kept whole as one element of the list of commands.
        string(REPLACE ";" "\\;" assembled_in_list "${assembled}")
        set(apart_pass
            COMMAND i686-linux-gnu-as --32 --fatal-warnings ${far_calls} ${name}.compiled.s -o ${name}.unsqueezed.o
            COMMAND i686-linux-gnu-ld -r -z noexecstack ${name}.unsqueezed.o "${assembled_in_list}" -o ${name}.dealt.o
            COMMAND ${LVLINK} --apart ${name}.dealt.o ${layout} ${apart_list})
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layout})
    add_custom_command(
        OUTPUT ${file}.EXE ${name}.map
        COMMENT "Linking ${name}.EXE"
        COMMAND ${CMAKE_CXX_COMPILER} ${code_flags} ${warning_flags} -fwhole-program -S -o ${name}.compiled.s
                -x lto "$<FILTER:${objects},INCLUDE,cpp.obj$>"
        ${apart_pass}
        COMMAND ${LVSQUEEZE} ${name}.compiled.s ${name}.s ${one_segment} ${apart_list}
        COMMAND i686-linux-gnu-as --32 --fatal-warnings ${far_calls} ${name}.s -o ${name}.compiled.o
        COMMAND i686-linux-gnu-ld -r -z noexecstack ${name}.compiled.o "${assembled}" -o ${name}.o
        COMMAND ${LVLINK} ${name}.o ${layout} ${file}.EXE ${name}.map
        DEPENDS ${objects} ${layout} ${far_calls} ${LVSQUEEZE} ${LVLINK}
        COMMAND_EXPAND_LISTS VERBATIM)
    add_custom_target(link_${name} ALL DEPENDS ${file}.EXE)
endfunction()

set(programs ${PROJECT_SOURCE_DIR}/src/programs)
add_dos_program(${DIST_DIR}/LVTSR ${programs}/lvtsr.cpp ${programs}/lvtsr.layout resident)
add_dos_program(${DIST_DIR}/LVMAIN ${programs}/lvmain.cpp ${programs}/lvmain.layout core forms screens)
add_dos_program(${DIST_DIR}/LVRTL ${programs}/lvrtl.cpp ${programs}/lvrtl.layout core forms screens overlaid)

set(guests ${PROJECT_SOURCE_DIR}/tests/dos/guests)
file(GLOB compiled_guests CONFIGURE_DEPENDS ${guests}/*.cpp)
foreach(source IN LISTS compiled_guests)
    cmake_path(GET source STEM name)
    set(layout ${guests}/${name}.layout)
    if(NOT EXISTS ${layout})
        set(layout ${PROJECT_SOURCE_DIR}/cmake/guest.layout)
    endif()
    string(TOUPPER ${name} dos_name)
    add_dos_program(${GUEST_DIR}/${dos_name} ${source} ${layout} core forms)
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
