rowid
DELETE FROM [Week4] WHERE Row = ? OR Visitor = "Saved";