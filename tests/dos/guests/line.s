# A program that reads one line from standard input through its handle, as many newer programs do, and ends at once
# with the line's first character as its exit code.
    .include "guest.inc"
    begin main

    room = 16
main:
    xorw %bx, %bx
    movw $room, %cx
    movw $line, %dx
    dos 0x3f
    movb line, %al
    dos 0x4c

line:           .fill room
