# A program that reads lines from standard input through its handle, as many newer programs do.
#   LINE     reads one line and ends at once by function 4Ch, with the line's first character as its exit code
#   LINE T   the same, but ends by INT 20h, with exit code 0
#   LINE R   the same, but ends by returning to offset 0 of its PSP, as an old .COM does
#   LINE N   reads lines until one begins with a full stop, printing each line's first character and then working for
#            two ticks before the next read, as a program that computes an answer does; the exit code is the number of
#            lines before the last
    .include "guest.inc"
    begin main

    room = 64
main:
    cmpb $'N', command_line + 1
    je lines
    callw read_line
    cmpb $'T', command_line + 1
    je 1f
    cmpb $'R', command_line + 1
    je 2f
    movb line, %al
    dos 0x4c
1:  int $0x20
2:  retw                            # to the INT 20h that DOS wrote there

lines:
    xorb %bl, %bl
1:  pushw %bx
    callw read_line
    popw %bx
    cmpb $'.', line
    je 2f
    incb %bl
    movb line, %dl
    dos 0x02
    work_two_ticks
    jmp 1b
2:  movb %bl, %al
    dos 0x4c

read_line:
    xorw %bx, %bx
    movw $room, %cx
    movw $line, %dx
    dos 0x3f
    retw

line:           .fill room
