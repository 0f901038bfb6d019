; avra: a line of .db of an odd number of bytes gains a zero.
table:	.db 1, 2, 3
	.db "ABC"	; a string too
	.db 4, 5,	; a comma at the end: nothing
	.dw 0x1234
	.db 6, 7
