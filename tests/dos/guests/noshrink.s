# A DOS that will not let a program shrink to a stub: resizing a block that starts with a PSP to fewer than 4 KB fails.
    .include "guest.inc"
    begin install

old_dos:        .long 0

    resize = 0x4a
    psp_signature = 0x20cd      # INT 20h, the first instruction of every PSP
    least_paragraphs = 0x100
    not_enough_memory = 8
on_dos:
    cmpb $resize, %ah
    jne 1f
    cmpw $least_paragraphs, %bx
    jae 1f
    cmpw $psp_signature, %es:0
    je refuse
1:  ljmpw *%cs:old_dos

refuse:
    movw $not_enough_memory, %ax
    stc
    return_with_flags

install:
    hook 0x21, on_dos, old_dos
    stay_resident install
