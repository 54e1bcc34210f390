"""The keys of the key table, pressed through the X server in a fresh window."""

from desktop import DesktopTest, wait_for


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
                     lambda: self.desktop.clipboard() == f"{latitude} {longitude}")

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
