update bCarFix set CurState='O' where Fix_No = 'WX''01' and ComUnit_ID='01' 
update aOutMemo set CurState='O' where Fix_No = 'WX''01' and ComUnit_ID='01' 