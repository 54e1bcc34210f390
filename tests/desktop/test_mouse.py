"""The mouse actions of both modes, clicked and turned through the X server."""

from desktop import DIAGONAL_LINE, SQUARE_LINE, DesktopTest, colour_count, ink_near, near, same_picture, wait_for

SELECTED_RED = (255, 0, 0)


class ZoomMode(DesktopTest):
    def setUp(self):
        super().setUp()
        self.window = self.desktop.open_daltrix("--fit", self.scene())
        self.width, self.height = self.window.map_size
        self.centre = (self.width // 2, self.height // 2)

    def zooms(self, button, factor, point=(200, 150)):
        """A click of the button at point changes the scale by factor and centres
        the clicked point."""
        window = self.window
        clicked = window.copied_position(*point)
        scale = window.placement()[2] * factor
        window.click(*point, button=button)
        wait_for(f"button {button} to change the scale to {scale}", lambda: window.placement()[2] == scale,
                 seen=window.placement)
        near(self, window.copied_position(*self.centre), clicked, scale)

    def test_left_click_zooms_in_by_two_about_the_clicked_point(self):
        self.zooms(1, 0.5)

    def test_right_click_zooms_out_by_two_about_the_clicked_point(self):
        self.zooms(3, 2)

    def test_the_wheel_zooms_by_two_a_notch_keeping_the_point_under_the_pointer(self):
        window = self.window
        point = (250, 180)
        for button, factor in ((4, 0.5), (5, 2), (5, 2)):
            under = window.copied_position(*point)
            scale = window.placement()[2] * factor
            window.click(*point, button=button)
            wait_for(f"wheel button {button} to change the scale to {scale}",
                     lambda: window.placement()[2] == scale, seen=window.placement)
            near(self, window.copied_position(*point), under, scale)

    def test_the_middle_drag_moves_the_map_with_the_pointer(self):
        window = self.window
        start, end = (300, 200), (500, 450)
        grabbed = window.copied_position(*start)
        scale = window.placement()[2]
        window.drag(start, end)
        near(self, window.copied_position(*end), grabbed, scale)
        self.assertEqual(window.placement()[2], scale)

    def test_the_side_buttons_step_back_and_forward(self):
        window = self.window
        opened = window.map_pixels()
        window.click(200, 150)
        zoomed = window.wait_map_change(opened, "the map zoomed in by the click")
        window.click(200, 150, button=8)
        window.wait_map_like(opened, "the view before the click after the back button")
        window.click(200, 150, button=9)
        window.wait_map_like(zoomed, "the zoomed view after the forward button")

    def test_a_double_click_zooms_in_by_two_only(self):
        window = self.window
        scale = window.placement()[2]
        window.click(200, 150, repeat=2)
        wait_for("the double click to zoom in", lambda: window.placement()[2] == scale / 2, seen=window.placement)
        window.key("minus")
        wait_for("the zoom out after it", lambda: window.placement()[2] == scale, seen=window.placement)


class SelectMode(DesktopTest):
    def setUp(self):
        super().setUp()
        self.window = self.desktop.open_daltrix("--fit", self.scene())
        self.window.click_object(self.window.zoom_mode_button())
        wait_for("the magnifier button to show select mode",
                 lambda: not self.window.zoom_mode_button().getState().contains(checked()))

    def test_left_click_selects_the_nearest_drawing(self):
        window = self.window
        width = window.map_size[0]
        shown = window.map_pixels()
        for target, line in (((width // 4, 300), SQUARE_LINE), ((width * 3 // 4, 300), DIAGONAL_LINE)):
            scale = window.placement()[2]
            window.click(*ink_near(shown, width, target))
            window.wait_pane(3, f"line {line} selected", lambda text: text == str(line))
            window.wait_map("the selected block in red", lambda pixels: colour_count(pixels, SELECTED_RED) > 20)
            self.assertEqual(window.placement()[2], scale)

    def test_right_click_centres_the_clicked_point(self):
        window = self.window
        width, height = window.map_size
        point = (200, 150)
        clicked = window.copied_position(*point)
        scale = window.placement()[2]
        shown = window.map_pixels()
        window.click(*point, button=3)
        window.wait_map_change(shown, "the map centred on the click")
        near(self, window.copied_position(width // 2, height // 2), clicked, scale)
        self.assertEqual(window.placement()[2], scale)
        self.assertFalse(same_picture(window.map_pixels(), shown))


def checked():
    import pyatspi
    return pyatspi.STATE_CHECKED
