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


*TEXT*
1
Hello
World
*PROPERTIES*
18
DejaVu Serif
18
True
False
True

2629320
0
300
100
1194
846
True
0
0
2

text
1
*TEXT*
2
*Import*[2]
[5]
*PROPERTIES*
12
Arial
12
False
False
False

-2147483640
0
660
460
1134
552
True
0
0
0

text
1
*TEXT*
3
*Numbering* AA001
*PROPERTIES*
12
Arial
12
False
False
False

-2147483640
0
1020
820
2135
276
True
0
0
0

text
1

