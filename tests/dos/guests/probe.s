# The rig's foothold in the guest. The rig reads and writes the emulator's memory from outside; the probe shows it
# where that memory is, tells it what the keyboard and the clock are doing, and makes calls on its behalf.
    .include "guest.inc"
    begin install

# Shared with the rig: `probe_variables` in probe.h.
ticks:          .long 0
releases:       .long 0         # keys that went up
empty_polls:    .long 0         # times a program asked for a key and none was there
blocked:        .byte 0         # a program sleeps until a key comes
call_wanted:    .byte 0
call_target:    .long 0
call_registers: .fill 8, 2      # AX, BX, CX, DX, SI, DI, DS, ES
shell:          .word 0
dos_lists:      .long 0
dos_state:      .long 0
                .word read_port, write_port
scratch:        .fill 48

old_timer:      .long 0
old_keyboard:   .long 0
old_key_service: .long 0
caller_stack:   .long 0
                .fill 256
own_stack:

on_timer:
    movb $0, %cs:blocked
    incl %cs:ticks
    cmpb $0, %cs:call_wanted
    jne make_call
    ljmpw *%cs:old_timer

# The interrupted program's stack may be nearly full, so the call runs on the probe's own.
make_call:
    movw %sp, %cs:caller_stack
    movw %ss, %cs:caller_stack + 2
    movw %cs, %cs:1f + 2
    lssw %cs:1f, %sp
    pushal
    pushw %ds
    pushw %es
    .set slot, call_registers
    .irp register, ax, bx, cx, dx, si, di, ds, es
    movw %cs:slot, %\register
    .set slot, slot + 2
    .endr
    movw %sp, %bp
    call_handler call_target
    cli
    movw %bp, %sp               # a far routine, unlike an interrupt handler, leaves the flags on the stack
    .set slot, call_registers
    .irp register, ax, bx, cx, dx, si, di, ds, es
    movw %\register, %cs:slot
    .set slot, slot + 2
    .endr
    popw %es
    popw %ds
    popal
    lssw %cs:caller_stack, %sp
    movb $0, %cs:call_wanted
    ljmpw *%cs:old_timer
1:  .word own_stack, 0

read_port:
    inb %dx, %al
    iretw

write_port:
    outb %al, %dx
    iretw

# DOSBox has no Print Screen key. The rig sends a spare key in its place, and the probe does what a BIOS does.
    print_screen_key = 0x56
    extended_key_prefix = 0xe0
    end_of_interrupt = 0x20
on_keyboard:
    movb $0, %cs:blocked
    pushw %ax
    inb $keyboard_port, %al
    cmpb $print_screen_key, %al
    je 2f
    call_handler old_keyboard
    cmpb $extended_key_prefix, %al
    je 1f
    testb $key_released, %al
    jz 1f
    incl %cs:releases
1:  popw %ax
    iretw
2:  movb $end_of_interrupt, %al
    outb %al, $interrupt_controller
    popw %ax
    int $0x05
    iretw

# Functions 00h and 10h wait for a key; 01h and 11h only look.
on_key_service:
    on_function wait_for_key, 0x00, 0x10
    on_function count_poll, 0x01, 0x11
pass_on:
    ljmpw *%cs:old_key_service

count_poll:
    test_key_buffer
    jnz pass_on
    incl %cs:empty_polls
    jmp pass_on

# Sleeping, where the BIOS would spin, also spares the host's processor.
wait_for_key:
    pushw %ax
    incb %ah
    call_handler old_key_service
    popw %ax
    jnz pass_on
    cli
    test_key_buffer
    jnz wait_for_key
    movb $1, %cs:blocked
    sti
    hlt
    jmp wait_for_key

    parent_psp = 0x16
    bios_video_mode = 0x49
    bios_free_area = 0xf0
    past_text_page = 4000
install:
    movw parent_psp, %ax
    movw %ax, shell
    dos 0x52
    movw %bx, dos_lists
    movw %es, dos_lists + 2
    movw $0x5d06, %ax
    int $0x21
    movw %si, %cs:dos_state
    movw %ds, %cs:dos_state + 2
    pushw %cs
    popw %ds
    hook 0x08, on_timer, old_timer
    hook 0x09, on_keyboard, old_keyboard
    hook 0x16, on_key_service, old_key_service

    pushw $bios_segment
    popw %es
    movw $bios_free_area, %di
    movw $memory_marker, %si
    callw plant_marker
    movw %cs, %es:(%di)
    movw $0xb800, %ax
    cmpb $7, %es:bios_video_mode
    jne 1f
    movw $0xb000, %ax
1:  movw %ax, %es
    movw $past_text_page, %di
    movw $video_marker, %si
    callw plant_marker
    stay_resident install

# Copies a marker in capitals, so that the rig's search cannot hit a copy of this file.
plant_marker:
    movw $12, %cx
1:  lodsb
    subb $'a' - 'A', %al
    stosb
    loop 1b
    retw

memory_marker:  .ascii "probedmemory"
video_marker:   .ascii "probedscreen"
