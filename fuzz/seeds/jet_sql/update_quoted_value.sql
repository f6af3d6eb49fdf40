O'Neil
UPDATE WeekTotals SET [Week 3T] = 5, [Week 3P] = 40 WHERE Player = 'O''Neil';