"""The problems pane: a row chosen by Enter or by a double click selects the
block that holds its line."""

import os
import sys

from desktop import DesktopTest

RECORDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "record_editor.py")

# A word that is no number on line 4, in the block of line 1; a misspelt command
# on line 8, in the block of line 5.
WITH_PROBLEMS = ("RefPoint N0d0m30s E0d0m10s 0 1.0\nMoveTo 0 0 0\nDrawTo 400 0 400\nDrawTo x 0 0\n"
                 "RefPoint N0d0m30s E0d1m10s 0 1.0\nMoveTo 0 0 0\nDrawTo 300 0 300\nDrwaTo 0 0 300\n")


class ProblemRows(DesktopTest):
    def setUp(self):
        super().setUp()
        # Whatever else a chosen row does, no real editor starts.
        self.window = self.desktop.open_daltrix(
            "--editor", f'"{sys.executable}" "{RECORDER}" %f', self.scratch("problems.txt", WITH_PROBLEMS),
            env={"RECORD_EDITOR_TO": os.path.join(self.desktop.home, "editor-records")})
        self.window.wait_pane(0, "the count of problems", lambda text: text == "問題 2 件")

    def row(self, line):
        """The cell of the problem at that line in the column of line numbers."""
        window = self.window
        tree = window.find("tree", under=window.find("frame", "問題"))
        column = window.find("table column header", "行", under=tree).queryComponent().getExtents(0).x
        return next(cell for cell in window.children(tree)
                    if cell.getRoleName() == "table cell" and cell.name == str(line)
                    and cell.queryComponent().getExtents(0).x == column)

    def test_enter_on_a_row_selects_the_block_of_its_line(self):
        window = self.window
        window.click_object(self.row(8))
        window.key("Return")
        window.wait_pane(3, "line 5 selected", lambda text: text == "5")
        window.click_object(self.row(4))
        window.key("Return")
        window.wait_pane(3, "line 1 selected", lambda text: text == "1")

    def test_a_double_click_on_a_row_selects_the_block_of_its_line(self):
        window = self.window
        window.click_object(self.row(8), repeat=2)
        window.wait_pane(3, "line 5 selected", lambda text: text == "5")
        window.click_object(self.row(4), repeat=2)
        window.wait_pane(3, "line 1 selected", lambda text: text == "1")
