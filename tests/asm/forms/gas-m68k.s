| GNU as on the 68000: "|" starts a comment, ";" separates statements.
table:	.byte 1, 2 | a comment
#NO_APP
	.2byte 0x1234
	.4byte 1
	.byte 3; .byte 4
	.hword 0x5678
