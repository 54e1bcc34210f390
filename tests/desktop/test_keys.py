"""The keys of the key table, pressed through the X server in a fresh window."""

import os
import re
import threading
import zlib

from desktop import (SCENE, DIAGONAL_LINE, WAIT_SECONDS, DesktopTest, colour_count, ink_near, near,
                     same_picture, wait_for)

MEASURE_FIRST_POINT = "計測: 左ｸﾘｯｸで点を置きます。右ｸﾘｯｸか Esc で線を終了"
MEASURE_NEXT_POINT = "計測: 次の点を左ｸﾘｯｸ。右ｸﾘｯｸか Esc で線を終了"
MEASURE_BLUE = (0, 112, 255)
SELECTED_RED = (255, 0, 0)


class CopyAndHistoryKeys(DesktopTest):
    def test_ctrl_c_and_ctrl_insert_copy_the_position_in_a_fresh_window(self):
        window = self.desktop.open_daltrix("--fit", self.example("harbour.txt"))
        window.point(300, 200)
        latitude = window.wait_pane(1, "a latitude", lambda text: text[:1] in "NS" and text)
        longitude = window.panes()[2]
        for key in ("ctrl+c", "ctrl+Insert"):
            self.desktop.set_clipboard("before")
            window.key(key)
            wait_for(f"{key} to copy {latitude} {longitude}",
                     lambda: self.desktop.clipboard() == f"{latitude} {longitude}", seen=self.desktop.clipboard)

    def test_alt_left_and_alt_right_step_through_the_views_in_a_fresh_window(self):
        window = self.desktop.open_daltrix("--fit", self.example("harbour.txt"))
        opened = window.map_pixels()
        window.click(300, 200)
        zoomed = window.wait_map_change(opened, "the map zoomed in by the click")
        window.key("alt+Left")
        window.wait_map_like(opened, "the view before the click after Alt+Left")
        window.key("alt+Right")
        window.wait_map_like(zoomed, "the zoomed view again after Alt+Right")
        # Back at the start of the history, a new step can be stepped back from.
        window.key("alt+Left")
        window.wait_map_like(opened, "the view before the click")
        window.click(500, 400, button=3)
        window.wait_map_change(opened, "the map zoomed out by the right click")
        window.key("alt+Left")
        window.wait_map_like(opened, "the view before the right click after Alt+Left")


def page_stream(stream):
    try:
        return zlib.decompress(stream)
    except zlib.error:
        return stream


def shifted(before, after, width, dx, dy):
    """Whether after shows before moved by dx, dy pixels (the map's content moving
    left for dx > 0), above the scale bar's rows."""
    height = len(before) // 3 // width
    rows = range(max(0, -dy), min(height - 60, height - 60 - dy))
    for y in rows:
        start, end = max(0, -dx), min(width, width - dx)
        old = before[((y + dy) * width + start + dx) * 3:((y + dy) * width + end + dx) * 3]
        new = after[(y * width + start) * 3:(y * width + end) * 3]
        if not same_picture(old, new):
            return False
    return True


class FileKeys(DesktopTest):
    def test_ctrl_o_opens_the_file_typed_into_the_dialog(self):
        other = self.example("town-block.txt")
        window = self.desktop.open_daltrix(self.scene())
        window.wait_title("scene.txt - daltrix")
        window.key("ctrl+o")
        dialog = window.dialog(None)
        window.type(other)
        window.key("Return")
        window.wait_dialog_gone(dialog)
        window.wait_title("town-block.txt - daltrix")

    def test_ctrl_n_closes_the_file(self):
        window = self.desktop.open_daltrix("--fit", self.scene())
        shown = window.map_pixels()
        window.key("ctrl+n")
        window.wait_title("Untitled - daltrix")
        empty = window.wait_map_change(shown, "the map without the drawing")
        with self.assertRaises(AssertionError):
            ink_near(empty, window.map_size[0], (0, 0))

    def test_ctrl_p_prints_one_page(self):
        window = self.desktop.open_daltrix("--fit", self.scene())
        window.key("ctrl+p")
        # Qt's own dialog speaks the window's language.
        dialog = window.dialog("印刷")
        # No printer is reachable: the dialog offers printing to a PDF file,
        # print.pdf in the current folder.
        window.key("Return")
        window.wait_dialog_gone(dialog)
        printed = os.path.join(self.desktop.home, "print.pdf")

        def whole_pdf():
            with open(printed, "rb") as file:
                data = file.read()
            return data.startswith(b"%PDF") and data.rstrip().endswith(b"%%EOF") and data

        data = wait_for("the printed page in print.pdf", whole_pdf)
        self.assertEqual(len(re.findall(rb"/Type\s*/Page\b", data)), 1)
        # The page draws the scene's five strokes.
        contents = b"".join(page_stream(stream) for stream in re.findall(rb"stream\r?\n(.*?)endstream", data, re.S))
        self.assertGreaterEqual(len(re.findall(rb" l\n", contents)), 5)

    def test_ctrl_s_writes_nothing(self):
        path = self.scene()
        window = self.desktop.open_daltrix("--fit", path)
        before = sorted(os.listdir(self.desktop.home))
        shown = window.map_pixels()
        window.key("ctrl+s", "minus")
        # The key after it has been handled, so Ctrl+S has been too.
        window.wait_map_change(shown, "the map zoomed out by the key after Ctrl+S")
        self.assertEqual(sorted(os.listdir(self.desktop.home)), before)
        with open(path, encoding="utf-8") as file:
            self.assertEqual(file.read(), SCENE)
        self.assertEqual(window.title(), "scene.txt - daltrix")
        self.assertEqual(len(self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid",
                                               str(window.process.pid)]).split()), 1)

    def test_f5_reads_the_file_again_at_once(self):
        path = self.scene()
        window = self.desktop.open_daltrix("--fit", path)
        shown = window.map_pixels()
        # Changes that never leave the file quiet for long: the follower waits,
        # F5 does not.
        stop = threading.Event()

        def keep_writing():
            count = 0
            while not stop.is_set():
                count += 1
                with open(path, "w", encoding="utf-8") as file:
                    file.write(SCENE.replace("DrawTo 300 0 300", "DrawTo 300 0 -300") + f"# {count}\n")
                stop.wait(0.05)

        writer = threading.Thread(target=keep_writing)
        writer.start()
        try:
            window.key("F5")
            window.wait_map_change(shown, "the changed drawing after F5")
        finally:
            stop.set()
            writer.join()


