; ca65: a backslash in a string is a character.
	.segment "CODE"
	.byte "A\nB\\C", $4D
	.word $1234
