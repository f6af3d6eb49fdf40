Renée
SELECT * FROM [Week1] WHERE Visitor <> '' AND [Renée] LIKE 'Bears*' & 'x';