update aHold set Hold_Days=0 where Hold_Days is NULL 
