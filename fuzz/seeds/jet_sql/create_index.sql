Row
CREATE INDEX NewIndex ON [Week1] ([Row]);