; The 6800: DB and DW, words high byte first.
table	db 1, 2
	dw $1234, 5
	db %01001101 ; a comment
