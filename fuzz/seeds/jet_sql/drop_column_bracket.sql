Da]Bears
ALTER TABLE [Week2] DROP COLUMN [Da]]Bears];