; DASM: pairs of hexadecimal digits after "hex".
	hex 4D5A 00ff
	HEX 01 ; a comment
	dc.b 2
	ds 2		; space: zeros, or the fill byte
	ds.b 1, $55
	dc.b 3,		; a comma at the end: a zero
	align 1		; adds nothing
