# The INT 24h handler behind pc::disk_error_trap. DOS is in the middle of a call, so it only takes a note.
    .code16

    not_a_disk = 0x80
    # The errors that pc::drive_trouble tells of.
    unknown_unit = 1
    drive_not_ready = 2
    unknown_media = 7
    sector_not_found = 8
    general_failure = 12
    may_fail = 0x08
    answer_ignore = 0
    answer_fail = 3
    failed = 1
    passed_on = 2

# AH tells the kind of device, AL the drive, and the low byte of DI the error.
routine on_disk_error
    pushw %dx
    movw %di, %dx
    testb $not_a_disk, %ah
    jnz 1f
    .irp code, unknown_unit, drive_not_ready, unknown_media, sector_not_found, general_failure
    cmpb $\code, %dl
    je 2f
    .endr
1:  popw %dx
    movb $passed_on, %cs:last_disk_error
    ljmpw *%cs:next_disk_error_handler

2:  movb $failed, %cs:last_disk_error
    movb %dl, %cs:last_disk_error + 1
    movb %al, %cs:last_disk_error + 2
    popw %dx
    # An ignored error passes for success, so Ignore is the answer only where DOS offers no other but Abort.
    movb $answer_ignore, %al
    testb $may_fail, %ah
    jz 3f
    movb $answer_fail, %al
3:  iretw

    .globl next_disk_error_handler, last_disk_error
next_disk_error_handler:
    .long 0
last_disk_error:
    .byte 0, 0, 0
