; Data as people write it for NASM and YASM (and MASM's literals).
font:	db 0x4D, 4Dh, 0FFh, 01001101b, 77, 007, 0, 255 ; a comment
	DB "AB", 0, 'A', "it's" , "x;y", ''
	db	0x00,0XFF , 0ffh, 1bh, 0Bh

font_size equ 3
sprite db 2, -3, -128
.local: db 3
size_two: EQU 2
	db 0b, 1b, 0h
table:	dw 0x1234, 0ABCDh, -2
	dd 0x12345678, 1
	DW 4660
