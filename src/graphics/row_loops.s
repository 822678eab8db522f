# The loops that touch every byte of a picture or a character; row_loops.h says what each does.
    .code16

run_mark = 0xc0
longest_run = 0x3f
plain_singles = 5

sequencer_port = 0x3c4
controller_port = 0x3ce
map_mask_register = 2
read_map_register = 4
bit_mask_register = 8

# graphics::bit_copy
.struct 0
whole_bytes: .space 2
first_mask:  .space 1
last_mask:   .space 1
skew:        .space 1
from_place:  .space 1
plane:       .space 1
lines:       .space 1
memory_step: .space 2
place_step:

# graphics::masked_column
.struct 0
column_step:  .space 2
column_lines: .space 1
column_shift: .space 1
column_color:

# graphics::run_decoding
.struct 0
input:       .space 4
output:      .space 4
goal:

# graphics::sampling
.struct 0
position_fraction: .space 2
position_whole:    .space 2
step_fraction:     .space 2
step_whole:        .space 2
sample_bytes:      .space 4
sample_bits:

# void copy_bits(far_pointer place, far_pointer memory, const bit_copy& shape)
routine copy_bits
    pushal                          # the lines leave only the lower halves as they were
    pushw %ds
    pushw %es
    movw %cx, %bp                   # the shape stays within reach through SS
    movw place_step(%bp), %bx
    movw memory_step(%bp), %cx
    cmpb $0, from_place(%bp)
    je 1f
    xchgl %eax, %edx
    xchgw %bx, %cx
1:  pushl %eax                      # the target to ES:DI, its step in BX
    popw %di
    popw %es
    pushl %edx                      # the source to DS:SI, its step in DX
    popw %si
    popw %ds
    movw %cx, %dx
    movw plane(%bp), %cx            # and the number of lines in CH
next_line:
    pushaw

    testb %cl, %cl
    js 1f
    movw $0x100 + map_mask_register, %ax
    shlb %cl, %ah
    movw $sequencer_port, %dx
    outw %ax, %dx
    cmpl $0, first_mask(%bp)        # no edge bytes, no skew and a write: the place is not read
    je straight
    movb $read_map_register, %al
    movb %cl, %ah
    movb $controller_port & 0xff, %dl
    outw %ax, %dx

1:  cmpl $0, first_mask(%bp)
    je straight
    # Each target byte is the source's byte and the next one, moved left by CL.
    movb skew(%bp), %cl
    cmpb $8, %cl
    adcw $-1, %si                   # a negative skew starts a byte earlier
    andb $7, %cl
    movb first_mask(%bp), %dl
    testb %dl, %dl
    jz 2f
    callw merge_byte

2:  testb %cl, %cl
    jnz shifted
straight:
    movw whole_bytes(%bp), %cx
    movb %cl, %bl
    shrw $2, %cx
    rep movsl
    movb %bl, %cl
    andb $3, %cl
    rep movsb
last_byte:
    movb last_mask(%bp), %dl
    testb %dl, %dl
    jz 3f
    callw merge_byte

3:  popaw
    addw %bx, %di
    addw %dx, %si
    incb %cl
    decb %ch
    jnz next_line
    popw %es
    popw %ds
    popal
    ret

shifted:
    pushw %bp
    movw whole_bytes(%bp), %bp
    movl $0xff, %edx
    shlb %cl, %dl
    imull $0x01010101, %edx         # the bits that each of four bytes takes from its own source byte
    jmp 2f
1:  lodsl
    movl -3(%si), %ebx              # the same bytes, one further on, give the other bits
    shll %cl, %eax
    roll %cl, %ebx
    rorl $8, %ebx
    xorl %ebx, %eax
    andl %edx, %eax
    xorl %ebx, %eax
    stosl
2:  subw $4, %bp
    jae 1b
    movb $0xff, %dl
    andw $3, %bp
    jz 4f
3:  callw merge_byte
    decw %bp
    jnz 3b
4:  popw %bp
    jmp last_byte

# Copies the bits under DL. Single bytes cannot fault at the end of a segment.
merge_byte:
    lodsb
    movb (%si), %ah
    rolw %cl, %ax
    movb %es:(%di), %ah
    xorb %ah, %al
    andb %dl, %al
    xorb %ah, %al
    stosb
    retw

# void paint_masked_column(far_pointer place, far_pointer rows, const masked_column& shape)
# Reading a byte loads the latches, so the write under the bit mask keeps the other pixels.
routine paint_masked_column
    pushal
    pushw %es
    movw %cx, %bp
    pushl %eax                      # the screen to ES:DI
    popw %di
    popw %es
    pushl %edx                      # the rows to FS:SI
    popw %si
    popw %fs
    movb column_color(%bp), %bl
    movb column_shift(%bp), %cl
    movb column_lines(%bp), %ch
    movw column_step(%bp), %bp
    movw $controller_port, %dx