class MapKeys(DesktopTest):
    def test_m_starts_measuring_esc_ends_the_line_and_m_ends_measure_mode(self):
        window = self.desktop.open_daltrix("--fit", self.scene())
        window.key("m")
        window.wait_pane(0, "the first measuring prompt", lambda text: text == MEASURE_FIRST_POINT)
        window.click(100, 100)
        window.click(400, 300)
        window.wait_pane(0, "the measured lengths", lambda text: text.startswith("計測: 合計 "))
        window.wait_map("the blue measuring line", lambda pixels: colour_count(pixels, MEASURE_BLUE) > 100)
        window.key("Escape")
        # The ended line stays until the next click, which starts a new one.
        window.click(200, 400)
        window.wait_pane(0, "a new line of one point after Esc", lambda text: text == MEASURE_NEXT_POINT)
        window.key("m")
        window.wait_pane(0, "a text other than measuring", lambda text: not text.startswith("計測"))
        window.wait_map("no measuring line out of measure mode",
                        lambda pixels: colour_count(pixels, MEASURE_BLUE) == 0)
        # Out of measure mode a click zooms again.
        scale = window.placement()[2]
        window.click(300, 300)
        wait_for("the click to zoom in", lambda: window.placement()[2] == scale / 2, seen=window.placement)

    def test_home_shows_the_whole_drawing_as_fit_opens_it(self):
        path = self.scene()
        fitted = self.desktop.open_daltrix("--fit", path)
        whole = fitted.map_pixels()
        fitted.process.terminate()
        fitted.process.wait(timeout=WAIT_SECONDS)
        window = self.desktop.open_daltrix(path)
        opened = window.map_pixels()
        self.assertFalse(same_picture(opened, whole))
        window.key("Home")
        window.wait_map_like(whole, "the whole drawing after Home")

    def test_ctrl_g_selects_the_block_of_the_line(self):
        window = self.desktop.open_daltrix("--fit", self.scene())
        window.key("ctrl+g")
        dialog = window.dialog(None)
        window.type(str(DIAGONAL_LINE + 1))
        window.key("Return")
        window.wait_dialog_gone(dialog)
        window.wait_pane(3, f"line {DIAGONAL_LINE} selected", lambda text: text == str(DIAGONAL_LINE))
        window.wait_map("the selected block in red", lambda pixels: colour_count(pixels, SELECTED_RED) > 20)

    def test_arrow_keys_move_the_map_by_a_quarter_of_the_window(self):
        window = self.desktop.open_daltrix("--fit", self.scene())
        width, height = window.map_size
        for key, dx, dy in (("Right", width // 4, 0), ("Left", -(width // 4), 0),
                            ("Down", 0, height // 4), ("Up", 0, -(height // 4))):
            before = window.map_pixels()
            window.key(key)
            window.wait_map(f"the map moved by {key}", lambda pixels: shifted(before, pixels, width, dx, dy))

    def test_plus_equals_and_minus_zoom_about_the_centre(self):
        window = self.desktop.open_daltrix("--fit", self.scene())
        width, height = window.map_size
        centre = window.copied_position(width // 2, height // 2)
        scale = window.placement()[2]
        for key, factor in (("plus", 0.5), ("equal", 0.5), ("minus", 2)):
            window.key(key)
            scale *= factor
            wait_for(f"{key} to zoom to {scale} m per pixel", lambda: window.placement()[2] == scale,
                     seen=window.placement)
            near(self, window.copied_position(width // 2, height // 2), centre, scale)
