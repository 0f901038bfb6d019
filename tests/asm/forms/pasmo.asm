; Z80 (Pasmo): strings and space.
	defm "AB"
	ds 2		; space: zeros, or the fill byte
	defs 1, 55h
	db 1
	db &17, &4D	; "&" is hexadecimal to Pasmo
