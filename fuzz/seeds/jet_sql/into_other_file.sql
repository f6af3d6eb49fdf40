Team
SELECT Team, Name1, Name2, Name3, Name4, Name5 INTO [Teams] IN '/home/pool/Vandreth 2024.vdr' FROM [Teams];