1:  lodsb %fs:(%si)
    movb $0, %ah
    shlw %cl, %ax
    movb $bit_mask_register, %al
    outw %ax, %dx
    movb %es:(%di), %al
    movb %bl, %es:(%di)
    addw %bp, %di
    decb %ch
    jnz 1b
    popw %es
    popal
    ret

# void decode_runs(run_decoding& state)
# Most pictures have short runs close together, so a run may follow another before the goal is looked at again.
routine decode_runs
    pushal
    xchgw %ax, %bp
    movw input(%bp), %si
    movw output(%bp), %di
    movw goal(%bp), %dx
    movb $run_mark, %bl
    xorw %ax, %ax                   # AH stays 0 wherever a run begins
    jmp look_at_goal

count_among_four:                   # back to the first one
    bsfl %eax, %eax
    shrw $3, %ax
    leaw -4(%esi,%eax), %si
    leaw -4(%edi,%eax), %di
run:
    lodsb
    leaw -run_mark(%eax), %cx
    lodsb
    rep stosb
.rept plain_singles
    cmpb %bl, (%si)
    jae last_run
    movsb
.endr
    jmp look_at_goal
last_run:
    lodsb
    leaw -run_mark(%eax), %cx
    lodsb
    rep stosb
look_at_goal:
    cmpw %dx, %di
    jae decoded
    # Plain bytes are taken singly at first, since in most pictures the next run is near.
.rept plain_singles
    cmpb %bl, (%si)
    jae run
    movsb
.endr
1:
.rept 2
    lodsl
    stosl
    addl %eax, %eax
    andl -4(%si), %eax              # a count has both of its top bits set
    andl $0x80808080, %eax
    jnz count_among_four
.endr
    cmpw %dx, %di
    jb 1b
decoded:
    movw %si, input(%bp)
    movw %di, output(%bp)
    popal
    ret

# uint8_t* encode_runs(uint8_t* target, const uint8_t* source, unsigned bytes)
routine encode_runs
    pushw %si
    pushl %edi
    xchgl %eax, %edi
    movw %dx, %si
    addw %cx, %dx                   # the source's end
1:  lodsb
    cmpb (%si), %al
    je 3f
    cmpb $run_mark, %al
    jae 3f                          # alone, this byte would be taken for a count
2:  stosb
    cmpw %dx, %si
    jb 1b
    xchgl %edi, %eax
    popl %edi
    popw %si
    ret

3:  movb $run_mark + 1, %ah
4:  cmpb (%si), %al
    jne 5f
    cmpw %dx, %si
    jae 5f
    incw %si
    incb %ah
    cmpb $run_mark + longest_run, %ah
    jne 4b
5:  movb %ah, (%di)
    incw %di
    jmp 2b

# void sample_pixels(uint8_t* target, const uint8_t* source, const sampling& samples)
# SI and DX are the position's whole part and fraction.
routine sample_pixels
    pushaw
    movw %cx, %bp
    xchgw %ax, %di
    movw %dx, %bx
    movw position_whole(%bp), %si
    movw position_fraction(%bp), %dx
    movw sample_bytes(%bp), %cx
    cmpb $2, sample_bits(%bp)
    jb one_bit
    je two_bits

1:  movb (%bx,%si), %al
    stosb
    addw step_fraction(%bp), %dx
    adcw step_whole(%bp), %si
    loop 1b
    jmp sampled

# Each byte starts as a 1, which falls out at the top when the byte is full. The processor numbers the bits of a byte
# from the other end than a picture does, hence the XOR.
one_bit:
    pushw %cx
    movb $1, %al
1:  movw %si, %cx
    addw step_fraction(%bp), %dx
    adcw step_whole(%bp), %si
    xorb $7, %cl
    btw %cx, (%bx)
    adcb %al, %al
    jnc 1b
    stosb
    popw %cx
    loop one_bit
    jmp sampled

two_bits:
    pushw %cx
    movb $1, %al
1:  imulw $2, %si, %cx
    addw step_fraction(%bp), %dx
    adcw step_whole(%bp), %si
    xorb $7, %cl
    btw %cx, (%bx)
    adcb %al, %al
    decw %cx
    btw %cx, (%bx)
    adcb %al, %al
    jnc 1b
    stosb
    popw %cx
    loop two_bits
sampled:
    popaw
    ret

# void double_bits(uint8_t* target, const uint8_t* source, unsigned bytes)
routine double_bits
    pushaw
    xchgw %ax, %di
    movw %dx, %si
    movw $doubled_nibbles, %bx
1:  lodsb
    aam $16                         # the high nibble to AH, the low one in AL
    xlatb %cs:(%bx)
    xchgb %al, %ah
    xlatb %cs:(%bx)
    stosw
    loop 1b
    popaw
    ret

doubled_nibbles:
    .byte 0x00, 0x03, 0x0c, 0x0f, 0x30, 0x33, 0x3c, 0x3f, 0xc0, 0xc3, 0xcc, 0xcf, 0xf0, 0xf3, 0xfc, 0xff
