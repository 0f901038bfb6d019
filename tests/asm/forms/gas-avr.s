; GNU as on the AVR: ";" starts a comment.
table:	.byte 1, 2 ; a comment
	.byte 3, 4
	.2byte 0x1234
	.string "AB"
