# The interrupt handlers behind pc::catch_aborts.
    .code16

    answer_abort = 2
    answer_fail = 3

# INT 24h. The inherited handler asks the user, and answers in AL.
routine on_critical_error_answer
    pushfw
    lcallw *%cs:critical_error_question
    cmpb $answer_abort, %al
    jne 1f
    movb $answer_fail, %al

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
