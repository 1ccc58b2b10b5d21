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
Property of Example Engines Ltd
*PROPERTIES*
8
Arial
8
True
False
False

0
0
120
90
3540
250
False
0
16777215
2
1
text
1
*TEXT*
2
*Numbering* EX-00001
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
360
3420
780
False
0
16777215
0
1
barcode
1
*TEXT*
3
*Numbering* EX-00001
*PROPERTIES*
8
Arial
8
False
False
False

0
0
180
1170
3420
230
False
0
16777215
0
1
text
1

