Ann
SELECT Row, Visitor, Home, Winner, [Ann] INTO [Copy] FROM [Week3];