# Expanded memory that says it is of version 3.2, which cannot move a region, and otherwise works as it did.
    .include "guest.inc"
    begin install

    get_version = 0x46
    version_3_2 = 0x32

# A program finds the driver by its name at offset 0Ah of the segment that the vector leads to, so the handler has a
# segment of its own, which starts here.
    .balign 16
driver:
    .space 10
    .ascii "EMMXXXX0"

old_ems:        .long 0

on_ems:
    cmpb $get_version, %ah
    je 1f
    ljmpw *%cs:(old_ems - driver)
1:  movw $version_3_2, %ax
    iretw

install:
    movw $0x3567, %ax
    int $0x21
    movw %bx, old_ems
    movw %es, old_ems + 2
    movw $driver, %ax
    shrw $4, %ax
    movw %cs, %dx
    addw %dx, %ax
    pushw %ds
    movw %ax, %ds
    movw $on_ems - driver, %dx
    movw $0x2567, %ax
    int $0x21
    popw %ds
    stay_resident install
