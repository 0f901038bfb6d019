; The 8051: words high byte first.
table:	.byte 1, 2
	.db 3, "AB"
	.dw 0x1234, 5
