// Data as people write it for GNU as on ARM and AArch64, where // starts a comment.
font:	.byte 0x4D, 0b01001101, 77, 0xff, 0, 255 /* a comment */
	.BYTE 0X00,0xFF , 1

	.set font_size, 3
	.equ size2, 4
size3 = 5
sprite: .byte 2, -3, -128
	.byte /* in between */ 7
table:	.byte 0x10, -16 // a comment as C writes it
	// .byte 0x99 is commented out
