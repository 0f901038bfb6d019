/* Data as people write it for GNU as. */
font:	.byte 0x4D, 0b01001101, 77, 0xff, 0, 255 /* a comment */
	.BYTE 0X00,0xFF , 1

	.set font_size, 3
	.equ size2, 4
size3 = 5
sprite: .byte 2, -3, -128
	.byte /* in between */ 7
words:	.2byte 0x1234, -2
	.4byte 0x12345678
	.short 4660
	.long 1
