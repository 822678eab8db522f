# A stopwatch: runs from a key's arrival until a program next asks for a key and finds none.
    .include "guest.inc"
    begin install

# Shared with the bench: `stopwatch` in timed_machine.cpp.
elapsed:        .long 0
ignored_polls:  .word 0
state:          .byte 0
    stopped = 0
    armed = 1
    running = 2

started:        .long 0
old_keyboard:   .long 0
old_key_service: .long 0

on_keyboard:
    cmpb $armed, %cs:state
    jne 2f
    pushl %eax
    inb $keyboard_port, %al
    testb $key_released, %al
    jnz 1f
    movb %al, %ah
    on_function 1f, 0x1d, 0x2a, 0x38    # Ctrl, Shift and Alt only prepare the key
    callw read_clock
    movl %eax, %cs:started
    movb $running, %cs:state
1:  popl %eax
2:  ljmpw *%cs:old_keyboard

on_key_service:
    cmpb $running, %cs:state
    jne pass_on
    test_key_buffer
    jnz pass_on
    on_function stop, 0x00, 0x10
    on_function poll, 0x01, 0x11
pass_on:
    ljmpw *%cs:old_key_service
poll:
    subw $1, %cs:ignored_polls
    jnc pass_on
stop:
    pushl %eax
    callw read_clock
    subl %cs:started, %eax
    movl %eax, %cs:elapsed
    movb $stopped, %cs:state
    popl %eax
    jmp pass_on

    .include "clock.inc"

install:
    callw start_clock
    hook 0x09, on_keyboard, old_keyboard
    hook 0x16, on_key_service, old_key_service
    stay_resident install
