"""An editor stand-in: appends its arguments and working folder, one JSON list a
start, to the file that RECORD_EDITOR_TO names."""

import json
import os
import sys

with open(os.environ["RECORD_EDITOR_TO"], "a", encoding="utf-8") as records:
    records.write(json.dumps({"arguments": sys.argv[1:], "folder": os.getcwd()}) + "\n")
