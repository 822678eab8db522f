# The interrupt handlers behind pc::catch_aborts.
    .code16

    answer_abort = 2
    answer_fail = 3
    bios_segment = 0x40
    bios_break_flag = 0x71
    break_pressed = 0x80

# INT 24h. The inherited handler asks the user, and answers in AL.
routine on_critical_error_answer
    pushfw
    lcallw *%cs:critical_error_question
    cmpb $answer_abort, %al
    jne 1f
    movb $answer_fail, %al

# INT 1Bh, which the BIOS calls for Ctrl-Break. Some DOS acts on the BIOS's flag at its next call, others on its own
# handler of this interrupt; each would write "^C" at the cursor, over whatever the program shows.
    .globl on_ctrl_break
on_ctrl_break:
    pushw %ds
    pushw $bios_segment
    popw %ds
    andb $~break_pressed, bios_break_flag
    popw %ds

# INT 23h. After a plain return DOS carries on with the call that it had begun.
    .globl on_ctrl_c
on_ctrl_c:
    pushw %ds
    movw %cs:own_data + 2, %ds
    movb $1, abort_requested
    popw %ds
1:  iretw

own_data:
    .long data_segment_start

    .globl critical_error_question
critical_error_question:
    .long 0
