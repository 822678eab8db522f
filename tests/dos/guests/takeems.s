# Takes every free page of expanded memory but one, and ends without giving them back, as a program that loses its
# handle does.
    .include "guest.inc"
    begin take

    count_pages = 0x42
    allocate_pages = 0x43

take:
    movb $count_pages, %ah
    int $0x67
    decw %bx
    movb $allocate_pages, %ah
    int $0x67
    exit 0
