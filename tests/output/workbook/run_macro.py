#!/usr/bin/python3
"""Opens a workbook in LibreOffice with its macros allowed, selects cells one after the other as the user would and
prints, after each selection, the cells asked for: SELECTED ref, then CELL ref text colour, then PROTECTED 0/1.
Usage: run_macro.py workbook profile-folder 'A4 B4 !A2=x ...' 'A1 A2 ...'
A selection '!A2=text' writes the text into A2 (the protection lifted and put back with the hex password in
$SHEET_PASSWORD) instead of selecting."""
import os
import subprocess
import sys
import time

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def connect(profile):
    pipe = "vandreth%d" % os.getpid()
    office = subprocess.Popen(["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--invisible",
                               "--norestore", "--nologo", "--accept=pipe,name=%s;urp;" % pipe],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    # A first start with a fresh profile on a busy machine can take well over half a minute.
    deadline = time.monotonic() + 180
    while time.monotonic() < deadline:
        try:
            ctx = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
            return office, ctx
        except Exception:
            time.sleep(0.1)
    raise RuntimeError("no office")


def main(path, profile, selections, shown):
    office, ctx = connect(profile)
    try:
        desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(path), "_blank", 0,
                                           (prop("MacroExecutionMode", 4),))
        sheet = doc.Sheets.getByIndex(0)
        controller = doc.getCurrentController()
        password = bytes.fromhex(os.environ.get("SHEET_PASSWORD", "")).decode("latin-1")
        for selection in selections.split():
            if selection.startswith("!"):
                ref, text = selection[1:].split("=", 1)
                sheet.unprotect(password)
                sheet.getCellRangeByName(ref).setString(text)
                sheet.protect(password)
            else:
                controller.select(sheet.getCellRangeByName(selection))
            print("SELECTED\t" + selection)
            for ref in shown.split():
                cell = sheet.getCellRangeByName(ref)
                print("CELL\t%s\t%s\t%06X" % (ref, cell.getFormula().replace("\t", " "), cell.CharColor & 0xFFFFFF))
            print("PROTECTED\t%d" % (1 if sheet.isProtected() else 0))
            sys.stdout.flush()
        doc.close(True)
    finally:
        try:
            desktop.terminate()
        except Exception:
            pass
        office.wait(timeout=30)


if __name__ == "__main__":
    main(*sys.argv[1:5])
