; fasm: quotes of either kind, no escapes; binary with b.
	db 1, 0FFh, 0x4D, $4D, 1010b, 'AB', "C"
	db 'A\n'	; a backslash is a character
	dw 1234h
	dd 1
