# A disk that fills up: once its room is used, writes to files come back short and without an error, as in real DOS.
    .include "guest.inc"
    begin install

# Shared with the rig: `full_disk` in guests.h.
room:           .long 0xffffffff

old_dos:        .long 0

    write = 0x40
    first_file_handle = 5       # the lower ones are the console, the serial port and the printer
on_dos:
    cmpb $write, %ah
    jne 1f
    cmpw $first_file_handle, %bx
    jae write_what_fits
1:  ljmpw *%cs:old_dos

write_what_fits:
    pushl %ecx
    movzwl %cx, %ecx
    jcxz 2f                     # a write of nothing cuts the file, and needs no room
    cmpl %cs:room, %ecx
    jbe 1f
    movl %cs:room, %ecx
    xorw %ax, %ax
    jcxz 3f
    movb $write, %ah
1:  subl %ecx, %cs:room
2:  call_handler old_dos
3:  popl %ecx
    return_with_flags

install:
    hook 0x21, on_dos, old_dos
    stay_resident install
