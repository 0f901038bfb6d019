; NASM: strings in backquotes take escapes, in quotes none.
	section .text
	db `A\nB\x41\101\\\e`, "A\n", 'B\'
	db 0b0111_1111, 0x4_D	; digit separators
	dw 0x1234
	dd 1
	db 5, 6,	; a comma at the end: nothing
	align 1		; adds nothing
