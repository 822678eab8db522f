# Small jobs with which the rig proves itself. A job that makes a DOS call ends with the call's result as exit code.
#   EXERCISE P   prints 70,000 bytes that count up
#   EXERCISE W   writes 100 bytes to A:\DATA
#   EXERCISE S   stays resident, and prints "*" on the Print Screen key
#   EXERCISE T   stays resident on the timer tick (INT 1Ch), which it passes on
#   EXERCISE K   stays resident on the keyboard service (INT 16h), which it passes on
    .include "guest.inc"
    begin main

on_print_screen:
    pushw %ax
    movw $0x0e00 + '*', %ax
    int $0x10
    popw %ax
    iretw
old_print_screen: .long 0

on_timer:
    ljmpw *%cs:old_timer
old_timer: .long 0

on_key_service:
    ljmpw *%cs:old_key_service
old_key_service: .long 0

main:
    movb command_line + 1, %ah
    on_function print, 0x50       # P
    on_function write, 0x57       # W
    on_function stay_on_timer, 0x54 # T
    on_function stay_on_keys, 0x4b # K
    hook 0x05, on_print_screen, old_print_screen
    stay_resident main

stay_on_timer:
    hook 0x1c, on_timer, old_timer
    stay_resident main

stay_on_keys:
    hook 0x16, on_key_service, old_key_service
    stay_resident main

print:
    xorl %ecx, %ecx
    xorw %dx, %dx
1:  movzbw %cl, %ax
    int $0x17
    incl %ecx
    cmpl $70000, %ecx
    jb 1b
    exit 0

write:
    movw $file_name, %dx
    xorw %cx, %cx
    dos 0x3c
    jc 1f
    movw %ax, %bx
    movw $100, %cx
    dos 0x40
1:  dos 0x4c

file_name:      .asciz "A:\\DATA"
