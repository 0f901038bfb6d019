; DASM for the 6803: words high byte first.
table	dc.b 1, $4D
	dc.w $1234
	dc.l 1
