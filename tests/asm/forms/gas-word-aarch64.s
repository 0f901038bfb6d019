/* GNU as on AArch64: ".word" is 4 bytes; ".align" is a power of two. */
	.word 0x12345678
	.byte 1
	.align 0
	.byte 2
