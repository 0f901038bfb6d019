# GNU as on x86: "#" starts a comment, ";" separates statements.
font:	.byte 0x4D, 77 # a comment
	.byte 1; .byte 2	# two statements on a line
	.ascii "AB"
	.asciz "C"
	.string "D"
	.2byte 0x1234
	.hword 0x5678
# .byte 0x99 is a comment line
	.ascii "\t\"\\\101\x41\0"	# escapes
	.skip 2		# space: zeros, or the fill byte
	.space 1, 0x55
	.fill 2, 1, 0x66
	.byte 7,	# a comma at the end: a zero
	.ascii "E",	# but none after a string
	.balign 1	# adds nothing
	.p2align 0
