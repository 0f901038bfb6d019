; fasm: COUNT dup (VALUES) repeats the values, as MASM's does.
	db 1, 3 dup (0FFh), 2
	db 2 dup (1, 2)
	DB 2 DUP(5)
	dw 2 dup (1234h)
