FORMAT2
True
False
1080
720
5040
2880
5
2
0
0


*TEXT*
1
Hello
*PROPERTIES*
12
Arial
12
False
False
False

-2147483640
0
300
100
450
285
True
0
0
0

text
1

