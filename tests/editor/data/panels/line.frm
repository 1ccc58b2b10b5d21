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


*LINE*
1
4
16711680
1
200
200
1280
200
*LINE*
2
1
-2147483640
4
560
560
1640
560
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
200
100
1080
200
False
0
0
0

line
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
560
460
1080
200
False
0
0
0

line
1

