FORMAT2
True
False
720
720
8160
9735
1
1
0
0


*GRAPHICS*
1
*Import*[4]
100
100
360
180
*Import*[4]
1

