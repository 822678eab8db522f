# What stays of LVMAIN while a child program runs. It lies right behind the PSP, and copies all the rest away and back.
#
# It runs on a stack of its own, so the program's stack and data come back exactly as they were at the call.
# DS is this segment throughout. The inner routines answer failure with the carry flag and keep no general register.
    .code16

    paragraph = 16
    psp_size = 256
    psp_ctrl_c_handler = 0x0e
    psp_critical_error_handler = 0x12
    most_kept = 0x72 * paragraph

# core::swap_outcome
    child_ran = 0
    arena_broken = 1
    not_saved = 2
    child_refused = 3

# records::resident_block and its private call
    block_vectors = 6
    vector_count = 7
    record_size = 8
    record_hooked = 6
    record_active = 7
    private_call = 0x2b01
    private_call_cx = 0x4c55
    private_call_dx = 0x4d49
    date_refused = 0xff

# core::image_area
    area_segment = 0
    area_paragraphs = 2
    area_size = 4

# core::swap_medium
    medium_ems = 1

.macro dos function
    movb $\function, %ah
    int $0x21
.endm

# swap_result run_swapped_out(): the outcome in AL, the child's exit code or DOS's error code in AH.
routine run_swapped_out
    pushal
    pushw %cs
    popw %ds
    movw %ss, caller_stack + 2
    movw %sp, caller_stack
    lssw own_stack, %sp

    movw $not_saved, result
    movb $1, is_saving
    callw transfer_image
    jc 2f

    movb $arena_broken, result
    callw give_memory_back
    jc 1f

    pushw %cs
    popw %es
    movw $program, %dx
    movw $exec_parameters, %bx
    movb $0, %al
    dos 0x4b
    # Some versions of DOS keep no register at all across that call.
    lssw %cs:own_stack, %sp
    pushw %cs
    popw %ds
    cld
    callw note_result

1:  callw take_memory_again
    jc give_up
    movb $0, is_saving
    callw transfer_image
    jc give_up
2:  callw release_copy

    lssw caller_stack, %sp
    movzwl %sp, %esp
    popal
    movw result, %ax
    pushw %ss
    popw %ds
    pushw %ss
    popw %es
    ret

give_up:
    callw release_copy
    callw wake_resident_part
    movw $2, %bx                    # standard error
    movw $farewell, %dx
    movw $farewell_end - farewell, %cx
    dos 0x40
    movb $0xff, %al
    dos 0x4c

# The resident part sleeps for as long as the program runs, and nobody else would wake it. It is woken only where it
# still answers from the same place, since the child may have removed it.
wake_resident_part:
    cmpw $0, resident_block + 2
    je 2f
    movw $private_call, %ax
    xorw %bx, %bx
    movw $private_call_cx, %cx
    movw $private_call_dx, %dx
    int $0x21
    cmpb $date_refused, %al
    je 2f
    movw %es, %ax
    cmpw %ax, resident_block + 2
    jne 2f
    movw resident_block, %di
    cmpw %dx, %di
    jne 2f
    addw $block_vectors, %di
    movw $wanted_active, %si
    movw $vector_count, %cx
1:  lodsb
    andb %es:record_hooked(%di), %al
    movb %al, %es:record_active(%di)
    addw $record_size, %di
    loopw 1b
2:  retw

# Frees the further blocks and shrinks the program's own. `freed_end` tells how far that got.
give_memory_back:
    # The program's own handlers are about to go.
    movw psp, %es
    pushw %ds
    ldsw %es:psp_ctrl_c_handler, %dx
    movb $0x23, %al
    dos 0x25
    ldsw %es:psp_critical_error_handler, %dx
    movb $0x24, %al
    dos 0x25
    popw %ds

    movw $further_blocks, %si
1:  movw %si, freed_end
    cmpw $0, area_segment(%si)
    je 2f
    movw area_segment(%si), %es
    dos 0x49
    leaw area_size(%si), %si
    jnc 1b
    retw
2:  xorw %bx, %bx

# Makes the program's own block end BX paragraphs behind this piece.
resize_own_block:
    addw own_part + area_segment, %bx
    subw psp, %bx
    movw psp, %es
    dos 0x4a
    retw

# The carry flag and AL are as DOS left them after the child.
note_result:
    movb $child_refused, %dl
    jc 1f
    dos 0x4d
    movb $child_ran, %dl
1:  movb %al, %dh
    movw %dx, result
    retw

take_memory_again:
    movw own_part + area_paragraphs, %bx
    callw resize_own_block
    jc 2f
    movw $further_blocks, %si
1:  cmpw freed_end, %si
    je 2f
    callw claim_block
    leaw area_size(%si), %si
    jnc 1b
2:  retw

