; Data as people write it for Z80 assemblers (Pasmo, z80asm).
font:	db $4D, 4Dh, 0FFh, %01001101, 01001101b, 77, 0, 255 ; a comment
	DEFB "AB", 0, 'A'
	defb	$00,$FF , 0ffh,1bh

font_size: equ 8
sprite:	db 2, -3, -128	; a sine table's negative steps
size_two: EQU 2
	DB 1
table:	dw $1234, 0ABCDh, 4660, -2
	DEFW %0101101001001101
