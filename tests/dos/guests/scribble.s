# Overwrites all of its memory, which DOS makes the largest free block, and ends with code 200.
#   SCRIBBLE K   waits for a key first
    .include "guest.inc"
    begin main

    memory_end = 0x02           # in the PSP: the first segment behind the program's block

main:
    movb command_line + 1, %ah
    cmpb $'K', %ah
    jne 1f
    xorb %ah, %ah
    int $0x16
1:  movw $stack_top, %sp
    movw %cs, %dx
    addw $(stack_top - _start + 0x100) / 16 + 1, %dx
    movw $0xcccc, %ax
2:  movw %dx, %es
    xorw %di, %di
    movw $8, %cx
    rep stosw
    incw %dx
    cmpw memory_end, %dx
    jb 2b
    exit 200

    .space 512
stack_top:
