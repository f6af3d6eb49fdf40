Week 3P
SELECT Sum([Week 3P]) AS Total, Max([YTDP]), Min(YTDT) FROM WeekTotals WHERE Current = 'On' ORDER BY Player DESC;