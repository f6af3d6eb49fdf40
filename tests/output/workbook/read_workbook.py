#!/usr/bin/python3
"""Prints what a workbook's first sheet holds, one line per fact, tab-separated, for the workbook tests:
CELL ref value font size bold colour format bottom-style bottom-colour alignment comment; HIDDEN row; WIDTH column
width; PROTECTED 0/1 hash; TITLE name; HEADINGS 0/1; CODENAME name."""
import sys
import openpyxl


def clean(text):
    return "" if text is None else str(text).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def colour(c):
    if c is None or c.type != "rgb" or not isinstance(c.rgb, str):
        return ""
    return c.rgb[-6:].upper()


def main(path):
    book = openpyxl.load_workbook(path, keep_vba=path.endswith(".xlsm"))
    ws = book.worksheets[0]
    print("TITLE\t" + ws.title)
    print("CODENAME\t" + clean(ws.sheet_properties.codeName))
    print("HEADINGS\t" + ("0" if ws.sheet_view.showRowColHeaders is False else "1"))
    print("PROTECTED\t%d\t%s" % (1 if ws.protection.sheet else 0, clean(ws.protection.password)))
    for row in ws.iter_rows():
        for cell in row:
            f = cell.font
            b = cell.border.bottom
            print("\t".join(["CELL", cell.coordinate, clean(cell.value), clean(f.name), clean(f.sz),
                             "1" if f.b else "0", colour(f.color), clean(cell.number_format),
                             clean(b.style), colour(b.color), clean(cell.alignment.horizontal),
                             clean(cell.comment.text if cell.comment else "")]))
    for index, dim in ws.row_dimensions.items():
        if dim.hidden:
            print("HIDDEN\t%d" % index)
    for letter, dim in ws.column_dimensions.items():
        if dim.width:
            print("WIDTH\t%s\t%s" % (letter, dim.width))


if __name__ == "__main__":
    main(sys.argv[1])
