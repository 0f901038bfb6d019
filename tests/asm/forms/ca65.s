; ca65: a backslash in a string is a character.
	.segment "CODE"
	.byte "A\nB\\C", $4D
	.word $1234
	.res 2		; space: zeros, or the fill byte
	.res 1, $55
:	.byte 7		; an anonymous label
	.align 1	; adds nothing
