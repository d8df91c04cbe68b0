CHECKSUM=3512451227
Trace length:	624
Model:	KV2310 
Version:	3.20
Mode:	CS
Date:	12/15/2026
Time:	11:02:00
Ref Number:	Scan 935 MHz
DataPoints:	1
Ref Lvl:	-20
Scale Division:	10
XMax:	0
Start Frequency:	935.2
Mode:	CS
Span Frequency:	15.6
Channel Step:	1
Channel Freq Step:	0.2
No. of Channel Displayed:	79
External Ref Freq:	0
Display Type Chan/Freq:	0
Display Type Graph/Text:	0
Signal Standard:	GSM 900
GPS Latitude:	33123400
GPS Longitude:	-117456789
GPS Altitude:	120
CSC Data 001:	1
CSC Data 002:	2
CSC Data 003:	3
CSC Data 004:	4
CSC Data 005:	5
CSC Data 006:	6
CSC Data 007:	7
CSC Data 008:	8
CSC Data 009:	9
CSC Data 010:	10
CSC Data 011:	11
CSC Data 012:	12
CSC Data 013:	13
CSC Data 014:	14
CSC Data 015:	15
CSC Data 016:	16
CSC Data 017:	17
CSC Data 018:	18
CSC Data 019:	19
CSC Data 020:	20
CSC Data 021:	21
CSC Data 022:	22
CSC Data 023:	23
CSC Data 024:	24
CSC Data 025:	25
CSC Data 026:	26
CSC Data 027:	27
CSC Data 028:	28
CSC Data 029:	29
CSC Data 030:	30
CSC Data 031:	31
CSC Data 032:	32
CSC Data 033:	33
CSC Data 034:	34
CSC Data 035:	35
CSC Data 036:	36
CSC Data 037:	37
CSC Data 038:	38
CSC Data 039:	39
CSC Data 040:	40
CSC Data 041:	41
CSC Data 042:	42
CSC Data 043:	43
CSC Data 044:	44
CSC Data 045:	45
CSC Data 046:	46
CSC Data 047:	47
CSC Data 048:	48
CSC Data 049:	49
CSC Data 050:	50
CSC Data 051:	51
CSC Data 052:	52
CSC Data 053:	53
CSC Data 054:	54
CSC Data 055:	55
CSC Data 056:	56
CSC Data 057:	57
CSC Data 058:	58
CSC Data 059:	59
CSC Data 060:	60
CSC Data 061:	61
CSC Data 062:	62
CSC Data 063:	63
CSC Data 064:	64
CSC Data 065:	65
CSC Data 066:	66
CSC Data 067:	67
CSC Data 068:	68
CSC Data 069:	69
CSC Data 070:	70
CSC Data 071:	71
CSC Data 072:	72
CSC Data 073:	73
CSC Data 074:	74
CSC Data 075:	75
CSC Data 076:	76
CSC Data 077:	77
CSC Data 078:	78
CSC Data 079:	79
CSF Data 001:	-104
CSF Data 002:	-102
CSF Data 003:	-100
CSF Data 004:	-103
CSF Data 005:	-101
CSF Data 006:	-88
CSF Data 007:	-46
CSF Data 008:	-88
CSF Data 009:	-103
CSF Data 010:	-101
CSF Data 011:	-104
CSF Data 012:	-102
CSF Data 013:	-88
CSF Data 014:	-52
CSF Data 015:	-88
CSF Data 016:	-104
CSF Data 017:	-102
CSF Data 018:	-100
CSF Data 019:	-103
CSF Data 020:	-101
CSF Data 021:	-104
CSF Data 022:	-102
CSF Data 023:	-100
CSF Data 024:	-103
CSF Data 025:	-101
CSF Data 026:	-104
CSF Data 027:	-88
CSF Data 028:	-40
CSF Data 029:	-88
CSF Data 030:	-101
CSF Data 031:	-104
CSF Data 032:	-102
CSF Data 033:	-100
CSF Data 034:	-103
CSF Data 035:	-101
CSF Data 036:	-104
CSF Data 037:	-102
CSF Data 038:	-100
CSF Data 039:	-103
CSF Data 040:	-101
CSF Data 041:	-88
CSF Data 042:	-52
CSF Data 043:	-88
CSF Data 044:	-103
CSF Data 045:	-101
CSF Data 046:	-104
CSF Data 047:	-102
CSF Data 048:	-100
CSF Data 049:	-103
CSF Data 050:	-101
CSF Data 051:	-104
CSF Data 052:	-102
CSF Data 053:	-100
CSF Data 054:	-103
CSF Data 055:	-101
CSF Data 056:	-104
CSF Data 057:	-102
CSF Data 058:	-88
CSF Data 059:	-46
CSF Data 060:	-88
CSF Data 061:	-104
CSF Data 062:	-102
CSF Data 063:	-100
CSF Data 064:	-103
CSF Data 065:	-101
CSF Data 066:	-104
CSF Data 067:	-102
CSF Data 068:	-100
CSF Data 069:	-103
CSF Data 070:	-88
CSF Data 071:	-46
CSF Data 072:	-88
CSF Data 073:	-100
CSF Data 074:	-103
CSF Data 075:	-101
CSF Data 076:	-104
CSF Data 077:	-102
CSF Data 078:	-100
CSF Data 079:	-103
