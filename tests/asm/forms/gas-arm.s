@ GNU as on ARM: "@" and "//" start a comment, ";" separates statements.
table:	.byte 0x10, -16 @ a comment
	.byte 1; .byte 2 // two statements
# .byte 0x99: "#" in column 1 starts a comment line
	.ascii "AB"
	.asciz "C"
	.hword 0x1234
