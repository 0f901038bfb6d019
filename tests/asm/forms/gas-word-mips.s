/* GNU as on MIPS: ".word" is 4 bytes; ".align" is a power of two. */
	.word 0x12345678
	.byte 1
	.align 0
	.byte 2
	.byte 3, 4, 5, 6, 7, 8, 9, 10, 11, 12	/* the section is padded to 16 bytes */
