"""Prints what openpyxl reads from a workbook, as JSON: sheet title, column widths and,
per cell, its value, data type, whether it is a date and its number format."""
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
cells = {}
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        cells[cell.coordinate] = {
            "value": cell.value.isoformat() if hasattr(cell.value, "isoformat") else cell.value,
            "type": cell.data_type,
            "date": cell.is_date,
            "format": cell.number_format,
        }
widths = {key: dim.width for key, dim in sheet.column_dimensions.items() if dim.width}
print(json.dumps({"sheets": book.sheetnames, "title": sheet.title, "rows": sheet.max_row,
                  "widths": widths, "cells": cells}))
