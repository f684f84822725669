; The hatch patterns that ship with ZynDb, in millimetres.
;
; *NAME, description
; degrees, x, y, step along the lines, step across them, dashes (positive drawn, negative left out, 0 a dot)

*SECTION, Cut surfaces in general, and metal
45, 0, 0, 0, 3

*CROSSED, Plastics, rubber and other non-metals
45, 0, 0, 0, 3
135, 0, 0, 0, 3

*PAIRED, Lines in pairs, to tell one metal from another
45, 0, 0, 0, 5
45, 0, 1.7, 0, 5

*ALTERNATE, Full and broken lines by turns, for bearing metals
45, 0, 0, 0, 5
45, 0, 3.535534, 0, 5, 3, -1.5

*KNURL, Diamond knurling
30, 0, 0, 0, 1.5
150, 0, 0, 0, 1.5

*LEVEL, Horizontal lines
0, 0, 0, 0, 3

*WINDING, A square mesh, for coils
0, 0, 0, 0, 2
90, 0, 0, 0, 2

*LIQUID, Staggered dashes
0, 0, 0, 3, 2, 4, -2

*STIPPLE, Dots, for sintered and granular materials
0, 0, 0, 1, 1.732051, 0, -2
