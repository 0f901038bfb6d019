/* GNU as on AVR: ".word" is 2 bytes; ".align" is a power of two. */
	.word 0x1234
	.byte 1
	.align 0
	.byte 2
