# A resident driver that calls DOS from within the keyboard service or DOS's idle call, as power-saving keyboard
# drivers do, with one of the functions that DOS allows at any time.
#   NEST 16 nn   on every read and status request of INT 16h, calls DOS function nn and then INT 28h, then passes the
#                request on
#   NEST 28 nn   on every INT 28h, calls DOS function nn, then passes the call on
# Function 50h makes current the PSP that 51h gives, so the current program stays the same.
    .include "guest.inc"
    begin install

function:       .byte 0
old_keyboard:   .long 0
old_idle:       .long 0

on_keyboard:
    on_function 1f, 0x00, 0x01, 0x10, 0x11
    ljmpw *%cs:old_keyboard
1:  callw call_dos
    int $0x28
    ljmpw *%cs:old_keyboard

on_idle:
    callw call_dos
    ljmpw *%cs:old_idle

    set_psp = 0x50
    get_psp = 0x51
call_dos:
    pushaw
    movb %cs:function, %ah
    cmpb $set_psp, %ah
    jne 1f
    dos get_psp
    movb $set_psp, %ah
1:  int $0x21
    popaw
    retw

# The command line holds the interrupt and the function in hexadecimal, each of two digits from 0 to 9: " 16 62".
install:
    movw command_line + 4, %ax
    subw $'0' + ('0' << 8), %ax
    shlb $4, %al
    orb %ah, %al
    movb %al, function
    cmpb $'6', command_line + 2
    jne 1f
    hook 0x16, on_keyboard, old_keyboard
    stay_resident install
1:  hook 0x28, on_idle, old_idle
    stay_resident install