# Allocates the area at SI in its very place. DOS takes no wishes about that: whenever it offers other room, that room
# is held up to the wanted place, and given back once DOS has had to offer the right one.
claim_block:
    movw area_paragraphs(%si), %bx
    dos 0x48
    jc 2f
    movw area_segment(%si), %bx
    subw %ax, %bx
    je 2f
    decw %bx                        # the wanted block's header
    movw %ax, %es
    dos 0x4a
    jnc 1f
    dos 0x4a                        # BX now tells how much there is
1:  pushw %es
    callw claim_block
    popw %es
    jc 2f
    dos 0x49
2:  retw

# Copies every area to the medium or from it, by `is_saving`.
transfer_image:
    cmpb $medium_ems, medium
    jbe transfer_areas
    movw $swap_file, %dx
    movw $0x3d42, %ax               # open, and let others do so too
    cmpb $0, is_saving
    je 1f
    movb $0x3c, %ah                 # create
    movw $0x02, %cx                 # hidden
1:  int $0x21
    jc 2f
    movw %ax, handle
    callw transfer_areas
    sbbw %si, %si
    movw handle, %bx
    dos 0x3e
    jc 2f
    shrw %si
2:  retw

    chunk_paragraphs = 0x800
transfer_areas:
    movl $0, position
    movw $own_part, %si
1:  movw area_segment(%si), %dx
    movw area_paragraphs(%si), %bp
    testw %dx, %dx
    jz 5f
2:  movl $chunk_paragraphs, %ecx
    cmpw %cx, %bp
    jae 3f
    movw %bp, %cx
    jcxz 4f
3:  subw %cx, %bp
    shlw $4, %cx
    movl %ecx, request_length
    movzbw medium, %bx
    addw %bx, %bx
    pushal
    callw *movers(%bx)
    popal
    jc 5f
    addl %ecx, position
    addw $chunk_paragraphs, %dx
    jmp 2b
4:  addw $area_size, %si
    jmp 1b
5:  retw

# Each of these moves CX bytes between segment DX and the copy's `position`.
movers:
    .word move_xms, move_ems, move_file

    xms_end_size = 6                # handle, then position; for handle 0 a far address
move_xms:
    movw $request_ends + xms_end_size, %di
    callw order_ends
    movl $0, (%bx)
    movw %dx, 4(%bx)
    movw handle, %ax
    movw %ax, (%di)
    movl position, %eax
    movl %eax, 2(%di)
    movb $0x0b, %ah
    lcallw *xms_entry
    cmpw $1, %ax                    # 0 is failure
    retw

    ems_end_size = 7                # 0 conventional or 1 expanded, handle, offset, then segment or page
    ems_page_bits = 14
move_ems:
    movw $request_ends + ems_end_size, %di
    callw order_ends
    movb $0, (%bx)
    movl $0, 1(%bx)
    movw %dx, 5(%bx)
    movb $1, (%di)
    movw handle, %ax
    movw %ax, 1(%di)
    movl position, %eax
    shll $16 - ems_page_bits, %eax
    shrw $16 - ems_page_bits, %ax
    movl %eax, 3(%di)
    movw $0x5700, %ax
    int $0x67
    negb %ah                        # 0 is success
    retw

# A driver's request names the source, then the target, which lies at DI.
# Answers the request in SI, the program's end of it in BX and the copy's end in DI.
order_ends:
    movw $request_length, %si
    movw $request_ends, %bx
    cmpb $0, is_saving
    jne 1f
    xchgw %bx, %di
1:  retw

move_file:
    movw handle, %bx
    movb $0x3f, %ah                 # read; the next function writes
    addb is_saving, %ah
    pushw %ds
    movw %dx, %ds
    xorw %dx, %dx
    int $0x21
    popw %ds
    jc 1f
    cmpw %cx, %ax
1:  retw

release_copy:
    movw handle, %dx
    cmpb $medium_ems, medium
    je 1f
    ja 2f
    movb $0x0a, %ah
    lcallw *xms_entry
    retw
1:  movb $0x45, %ah
    int $0x67
    retw
2:  movw $swap_file, %dx
    dos 0x41
    retw

farewell:
    .ascii "\r\nSWAP: Unable to reload program.\r\n"
farewell_end:

exec_parameters:
    .word 0                         # a copy of our environment
    .long tail, first_fcb, second_fcb

own_stack:      .long stack_end
caller_stack:   .long 0
result:         .word 0
freed_end:      .word 0
position:       .long 0
is_saving:      .byte 0
request_length: .long 0
request_ends:   .space 2 * ems_end_size

# core::swap_plan, which the caller fills in.
    .globl kept_swap_plan
kept_swap_plan:
program:        .space 128
tail:           .space 128
first_fcb:      .space 16
second_fcb:     .space 16
own_part:       .space area_size
further_blocks: .space 17 * area_size
psp:            .word 0
xms_entry:      .long 0
handle:         .word 0
medium:         .word 0
swap_file:      .space 128
resident_block: .long 0             # offset, then segment; 0 without a resident part
wanted_active:  .space vector_count

# The stack takes what is left.
    least_stack = 320
    .balign 2
    .space least_stack
    .org most_kept - psp_size
stack_end:
