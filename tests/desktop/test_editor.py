"""Between the map and the editor: Ctrl+E and the double click with an editor
stand-in that records how it was started, and daltrix --line from a second
process."""

import json
import os
import sys

from desktop import DIAGONAL_LINE, SQUARE_LINE, DesktopTest, ink_near, wait_for

RECORDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "record_editor.py")


class EditorLink(DesktopTest):
    def setUp(self):
        super().setUp()
        self.records = os.path.join(self.desktop.home, "editor-records")
        self.path = self.scene()
        self.window = self.desktop.open_daltrix(
            "--fit", "--editor", f'"{sys.executable}" "{RECORDER}" --goto %f:%l:%c', self.path,
            env={"RECORD_EDITOR_TO": self.records})

    def editor_starts(self, count):
        def probe():
            with open(self.records, encoding="utf-8") as file:
                starts = [json.loads(line) for line in file]
            return len(starts) >= count and starts

        return wait_for(f"{count} start(s) of the editor", probe)

    def select_in_select_mode(self, target, line, repeat=1):
        window = self.window
        window.click_object(window.zoom_mode_button())
        shown = window.map_pixels()
        window.click(*ink_near(shown, window.map_size[0], target), repeat=repeat)
        window.wait_pane(3, f"line {line} selected", lambda text: text == str(line))

    def test_ctrl_e_opens_the_selected_block_at_its_refpoint_line(self):
        self.select_in_select_mode((self.window.map_size[0] * 3 // 4, 300), DIAGONAL_LINE)
        self.window.key("ctrl+e")
        start = self.editor_starts(1)[0]
        self.assertEqual(start["arguments"], ["--goto", f"{self.path}:{DIAGONAL_LINE}:1"])
        self.assertEqual(start["folder"], os.path.dirname(self.path))

    def test_a_double_click_in_select_mode_opens_the_editor_at_the_block(self):
        self.select_in_select_mode((self.window.map_size[0] // 4, 300), SQUARE_LINE, repeat=2)
        start = self.editor_starts(1)[0]
        self.assertEqual(start["arguments"], ["--goto", f"{self.path}:{SQUARE_LINE}:1"])

    def test_line_from_a_second_process_selects_its_block(self):
        status, error = self.desktop.run_daltrix("--line", str(DIAGONAL_LINE + 1), self.path)
        self.assertEqual((status, error), (0, ""))
        self.window.wait_pane(3, f"line {DIAGONAL_LINE} selected", lambda text: text == str(DIAGONAL_LINE))
        status, error = self.desktop.run_daltrix("--line", str(SQUARE_LINE + 2), self.path)
        self.assertEqual(status, 0)
        self.window.wait_pane(3, f"line {SQUARE_LINE} selected", lambda text: text == str(SQUARE_LINE))
        # A line past the end is refused, and the window stays as it was.
        status, error = self.desktop.run_daltrix("--line", "999", self.path)
        self.assertEqual(status, 1)
        self.assertNotEqual(error, "")
        self.assertEqual(self.window.panes()[3], str(SQUARE_LINE))
