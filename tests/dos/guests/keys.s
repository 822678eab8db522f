# A program to pop up over: prints each key it reads as scan code and character, such as 1E61 for "a", until Esc.
#   KEYS     waits in the BIOS
#   KEYS P   polls the BIOS, then reads
#   KEYS E   waits in the BIOS's enhanced function, which also gives the keys of the enhanced keyboard
#   KEYS D   reads through DOS, which gives characters only
#   KEYS W   works for two ticks between its looks at DOS's input status, then reads through DOS like KEYS D
    .include "guest.inc"
    begin next_key

    escape = 27
next_key:
    callw read_key
    cmpb $escape, %al
    je 1f
    callw print_hex
    movb $' ', %dl
    dos 0x02
    jmp next_key
1:  exit 0

read_key:
    cmpb $'W', command_line + 1
    je 4f
    cmpb $'D', command_line + 1
    je 3f
    cmpb $'E', command_line + 1
    je 5f
    cmpb $'P', command_line + 1
    jne 2f
1:  movb $0x01, %ah
    int $0x16
    jz 1b
2:  movb $0x00, %ah
    int $0x16
    retw
3:  dos 0x08
    movb $0, %ah
    retw
4:  work_two_ticks
    dos 0x0b
    testb %al, %al
    jz 4b
    jmp 3b
5:  movb $0x10, %ah
    int $0x16
    retw

    .include "print_hex.inc"
