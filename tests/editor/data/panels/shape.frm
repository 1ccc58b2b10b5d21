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


*SHAPE*
1
6
3
65280
255
1
300
100
720
720
0
square
*SHAPE*
2
0
6
65535
0
7
300
100
720
720
2
circle
*TEXT*
1

*PROPERTIES*
9
Arial
9
False
False
False

-2147483640
0
300
100
720
720
False
0
0
0

square
1
*TEXT*
2

*PROPERTIES*
9
Arial
9
False
False
False

-2147483640
0
300
100
720
720
False
0
0
0

circle
1

