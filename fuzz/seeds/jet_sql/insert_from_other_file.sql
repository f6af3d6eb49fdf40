Player
INSERT INTO WeekTotals (Player, Current) SELECT Player, Current FROM WeekTotals IN '/home/pool/Old Season.vdr';