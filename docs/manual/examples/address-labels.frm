FORMAT2
True
False
270
720
3780
1440
10
3
180
0


*TEXT*
1
*Import*[1]
[2]
[3], [4] [5]
*PROPERTIES*
11
Arial
11
False
False
False

0
0
180
150
3420
840
False
0
16777215
0
1
text
1
*TEXT*
2
*Import*[5]
*PROPERTIES*
10
Arial
10
False
False
False

0
0
180
1050
2400
230
False
0
16777215
0
1
postnet
1

